/*
 * Copies each write into the arena and points the destination at the copy, so a text must arrive
 * in one write.
 */
#include "lumora/core/EPFArenaSink.h"

#include <cstring>

namespace lumora {

HRESULT EPFArenaSink::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = iid == IID_IUnknown || iid == IID_ISequentialStream ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

HRESULT EPFArenaSink::Read(void*, ULONG, ULONG* read) {
    if (read) *read = 0;
    return E_NOTIMPL;
}

HRESULT EPFArenaSink::Write(const void* bytes, ULONG count, ULONG* written) {
    void* copy = arena_.Alloc(count, alignof(wchar_t));
    // Stored before the check, so a failed allocation leaves the destination null instead of an
    // old address.
    destination_ = static_cast<const wchar_t*>(copy);
    if (!copy) return STG_E_MEDIUMFULL;
    std::memcpy(copy, bytes, count);
    if (written) *written = count;
    return S_OK;
}

}  // namespace lumora
