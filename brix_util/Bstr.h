#pragma once

#include <comdef.h>

#include <string_view>
#include <utility>

namespace lumora {

/// A zero-terminated text that may be null, as a view; null counts as empty.
inline std::wstring_view ViewOf(const wchar_t* text) noexcept {
    return text ? text : L"";
}

/// Owns a BSTR, which may be null. A string that cannot be allocated raises E_OUTOFMEMORY.
class Bstr {
public:
    Bstr() noexcept = default;
    /// Copies up to the first zero; null stays null.
    explicit Bstr(const wchar_t* text) : text_(text ? Allocate(text) : nullptr) {}
    explicit Bstr(std::wstring_view text) : text_(Allocate(text)) {}
    Bstr(const Bstr& other) : text_(other ? Allocate({other.text_, SysStringLen(other.text_)}) : nullptr) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    ~Bstr() {
        if (text_) SysFreeString(text_);
    }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    /// Takes over a string that the caller owns.
    static Bstr Adopt(BSTR text) noexcept {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    /// A string of a given length for the caller to fill.
    static Bstr Uninitialised(size_t length) { return Adopt(Allocate(nullptr, length)); }

    BSTR Get() const noexcept { return text_; }
    /// The text up to its first zero.
    std::wstring_view View() const noexcept { return ViewOf(text_); }
    explicit operator bool() const noexcept { return text_ != nullptr; }

    /// Frees the string and gives the address for an out argument.
    BSTR* Put() noexcept {
        *this = Bstr();
        return &text_;
    }

    /// Hands the string to the caller.
    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(text_, nullptr); }

private:
    static BSTR Allocate(std::wstring_view text) { return Allocate(text.data(), text.size()); }
    static BSTR Allocate(const wchar_t* text, size_t length) {
        const BSTR copy = length <= MAXLONG ? SysAllocStringLen(text, UINT(length)) : nullptr;
        if (!copy) throw _com_error(E_OUTOFMEMORY);
        return copy;
    }

    BSTR text_ = nullptr;
};

}  // namespace lumora
