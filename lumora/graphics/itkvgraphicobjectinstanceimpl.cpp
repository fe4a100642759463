#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

#include "brix_util/Activation.h"
#include "brix_util/LockedMemory.h"
#include "idl/SuiteLib.h"
#include "lumora/core/FillByteArray.h"

namespace lumora {
namespace {

ULONGLONG SizeOf(IStream& stream) {
    STATSTG status{};
    CheckHResult(stream.Stat(&status, STATFLAG_NONAME));
    return status.cbSize.QuadPart;
}

}  // namespace

ComPtr<ITKVByteArray> CreateImageByteArray(IStream* stream) {
    HGLOBAL memory = nullptr;
    if (!stream || FAILED(GetHGlobalFromStream(stream, &memory))) RaiseError(E_NOTIMPL);

    ComPtr<ITKVByteArray> array;
    CheckHResultWithContext(Activate(CLSID_ByteArray, CLSCTX_ALL, array), L"ByteArray");

    const LockedMemory locked(memory);
    FillByteArray(*array, locked.First(SizeOf(*stream)));
    return array;
}

bool IsBlank(IStream* stream) {
    return !stream || SizeOf(*stream) == 0;
}

ComPtr<ITKVByteArray> PictureOf(ITKVGraphicObjectInstance& object) {
    ComPtr<ITKVByteArray> array;
    const HRESULT result = object.get_ImageByteArray(array.Put());
    if (SUCCEEDED(result)) return array;

    const _com_error failure = ComErrorFromThreadErrorInfo(result);
    ComPtr<IStream> stream;
    PassOnFailure(object.get_ImageData(stream.Put()));
    if (!IsBlank(stream.Get())) throw failure;
    return nullptr;
}

}  // namespace lumora
