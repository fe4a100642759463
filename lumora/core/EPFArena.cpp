#include "lumora/core/EPFArena.h"

#include <algorithm>

namespace lumora {
namespace {

/// A request too large for a usual block gets one with room for this many of its kind.
constexpr size_t kLargeRequestsPerBlock = 4;

}  // namespace

void* EPFArena::FreeSpace::Take(size_t wanted, size_t alignment) noexcept {
    if (!std::align(alignment, wanted, start, size)) return nullptr;
    size -= wanted;
    return std::exchange(start, static_cast<std::byte*>(start) + wanted);
}

void* EPFArena::Alloc(size_t size, size_t alignment) noexcept {
    void* memory = free_.start ? free_.Take(size, alignment) : nullptr;
    return memory ? memory : AllocInNewBlock(size);
}

// Searching all blocks for room would make a read quadratic, so only the roomier of the last two stays in use.
void* EPFArena::AllocInNewBlock(size_t size) noexcept try {
    if (size > PTRDIFF_MAX / kLargeRequestsPerBlock) return nullptr;
    const size_t blockSize = size < kBlockSize ? kBlockSize : size * kLargeRequestsPerBlock;
    std::byte* block = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(blockSize)).get();
    if (blockSize - size > free_.size) free_ = {block + size, blockSize - size};
    return block;
} catch (const std::bad_alloc&) {
    return nullptr;
}

const wchar_t* EPFArena::CopyText(std::wstring_view text) {
    const std::span copy = NewArray<wchar_t>(text.size() + 1);
    std::ranges::copy(text, copy.begin());
    return copy.data();
}

}  // namespace lumora
