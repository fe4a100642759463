/*
 * Creates field formats through a class factory that the first call fetches and later calls reuse.
 */
#include "lumora/EPFObjectModel/formats/FieldFormatFactoryCache.h"

#include "brix_util/tq_error.h"
#include "idl/SuiteLib.h"

namespace lumora {

ComPtr<ITKVFieldFormat> FieldFormatFactoryCache::CreateInstance() {
    if (!factory_ &&
        FAILED(CoGetClassObject(CLSID_FieldFormat, CLSCTX_ALL, nullptr, IID_IClassFactory, factory_.PutVoid()))) {
        // Must not return, because the code below dereferences factory_.
        RaiseError(E_FAIL, L"FieldFormat class factory not found");
    }
    ComPtr<ITKVFieldFormat> format;
    CheckHResult(factory_->CreateInstance(nullptr, IID_ITKVFieldFormat, format.PutVoid()));
    return format;
}

}  // namespace lumora
