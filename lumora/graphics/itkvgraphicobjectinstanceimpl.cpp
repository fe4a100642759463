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

ComPtr<ITKVByteArray> PictureOf(ITKVGraphicObjectInstance& object) {
    ComPtr<ITKVByteArray> array;
    const HRESULT result = object.get_ImageByteArray(array.Put());
    if (SUCCEEDED(result)) return array;

    // Only these two can mean that there was nothing to build from: no stream, and no memory to lock.
    if (result != E_NOTIMPL && result != E_UNEXPECTED) PassOnFailure(result);
    const _com_error failure = ComErrorFromThreadErrorInfo(result);
    ComPtr<IStream> stream;
    PassOnFailure(object.get_ImageData(stream.Put()));
    if (stream && SizeOf(*stream) > 0) throw failure;
    return nullptr;
}

}  // namespace lumora
