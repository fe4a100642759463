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
    HRESULT Assign(const wchar_t* text) noexcept {
        if (text == owned_.Get()) {  // a caller of the raw getter may still hold this pointer
            view_ = text;
            return S_OK;
        }
        Bstr copy;
        const HRESULT result = CopyBstrOut(text, copy.Put());
        if (SUCCEEDED(result)) Own(std::move(copy));
        return result;
    }

private:
    Bstr owned_;
    const wchar_t* view_ = nullptr;
};

}  // namespace lumora
