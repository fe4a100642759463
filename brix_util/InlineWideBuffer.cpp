#include "brix_util/InlineWideBuffer.h"

#include <algorithm>
#include <new>
#include <utility>

namespace lumora {
namespace {

/// With its terminator, a text's size still fits 32 bits.
constexpr uint32_t kMaxLength = UINT32_MAX - 1;

}  // namespace

void InlineWideBuffer::Append(const wchar_t* text, size_t count) {
    std::unique_ptr<wchar_t[]> formerStorage;
    if (count > capacity_ - length_) formerStorage = Grow(count);
    *std::copy_n(text, count, Data() + length_) = L'\0';
    length_ += uint32_t(count);
}

std::unique_ptr<wchar_t[]> InlineWideBuffer::Grow(size_t count) {
    if (count > kMaxLength - length_) throw std::bad_alloc();

    // The first heap storage replaces the inline storage; later ones add to what there is.
    const uint64_t kept = heap_ ? capacity_ : 0;
    const uint64_t wanted = capacity_ - kept + count;
    const auto capacity = uint32_t(std::min<uint64_t>(kept + (wanted / step_ + 1) * step_, kMaxLength));

    auto grown = std::make_unique_for_overwrite<wchar_t[]>(capacity + 1);
    std::copy_n(Data(), length_, grown.get());
    capacity_ = capacity;
    if (heap_) step_ *= 2;
    return std::exchange(heap_, std::move(grown));
}

}  // namespace lumora
