#include "persistence/SixBitText.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr char kFirstDigit = '0';
constexpr char kLastDigit = 'o';
constexpr size_t kMaxByteCount = 0xFFFFFF;

/// The group at an offset; whatever lies beyond the end is zero.
template <class Group>
Group GroupAt(std::string_view source, size_t offset) noexcept {
    Group group{};
    std::ranges::copy(source.substr(offset, group.size()), group.begin());
    return group;
}

bool Refuse(size_t& size, size_t needed) noexcept {
    size = needed;
    return false;
}

}  // namespace

bool SixBitTextEncode(std::string_view bytes, char* out, size_t& size) noexcept {
    const size_t count = bytes.size();
    if (count > kMaxByteCount) return Refuse(size, 0);
    if (size < SixBitTextSize(count)) return Refuse(size, SixBitTextSize(count));

    const ByteGroup header{std::uint8_t(count >> 16), std::uint8_t(count >> 8), std::uint8_t(count)};
    out = std::ranges::copy(EncodeSixBitGroup(header), out).out;
    for (size_t offset = 0; offset < count; offset += 3) {
        out = std::ranges::copy(EncodeSixBitGroup(GroupAt<ByteGroup>(bytes, offset)), out).out;
    }
    size = SixBitTextSize(count);
    return true;
}

bool SixBitTextDecode(std::string_view text, char* out, size_t& size) noexcept {
    const auto header = GroupAt<SixBitGroup>(text, 0);
    if (!IsSixBitGroup(header)) return Refuse(size, 0);
    const auto [high, middle, low] = DecodeSixBitGroup(header);
    const size_t count = high << 16 | middle << 8 | low;
    if (text.size() != SixBitTextSize(count)) return Refuse(size, 0);
    if (size < count + 3) return Refuse(size, count + 3);

    for (size_t offset = 4; offset < text.size(); offset += 4) {
        const auto group = GroupAt<SixBitGroup>(text, offset);
        if (!IsSixBitGroup(group)) return Refuse(size, 0);
        out = std::ranges::copy(DecodeSixBitGroup(group), out).out;
    }
    size = count;
    return true;
}

// The outer digits are the low six bits of the outer bytes. Each inner digit is a half of the middle byte, under the
// two bits that the outer digit beside it had no room for.
SixBitGroup EncodeSixBitGroup(ByteGroup bytes) noexcept {
    const auto digit = [](int bits) { return char(kFirstDigit + bits); };
    const auto [first, middle, last] = bytes;
    return {digit(first & 0x3F), digit((first >> 6) << 4 | (middle & 0x0F)), digit((last >> 6) << 4 | middle >> 4),
            digit(last & 0x3F)};
}

ByteGroup DecodeSixBitGroup(SixBitGroup group) noexcept {
    for (char& digit : group) digit = char((digit - kFirstDigit) & 0x3F);
    return {std::uint8_t((group[1] >> 4) << 6 | group[0]), std::uint8_t((group[2] & 0x0F) << 4 | (group[1] & 0x0F)),
            std::uint8_t((group[2] >> 4) << 6 | group[3])};
}

bool IsSixBitGroup(SixBitGroup group) noexcept {
    return std::ranges::all_of(group, [](char digit) { return digit >= kFirstDigit && digit <= kLastDigit; });
}

}  // namespace lumora
