#pragma once

// Bytes as the characters "0" to "o": a group of four for their count, then one for every three bytes.
//
// `size` is the room of `out` on entry, and the length written on return. On failure it is the room needed, or 0 when
// no room would help. Nothing is zero-terminated.

#include <array>
#include <cstdint>
#include <string_view>

namespace lumora {

using SixBitGroup = std::array<char, 4>;
using ByteGroup = std::array<std::uint8_t, 3>;

constexpr size_t SixBitTextSize(size_t byteCount) noexcept {
    return 4 * ((byteCount + 2) / 3) + 4;
}

/// Takes at most 16,777,215 bytes.
bool SixBitTextEncode(std::string_view bytes, char* out, size_t& size) noexcept;

/// Needs room for three bytes more than it yields.
bool SixBitTextDecode(std::string_view text, char* out, size_t& size) noexcept;

SixBitGroup EncodeSixBitGroup(ByteGroup bytes) noexcept;
ByteGroup DecodeSixBitGroup(SixBitGroup group) noexcept;
bool IsSixBitGroup(SixBitGroup group) noexcept;

}  // namespace lumora
