#pragma once

// The stored form of a protected value. It hides the value from a glance and is no encryption: anyone who has this
// library can undo it. `out` and `size` work as in SixBitText.h.

#include <cstdint>
#include <string_view>

namespace lumora {

enum class PasswordCodecMode { Legacy = 1, Current = 2 };

constexpr PasswordCodecMode GetPasswordCodecMode() noexcept {
    return PasswordCodecMode::Current;
}

/// Writes "z" and the six-bit text of the scrambled bytes; for no bytes, only a terminator.
bool EncryptPasswordText(std::string_view bytes, char* out, size_t& size) noexcept;

/// Also reads the two legacy forms: six-bit text without the "z", and bare scrambled bytes. Room for as many bytes as
/// the text has characters is always enough.
bool DecryptPasswordText(std::string_view text, char* out, size_t& size) noexcept;

/// The destination may be the source itself.
void ScramblePasswordBytes(std::string_view source, char* destination, PasswordCodecMode mode) noexcept;

inline void UnscramblePasswordBytes(std::string_view source, char* destination, PasswordCodecMode mode) noexcept {
    ScramblePasswordBytes(source, destination, mode);
}

/// What the byte at a position is combined with.
std::uint8_t PasswordScrambleByte(size_t position, PasswordCodecMode mode) noexcept;

}  // namespace lumora
