#include "persistence/ExactNumbers.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace lumora {
namespace {

constexpr size_t kCurrencyScale = 4;
constexpr BYTE kLargestDecimalScale = 28;

struct PlainNumber {
    bool negative = false;
    std::wstring_view whole, fraction;  // the digits before and after the point
    bool hasExponent = false;
};

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

std::wstring_view TakeDigits(std::wstring_view& text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::wstring_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

bool TakeSign(std::wstring_view& text) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    return negative;
}

std::optional<PlainNumber> ParsePlain(std::wstring_view text) {
    PlainNumber number;
    number.negative = TakeSign(text);
    number.whole = TakeDigits(text);
    if (text.starts_with(L'.')) {
        text.remove_prefix(1);
        number.fraction = TakeDigits(text);
    }
    if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
    if (text.starts_with(L'e') || text.starts_with(L'E')) {
        text.remove_prefix(1);
        TakeSign(text);
        if (TakeDigits(text).empty()) return std::nullopt;
        number.hasExponent = true;
    }
    if (!text.empty()) return std::nullopt;
    return number;
}

/// A decimal's 96-bit magnitude, lowest word first.
using Words = std::array<std::uint32_t, 3>;

/// False when the result does not fit.
bool MultiplyAdd(Words& words, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : words) {
        const std::uint64_t product = std::uint64_t(word) * factor + carry;
        word = std::uint32_t(product);
        carry = product >> 32;
    }
    return carry == 0;
}

/// Divides in place and returns the remainder.
std::uint32_t DivideBy(Words& words, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const std::uint64_t part = remainder << 32 | *word;
        *word = std::uint32_t(part / divisor);
        remainder = part % divisor;
    }
    return std::uint32_t(remainder);
}

bool IsZero(const Words& words) {
    return words == Words{};
}

std::uint32_t DigitValue(wchar_t digit) {
    return std::uint32_t(digit - L'0');
}

Bstr WideOf(std::string_view text) {
    return Bstr(std::wstring(text.begin(), text.end()));
}

#if defined(__i386__)
/// The library's reader multiplies in the x87 unit, which rounds to the precision that the calling thread has set: at
/// 64 bits a product is rounded twice. For the length of a read the unit rounds to the 53 bits of a double, and then
/// the thread's control word is put back as it was.
class DoublePrecision {
public:
    DoublePrecision() noexcept {
        asm volatile("fnstcw %0" : "=m"(saved_));
        const std::uint16_t rounded = (saved_ & ~kPrecisionControl) | kDoublePrecision;
        asm volatile("fldcw %0" : : "m"(rounded));
    }
    DoublePrecision(const DoublePrecision&) = delete;
    DoublePrecision& operator=(const DoublePrecision&) = delete;
    ~DoublePrecision() { asm volatile("fldcw %0" : : "m"(saved_)); }

private:
    static constexpr std::uint16_t kPrecisionControl = 0x0300, kDoublePrecision = 0x0200;
    std::uint16_t saved_;
};
#else
/// Other processors read in SSE2, whose precision is a double's.
struct DoublePrecision {};
#endif

}  // namespace

std::optional<double> ReadExactDouble(std::wstring_view text) {
    if (!ParsePlain(text)) return std::nullopt;
    if (text.starts_with(L'+')) text.remove_prefix(1);  // which the standard reader does not take
    std::string narrow(text.size(), '\0');
    for (size_t index = 0; index < text.size(); ++index) narrow[index] = char(text[index]);

    double number = 0;
    [[maybe_unused]] const DoublePrecision precision;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    if (error != std::errc() || end != narrow.data() + narrow.size()) return std::nullopt;
    return number;
}

Bstr ShortestDoubleText(double number) {
    std::array<char, 64> text{};
    char* const first = text.data();
    char* const last = first + text.size();
    const std::string_view scientific(first, std::to_chars(first, last, number, std::chars_format::scientific).ptr);
    const size_t mark = scientific.find('e');
    std::string_view exponentText = scientific.substr(mark + 1);
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (exponent < -4 || exponent >= 15) {
        text[mark] = 'E';
        return WideOf(scientific);
    }
    return WideOf(std::string_view(first, std::to_chars(first, last, number, std::chars_format::fixed).ptr));
}

std::optional<CY> ReadExactCurrency(std::wstring_view text) {
    const std::optional<PlainNumber> number = ParsePlain(text);
    if (!number || number->hasExponent || number->fraction.size() > kCurrencyScale) return std::nullopt;

    const std::uint64_t limit = std::uint64_t(INT64_MAX) + (number->negative ? 1 : 0);
    std::uint64_t units = 0;
    const auto append = [&](std::uint32_t digit) {
        if (units > (limit - digit) / 10) return false;
        units = units * 10 + digit;
        return true;
    };
    for (const wchar_t digit : number->whole) {
        if (!append(DigitValue(digit))) return std::nullopt;
    }
    for (size_t place = 0; place < kCurrencyScale; ++place) {
        if (!append(place < number->fraction.size() ? DigitValue(number->fraction[place]) : 0)) return std::nullopt;
    }
    CY currency{};
    currency.int64 = number->negative ? LONGLONG(0 - units) : LONGLONG(units);
    return currency;
}

Bstr ScaledDecimalText(const DECIMAL& value) {
    if (value.scale > kLargestDecimalScale) throw _com_error(E_INVALIDARG);
    Words words{std::uint32_t(value.Lo64), std::uint32_t(value.Lo64 >> 32), value.Hi32};
    // 29 digits at most, or a point and 28 after a zero, and a sign.
    std::array<wchar_t, 32> text{};
    auto start = text.end();
    for (int place = 0; place <= value.scale || !IsZero(words); ++place) {
        if (place == value.scale && place != 0) *--start = L'.';
        *--start = wchar_t(L'0' + DivideBy(words, 10));
    }
    if (value.sign) *--start = L'-';
    return Bstr(std::wstring_view(start, text.end()));
}

std::optional<DECIMAL> ReadExactDecimal(std::wstring_view text) {
    const std::optional<PlainNumber> number = ParsePlain(text);
    if (!number || number->hasExponent || number->fraction.size() > kLargestDecimalScale) return std::nullopt;

    Words words{};
    for (const std::wstring_view digits : {number->whole, number->fraction}) {
        for (const wchar_t digit : digits) {
            if (!MultiplyAdd(words, 10, DigitValue(digit))) return std::nullopt;
        }
    }
    DECIMAL decimal{};
    decimal.scale = BYTE(number->fraction.size());
    decimal.sign = number->negative ? DECIMAL_NEG : 0;
    decimal.Hi32 = words[2];
    decimal.Lo64 = std::uint64_t(words[1]) << 32 | words[0];
    return decimal;
}

}  // namespace lumora
