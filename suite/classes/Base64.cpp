#include "suite/classes/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "brix_util/tq_error.h"

namespace lumora {
namespace {

constexpr std::wstring_view kDigits = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
constexpr wchar_t kPadding = L'=';

// A group is 24 bits.
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;

constexpr int8_t kNoDigit = -1;
constexpr auto kDigitValues = [] {
    std::array<int8_t, 128> values;
    values.fill(kNoDigit);
    for (size_t value = 0; value < kDigits.size(); ++value) values[kDigits[value]] = int8_t(value);
    return values;
}();

[[noreturn]] void Refuse() {
    RaiseError(E_INVALIDARG, L"The document holds bytes that are not valid Base64");
}

}  // namespace

Bstr EncodeBase64(std::span<const BYTE> bytes) {
    Bstr text = Bstr::Uninitialised((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits);
    wchar_t* out = text.Get();
    while (!bytes.empty()) {
        const size_t count = std::min(bytes.size(), kGroupBytes);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i) group |= bytes[i] << (16 - 8 * i);
        for (size_t i = 0; i < kGroupDigits; ++i) {
            *out++ = i <= count ? kDigits[(group >> (18 - 6 * i)) & 0x3F] : kPadding;
        }
        bytes = bytes.subspan(count);
    }
    return text;
}

std::vector<BYTE> DecodeBase64(std::wstring_view text) {
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / kGroupDigits * kGroupBytes);
    size_t digits = 0;
    size_t padding = 0;
    uint32_t bits = 0;
    int pendingBits = 0;
    for (const wchar_t character : text) {
        const int value = character < kDigitValues.size() ? kDigitValues[character] : kNoDigit;
        if (value != kNoDigit && padding == 0) {
            ++digits;
            bits = bits << 6 | value;
            pendingBits += 6;
            if (pendingBits < 8) continue;
            pendingBits -= 8;
            bytes.push_back(BYTE(bits >> pendingBits));
        } else if (character == kPadding) {
            ++padding;
        } else if (kWhiteSpace.find(character) == kWhiteSpace.npos) {
            Refuse();
        }
    }
    if (padding > 2 || (digits + padding) % kGroupDigits != 0) Refuse();
    return bytes;
}

}  // namespace lumora
