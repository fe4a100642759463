#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

#include <tuple>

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

ComPtr<ITKVByteArray> NewByteArray() {
    ComPtr<ITKVByteArray> array;
    CheckHResultWithContext(Activate(CLSID_ByteArray, CLSCTX_ALL, array), L"ByteArray");
    return array;
}

/// The first bytes of a stream, read through the stream itself. Its seek pointer goes back where it stood, also when
/// the read fails.
OwnedSafeArray ReadFromStart(IStream& stream, ULONGLONG size) {
    OwnedSafeArray array = MakeByteVector(size);
    ULARGE_INTEGER position{};
    CheckHResult(stream.Seek({}, STREAM_SEEK_CUR, &position));
    const auto seekBack = [&] {
        return stream.Seek({.QuadPart = LONGLONG(position.QuadPart)}, STREAM_SEEK_SET, nullptr);
    };
    try {
        CheckHResult(stream.Seek({}, STREAM_SEEK_SET, nullptr));
        for (std::span<BYTE> rest = BytesOf(array.get()); !rest.empty();) {
            ULONG read = 0;
            CheckHResult(stream.Read(rest.data(), ULONG(rest.size()), &read));
            // A stream that ends short of its size, or claims more than there was room for, gives no picture.
            if (read == 0 || read > rest.size()) RaiseError(STG_E_READFAULT);
            rest = rest.subspan(read);
        }
    } catch (...) {
        std::ignore = seekBack();  // the failure that stopped the read is the one to report
        throw;
    }
    CheckHResult(seekBack());
    return array;
}

}  // namespace

ComPtr<ITKVByteArray> CreateImageByteArray(IStream* stream) {
    if (!stream) RaiseError(E_NOTIMPL);
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(GetHGlobalFromStream(stream, &memory))) {
        const ComPtr<ITKVByteArray> array = NewByteArray();
        const LockedMemory locked(memory);
        FillByteArray(*array, locked.First(SizeOf(*stream)));
        return array;
    }

    // Like no stream, a stream without bytes has nothing to build from.
    const ULONGLONG size = SizeOf(*stream);
    if (size == 0) RaiseError(E_NOTIMPL);
    const ComPtr<ITKVByteArray> array = NewByteArray();
    FillByteArray(*array, ReadFromStart(*stream, size));
    return array;
}

ComPtr<ITKVByteArray> PictureOf(ITKVGraphicObjectInstance& object) {
    ComPtr<ITKVByteArray> array;
    const HRESULT result = object.get_ImageByteArray(array.Put());
    if (SUCCEEDED(result)) return array;

    // Only these two can mean that there was nothing to build from: no stream or no bytes, and no memory to lock.
    if (result != E_NOTIMPL && result != E_UNEXPECTED) PassOnFailure(result);
    const _com_error failure = ComErrorFromThreadErrorInfo(result);
    ComPtr<IStream> stream;
    PassOnFailure(object.get_ImageData(stream.Put()));
    if (stream && SizeOf(*stream) > 0) throw failure;
    return nullptr;
}

}  // namespace lumora
