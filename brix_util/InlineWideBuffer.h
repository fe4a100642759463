#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace lumora {

/// A growing, always zero-terminated text. A short one needs no allocation; a long one grows in large steps that
/// double, so that many appends move it rarely.
class InlineWideBuffer {
public:
    static constexpr uint32_t kInlineCapacity = 255;
    static constexpr uint32_t kDefaultStep = 40960;

    InlineWideBuffer() noexcept : InlineWideBuffer(kDefaultStep) {}
    /// The step must not be 0.
    explicit InlineWideBuffer(uint32_t step) noexcept : step_(step) { Clear(); }
    InlineWideBuffer(const InlineWideBuffer&) = delete;
    InlineWideBuffer& operator=(const InlineWideBuffer&) = delete;

    /// Raises `std::bad_alloc`, and keeps the text as it was, when memory runs out or the length would overflow.
    void Append(const wchar_t* text, size_t count);
    void Append(std::wstring_view text) { Append(text.data(), text.size()); }
    void Append(wchar_t character) { Append(&character, 1); }

    /// Keeps the storage.
    void Clear() noexcept {
        length_ = 0;
        Data()[0] = L'\0';
    }

    /// Valid until the next append.
    wchar_t* Data() noexcept { return heap_ ? heap_.get() : inline_; }
    const wchar_t* Data() const noexcept { return heap_ ? heap_.get() : inline_; }
    std::wstring_view View() const noexcept { return {Data(), length_}; }

    bool Empty() const noexcept { return length_ == 0; }
    uint32_t Length() const noexcept { return length_; }
    uint32_t Capacity() const noexcept { return capacity_; }

private:
    /// Returns the former heap storage, in which the text that is being appended may lie.
    std::unique_ptr<wchar_t[]> Grow(size_t count);

    wchar_t inline_[kInlineCapacity + 1];
    std::unique_ptr<wchar_t[]> heap_;
    uint32_t capacity_ = kInlineCapacity;
    uint32_t length_ = 0;
    uint64_t step_;
};

}  // namespace lumora
