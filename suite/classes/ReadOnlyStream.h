#pragma once

#include <objidl.h>

#include <span>

namespace lumora {

/// The IStream of an object that holds its bytes in memory.
class ReadOnlyStream : public IStream {
public:
    STDMETHODIMP Read(void* buffer, ULONG wanted, ULONG* read) final;
    STDMETHODIMP Seek(LARGE_INTEGER distance, DWORD origin, ULARGE_INTEGER* position) final;
    STDMETHODIMP CopyTo(IStream* target, ULARGE_INTEGER wanted, ULARGE_INTEGER* read, ULARGE_INTEGER* written) final;
    STDMETHODIMP Stat(STATSTG* out, DWORD) final;

    STDMETHODIMP Write(const void*, ULONG, ULONG* written) final;
    STDMETHODIMP SetSize(ULARGE_INTEGER) final { return STG_E_ACCESSDENIED; }
    STDMETHODIMP Commit(DWORD) final { return S_OK; }
    STDMETHODIMP Revert() final { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) final { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) final { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP Clone(IStream** out) final;

protected:
    /// No more than a ULONG can count.
    virtual std::span<const BYTE> Bytes() const noexcept = 0;

    void Rewind() noexcept { position_ = 0; }

private:
    /// The next bytes, as far as there are any; the position moves behind them.
    std::span<const BYTE> Take(ULONGLONG wanted) noexcept;

    /// Never negative, but it may lie beyond the end.
    LONGLONG position_ = 0;
};

}  // namespace lumora
