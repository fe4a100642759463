#pragma once

// Bytes in the suite's byte array and in streams. The tests write them as strings.

#include <string>

#include "lumora/core/FillByteArray.h"
#include "tests/support/Server.h"

namespace lumora::test {

inline std::span<const BYTE> AsBytes(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

inline ComPtr<ITKVByteArray> NewByteArray(std::string_view bytes) {
    const auto array = Create<ITKVByteArray>(CLSID_ByteArray);
    FillByteArray(*array, AsBytes(bytes));
    return array;
}

/// A stream over global memory, positioned at its end.
inline ComPtr<IStream> NewMemoryStream(std::string_view bytes = "") {
    ComPtr<IStream> stream;
    CheckHResult(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    CheckHResult(stream->Write(bytes.data(), ULONG(bytes.size()), nullptr));
    return stream;
}

/// All the bytes of an object that answers IStream.
template <class Interface>
std::string ContentsOf(const ComPtr<Interface>& object) {
    const auto stream = Query<IStream>(object);
    if (!stream) RaiseError(E_NOINTERFACE);
    STATSTG status;
    CheckHResult(stream->Stat(&status, STATFLAG_NONAME));
    std::string bytes(status.cbSize.LowPart, '\0');
    CheckHResult(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    CheckHResult(stream->Read(bytes.data(), ULONG(bytes.size()), nullptr));
    return bytes;
}

}  // namespace lumora::test
