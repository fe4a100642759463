#include "persistence/PasswordCodec.h"

#include <new>
#include <string>

#include "persistence/SixBitText.h"

namespace lumora {
namespace {

constexpr char kCurrentFormMark = 'z';

// Stored values depend on all four of these.
constexpr size_t kStride = 37;
constexpr size_t kStart = 11;
constexpr size_t kCurrentRotation = 53;
constexpr std::uint8_t kScrambleTable[128] = {
    0x03, 0x6E, 0xAE, 0xD2, 0xDB, 0x9E, 0x62, 0x79, 0x2D, 0xFD, 0x7D, 0x41, 0x2F, 0x42, 0x1F, 0x9D, 0xF0, 0x55, 0xB1,
    0x5B, 0xDA, 0x10, 0x24, 0x1D, 0x74, 0x73, 0xD0, 0x1C, 0x68, 0x2B, 0x9A, 0x23, 0x51, 0x05, 0x71, 0xE5, 0x6B, 0xE1,
    0xDF, 0xC5, 0x76, 0xB3, 0xDC, 0xBD, 0x09, 0xE4, 0x57, 0x7B, 0x8D, 0x87, 0x64, 0xBC, 0xD3, 0x75, 0x0C, 0x99, 0x3F,
    0x25, 0xAC, 0x47, 0x2A, 0xA2, 0x3D, 0x98, 0xA7, 0x04, 0x90, 0xFB, 0x9F, 0x53, 0x7F, 0x18, 0x07, 0xFC, 0x4D, 0x29,
    0x33, 0xBF, 0x4E, 0xF1, 0x0F, 0xE2, 0x65, 0xA0, 0x1E, 0xEC, 0x92, 0x4C, 0x59, 0x72, 0xF6, 0xF4, 0x39, 0xEA, 0xD4,
    0x6D, 0x2E, 0xC2, 0x77, 0x94, 0xB8, 0xF5, 0xB7, 0x6C, 0xE9, 0xC4, 0xF2, 0xDE, 0xC6, 0x83, 0x82, 0xB0, 0xF8, 0x66,
    0x08, 0x4A, 0xC0, 0xD6, 0xAD, 0x1B, 0xCA, 0xE0, 0x9C, 0xCC, 0xFF, 0xEF, 0xD7, 0xE6,
};

bool DecodeAndUnscramble(std::string_view text, char* out, size_t& size, PasswordCodecMode mode) noexcept {
    if (!SixBitTextDecode(text, out, size)) return false;
    UnscramblePasswordBytes({out, size}, out, mode);
    return true;
}

}  // namespace

bool EncryptPasswordText(std::string_view bytes, char* out, size_t& size) noexcept try {
    if (bytes.empty()) {
        if (size > 0) *out = '\0';
        size = 0;
        return true;
    }
    const size_t needed = SixBitTextSize(bytes.size()) + 4;
    if (size < needed) {
        size = needed;
        return false;
    }

    std::string scrambled(bytes);
    ScramblePasswordBytes(scrambled, scrambled.data(), GetPasswordCodecMode());
    if (!SixBitTextEncode(scrambled, out + 1, --size)) return false;
    *out = kCurrentFormMark;
    ++size;
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

bool DecryptPasswordText(std::string_view text, char* out, size_t& size) noexcept {
    const size_t room = size;
    // No six-bit text begins with the mark, so the first character tells the two encoded forms apart.
    const bool decoded = text.starts_with(kCurrentFormMark)
                             ? DecodeAndUnscramble(text.substr(1), out, size, PasswordCodecMode::Current)
                             : DecodeAndUnscramble(text, out, size, PasswordCodecMode::Legacy);
    if (decoded || size != 0) return decoded;

    size = text.size();
    if (room < size) return false;
    UnscramblePasswordBytes(text, out, PasswordCodecMode::Legacy);
    return true;
}

void ScramblePasswordBytes(std::string_view source, char* destination, PasswordCodecMode mode) noexcept {
    for (size_t position = 0; position < source.size(); ++position) {
        destination[position] = char(source[position] ^ PasswordScrambleByte(position, mode));
    }
}

std::uint8_t PasswordScrambleByte(size_t position, PasswordCodecMode mode) noexcept {
    const size_t rotation = mode == PasswordCodecMode::Current ? kCurrentRotation : 0;
    return kScrambleTable[(position * kStride + kStart + rotation) % std::size(kScrambleTable)];
}

}  // namespace lumora
