#include "persistence/TextForms.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <optional>

#include "brix_util/WideText.h"
#include "persistence/ExactNumbers.h"

namespace lumora {
namespace {

/// Year, month, day, hour, minute and second. OLE's date conversions know no milliseconds.
using DateFields = std::array<int, 6>;

constexpr long long kMillisecondsPerDay = 86'400'000;

DateFields FieldsOf(const SYSTEMTIME& time) {
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

/// The whole milliseconds nearest to a fraction of a day from 0 to below 1, an exact half rounding up. They are counted
/// from the fraction's own binary value, m / 2^k with m below 2^53, since rounding its product with the length of a
/// day first would round twice. A day is 84,375 * 2^10 milliseconds.
long long NearestMillisecond(double fraction) {
    const auto bits = std::bit_cast<std::uint64_t>(fraction);
    const int biasedExponent = int(bits >> 52);
    if (biasedExponent == 0) return 0;  // zero, or far below half a millisecond
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | std::uint64_t(1) << 52;
    const int k = 1075 - biasedExponent;
    // Twice the milliseconds, rounded down, is m * 84,375 shifted right by k - 11 bits, at least 42. The product may
    // pass 64 bits, but its lower 32 cannot reach the result, so only the part above them is counted.
    const std::uint64_t upper = (m >> 32) * 84'375 + ((m & 0xFFFF'FFFF) * 84'375 >> 32);
    const int shift = k - 11 - 32;
    const std::uint64_t twice = shift < 64 ? upper >> shift : 0;
    return static_cast<long long>((twice + 1) / 2);
}

/// The value of a text of one to nine decimal digits after an optional minus sign, which is how documents write
/// almost every number. Minus zero is left out, since as a double it keeps its sign.
std::optional<LONG> PlainInteger(const VARIANT& value) {
    if (value.vt != VT_BSTR || !value.bstrVal) return std::nullopt;
    std::wstring_view digits(value.bstrVal, SysStringLen(value.bstrVal));
    const bool negative = digits.starts_with(L'-');
    if (negative) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    LONG number = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        number = number * 10 + (digit - L'0');
    }
    if (negative && number == 0) return std::nullopt;
    return negative ? -number : number;
}

/// A LONG, or a double that holds a whole number in the range of a LONG, other than minus zero.
std::optional<LONG> WholeNumber(const VARIANT& value) {
    if (value.vt == VT_I4) return value.lVal;
    if (value.vt != VT_R8) return std::nullopt;
    const double number = value.dblVal;
    const bool whole = number >= LONG_MIN && number <= LONG_MAX && std::trunc(number) == number;
    if (!whole || (number == 0 && std::signbit(number))) return std::nullopt;
    return LONG(number);
}

bool IsNumberType(VARTYPE type) {
    return type == VT_I1 || type == VT_I2 || type == VT_I4 || type == VT_R8;
}

Variant Converted(const VARIANT& value, VARTYPE type) {
    Variant converted;
    const HRESULT result = VariantChangeTypeEx(&converted, const_cast<VARIANT*>(&value), kXmlLocale, 0, type);
    if (FAILED(result)) throw _com_error(result);
    return converted;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// The platform's text where it reads back as the number, so that the numbers of stored documents keep theirs. It
/// must read back to the same bits, or minus zero would come back as zero.
Bstr DoubleText(double number) {
    Bstr text = Bstr::Adopt(Converted(Variant(number), VT_BSTR).Detach().bstrVal);
    if (!std::isfinite(number)) return text;
    const std::optional<double> readBack = ReadExactDouble(text.View());
    return readBack && SameBits(*readBack, number) ? std::move(text) : ShortestDoubleText(number);
}

/// A decimal's text keeps its scale, which the platform's drops with the zeros at its end.
bool NeedsScaledText(const VARIANT& value) {
    return value.vt == VT_DECIMAL && value.decVal.scale != 0 && value.decVal.scale <= 28 &&
           (value.decVal.sign & ~DECIMAL_NEG) == 0;
}

/// A number that the platform's reading would round, or could not hold.
std::optional<Variant> ReadExactly(const VARIANT& value, VARTYPE type) {
    if (value.vt != VT_BSTR || !value.bstrVal) return std::nullopt;
    const std::wstring_view text(value.bstrVal, SysStringLen(value.bstrVal));
    Variant exact;
    if (type == VT_R8) {
        const std::optional<double> number = ReadExactDouble(text);
        if (!number) return std::nullopt;
        exact = Variant(*number);
    } else if (type == VT_CY) {
        const std::optional<CY> currency = ReadExactCurrency(text);
        if (!currency) return std::nullopt;
        exact.cyVal = *currency;
        exact.vt = VT_CY;
    } else if (type == VT_DECIMAL) {
        const std::optional<DECIMAL> decimal = ReadExactDecimal(text);
        if (!decimal) return std::nullopt;
        exact.decVal = *decimal;
        exact.vt = VT_DECIMAL;  // after the decimal, whose first bytes it shares
    } else {
        return std::nullopt;
    }
    return exact;
}

}  // namespace

// A conversion between text and number reads or writes the text in the locale's terms, which costs many times what
// the value does. A whole number's text is the same in every locale, so it takes a shorter way to the same result.
// The platform's texts round a double to 15 digits, give a single's digits rather than its double's and drop the
// zeros of a decimal's scale, and its reading rounds doubles and currency: where that would change a value, the
// value takes an exact way.
Variant ConvertXmlValue(const VARIANT& value, VARTYPE type) {
    if (type == VT_BSTR) {
        if (const std::optional<LONG> number = WholeNumber(value)) return Variant(Bstr(std::to_wstring(*number)));
        if (value.vt == VT_R8) return Variant(DoubleText(value.dblVal));
        if (value.vt == VT_R4) return Variant(DoubleText(value.fltVal));
        if (NeedsScaledText(value)) return Variant(ScaledDecimalText(value.decVal));
    } else if (IsNumberType(type)) {
        if (const std::optional<LONG> number = PlainInteger(value)) return Converted(Variant(*number), type);
    }
    if (std::optional<Variant> exact = ReadExactly(value, type)) return std::move(*exact);
    return Converted(value, type);
}

Bstr ToXmlText(const VARIANT& value) {
    return Bstr::Adopt(ConvertXmlValue(value, VT_BSTR).Detach().bstrVal);
}

// The platform's conversion rounds a date to the second, so the time of day is counted here. Before 30 December
// 1899 a date counts its time of day away from zero as after it: -1.25 is 29 December 1899 at 6:00.
Bstr DateToXmlText(DATE date) {
    SYSTEMTIME time{};
    if (std::isnan(date) || !VariantTimeToSystemTime(date, &time)) throw _com_error(DISP_E_OVERFLOW);
    double day = std::trunc(date);
    long long milliseconds = NearestMillisecond(std::abs(date - day));
    if (milliseconds == kMillisecondsPerDay) {
        // Midnight of the next day, or the last millisecond of the last day that the platform has.
        if (VariantTimeToSystemTime(day + 1, &time)) {
            day += 1;
            milliseconds = 0;
        } else {
            --milliseconds;
        }
    }
    if (!VariantTimeToSystemTime(day, &time)) throw _com_error(DISP_E_OVERFLOW);
    const auto part = [&](long long unit, long long count) { return unsigned(milliseconds / unit % count); };
    wchar_t text[65];
    FormatWide(text, L"%d-%u-%uT%u:%u:%u.%u", time.wYear, time.wMonth, time.wDay, part(3'600'000, 24), part(60'000, 60),
               part(1'000, 60), part(1, 1'000));
    return Bstr(text);
}

DATE DateFromXmlText(const wchar_t* text) {
    DateFields fields{};
    auto& [year, month, day, hour, minute, second] = fields;
    int milliseconds = 0;
    // Where each field ends: a text may stop after any field, but not go on past the last that it gives.
    std::array<int, 7> ends{};
    const int count =
        std::swscanf(text, L"%9d%n-%9d%n-%9d%nT%9d%n:%9d%n:%9d%n.%9d%n", &year, &ends[0], &month, &ends[1], &day,
                     &ends[2], &hour, &ends[3], &minute, &ends[4], &second, &ends[5], &milliseconds, &ends[6]);
    SYSTEMTIME time{WORD(year), WORD(month), 0, WORD(day), WORD(hour), WORD(minute), WORD(second), 0};

    // The conversion makes something of 30 February or month 0, so a date is what comes back unchanged.
    DATE date = 0;
    if (count < 1 || text[ends[count - 1]] != L'\0' || !SystemTimeToVariantTime(&time, &date) ||
        !VariantTimeToSystemTime(date, &time) || FieldsOf(time) != fields || milliseconds < 0 || milliseconds > 999) {
        throw _com_error(DISP_E_TYPEMISMATCH);
    }
    // The platform rounds at each step of its sum. Counted in whole milliseconds, which a double holds exactly, the
    // moment is rounded once, by the division.
    const long long timeOfDay = ((hour * 60LL + minute) * 60 + second) * 1000 + milliseconds;
    const double moment = std::abs(std::trunc(date)) * double(kMillisecondsPerDay) + double(timeOfDay);
    return (date < 0 ? -moment : moment) / double(kMillisecondsPerDay);
}

Bstr FromThreadCodePage(std::string_view text) {
    // No code page makes more than one UTF-16 unit of a byte.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide.empty() && !text.empty() ? Bstr() : Bstr(wide);
}

}  // namespace lumora
