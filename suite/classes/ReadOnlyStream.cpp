#include "suite/classes/ReadOnlyStream.h"

#include <algorithm>
#include <climits>

namespace lumora {

std::span<const BYTE> ReadOnlyStream::Take(ULONGLONG wanted) noexcept {
    const std::span bytes = Bytes();
    const std::span rest = bytes.subspan(size_t(std::min<ULONGLONG>(position_, bytes.size())));
    const std::span taken = rest.first(size_t(std::min<ULONGLONG>(wanted, rest.size())));
    position_ += taken.size();
    return taken;
}

HRESULT ReadOnlyStream::Read(void* buffer, ULONG wanted, ULONG* read) {
    if (read) *read = 0;
    if (!buffer) return STG_E_INVALIDPOINTER;
    const std::span bytes = Take(wanted);
    std::ranges::copy(bytes, static_cast<BYTE*>(buffer));
    if (read) *read = ULONG(bytes.size());
    return S_OK;
}

HRESULT ReadOnlyStream::Seek(LARGE_INTEGER distance, DWORD origin, ULARGE_INTEGER* position) {
    LONGLONG start = 0;
    switch (origin) {
        case STREAM_SEEK_SET: break;
        case STREAM_SEEK_CUR: start = position_; break;
        case STREAM_SEEK_END: start = LONGLONG(Bytes().size()); break;
        default: return STG_E_INVALIDFUNCTION;
    }
    if (distance.QuadPart < -start || distance.QuadPart > LLONG_MAX - start) return STG_E_INVALIDFUNCTION;
    position_ = start + distance.QuadPart;
    if (position) position->QuadPart = position_;
    return S_OK;
}

HRESULT ReadOnlyStream::CopyTo(IStream* target, ULARGE_INTEGER wanted, ULARGE_INTEGER* read, ULARGE_INTEGER* written) {
    if (!target) return STG_E_INVALIDPOINTER;
    const std::span bytes = Take(wanted.QuadPart);
    ULONG accepted = 0;
    const HRESULT result = bytes.empty() ? S_OK : target->Write(bytes.data(), ULONG(bytes.size()), &accepted);
    if (read) read->QuadPart = bytes.size();
    if (written) written->QuadPart = accepted;
    return result;
}

HRESULT ReadOnlyStream::Stat(STATSTG* out, DWORD) {
    if (!out) return STG_E_INVALIDPOINTER;
    *out = {};
    out->type = STGTY_STREAM;
    out->grfMode = STGM_READ;
    out->cbSize.QuadPart = Bytes().size();
    return S_OK;
}

HRESULT ReadOnlyStream::Write(const void*, ULONG, ULONG* written) {
    if (written) *written = 0;
    return STG_E_ACCESSDENIED;
}

HRESULT ReadOnlyStream::Clone(IStream** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

}  // namespace lumora
