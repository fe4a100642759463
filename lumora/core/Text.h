#pragma once

#include "brix_util/tqbstr.h"

namespace lumora {

/// The value of a text property: null, a string of its own, or one that it borrows from an arena or a host.
class Text {
public:
    Text() noexcept = default;
    /// Borrows a literal.
    explicit Text(const wchar_t* literal) noexcept : view_(literal) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    const wchar_t* Get() const noexcept { return view_; }
    bool IsEmpty() const noexcept { return !view_ || !*view_; }
    bool IsBorrowed() const noexcept { return view_ != owned_.Get(); }

    /// The own string stays, because the caller may be handing back a pointer into it.
    void Borrow(const wchar_t* text) noexcept { view_ = text; }

    void Own(Bstr text) noexcept {
        owned_ = std::move(text);
        view_ = owned_.Get();
    }

    /// Copies a text up to its first zero, never reading a length prefix. Without memory the old text stays.
    HRESULT Assign(const wchar_t* text) noexcept { return Replace(text, ViewOf(text).size()); }
    /// Copies the whole of a BSTR, zeros inside it included. Without memory the old text stays.
    HRESULT AssignWhole(BSTR text) noexcept { return Replace(text, SysStringLen(text)); }

    /// Hands out a new BSTR of the whole text: an own string at its length, a borrowed one up to its first zero.
    HRESULT CopyOut(BSTR* out) const noexcept {
        if (!out) return E_POINTER;
        *out = view_ ? SysAllocStringLen(view_, Length()) : nullptr;
        return view_ && !*out ? E_OUTOFMEMORY : S_OK;
    }
    /// The whole text as a string of its own, which a borrowed one is not: it has no length prefix.
    Bstr Copy() const { return IsBorrowed() ? Bstr(view_) : owned_; }

private:
    UINT Length() const noexcept { return IsBorrowed() ? UINT(ViewOf(view_).size()) : SysStringLen(owned_.Get()); }

    HRESULT Replace(const wchar_t* text, size_t length) noexcept {
        if (text == owned_.Get()) {  // a caller of the raw getter may still hold this pointer
            view_ = text;
            return S_OK;
        }
        const BSTR copy = text ? SysAllocStringLen(text, UINT(length)) : nullptr;
        if (text && !copy) return E_OUTOFMEMORY;
        Own(Bstr::Adopt(copy));
        return S_OK;
    }

    Bstr owned_;
    const wchar_t* view_ = nullptr;
};

}  // namespace lumora
