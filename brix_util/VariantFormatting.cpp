/*
 * Writes numbers, dates, booleans and VARIANTs as text, either in a locale's own style or in a
 * fixed form selected by kInvariantForms. VariantToText picks a formatter by type, and
 * VariantToBSTR builds on it but handles strings and localized booleans itself. Integers, doubles
 * and decimals first become plain digits with a point, which are then the input of the locale's
 * number format. Dates are reduced to SYSTEMTIME fields and written as a date half and a time
 * half.
 */
#include "brix_util/VariantFormatting.h"

#include "brix_util/WideText.h"
#include "brix_util/tqbstr.h"
#include "brix_util/variantutil.h"

namespace lumora {
namespace {

/// Runs one of the system's `Get...Format` functions, which may leave a text unterminated when they fail.
template <class Formatter, class Value>
HRESULT FormatInLocale(Formatter formatter, LCID locale, const Value* value, std::span<wchar_t> buffer) noexcept {
    // Given a size of 0 the system functions return the length they need, which is positive and
    // would pass for success below.
    if (buffer.empty()) return E_INVALIDARG;
    if (formatter(locale, 0, value, nullptr, buffer.data(), int(buffer.size())) > 0) return S_OK;
    buffer.front() = L'\0';
    const DWORD error = GetLastError();
    // HRESULT_FROM_WIN32 turns ERROR_SUCCESS into S_OK, so a failure that set no error code needs
    // E_FAIL.
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

/// Runs one of the system's `VarBstrFrom...` functions and copies what it gives.
template <class Conversion, class Value>
HRESULT CopyConverted(Conversion conversion, LCID locale, Value value, std::span<wchar_t> buffer) noexcept {
    Bstr text;
    const HRESULT result = conversion(value, locale, 0, text.Put());
    if (SUCCEEDED(result)) CopyWide(buffer, text.View());
    return result;
}

// GetNumberFormatW accepts digits, a leading minus and one point, so `number` must not already be
// localized.
HRESULT FormatInvariantNumber(LCID locale, const wchar_t* number, std::span<wchar_t> buffer) noexcept {
    if (locale != kInvariantForms) return FormatInLocale(GetNumberFormatW, locale, number, buffer);
    CopyWide(buffer, number);
    return S_OK;
}

// For 1234.5 and a German locale, the first conversion gives "1234.5" and the number format then
// "1.234,50". A double such as 1E+20 comes out with an exponent, which the number format rejects,
// so the locale's plain conversion writes it instead.
template <class Conversion, class Value>
HRESULT FormatFraction(Conversion conversion, LCID locale, Value value, std::span<wchar_t> buffer) noexcept {
    Bstr invariant;
    const HRESULT result = conversion(value, LocaleOrDefault(kInvariantForms), 0, invariant.Put());
    if (FAILED(result)) return result;
    if (SUCCEEDED(FormatInvariantNumber(locale, invariant.Get(), buffer))) return S_OK;
    return CopyConverted(conversion, locale, value, buffer);
}

// The invariant "1" and "0" are among the words that TextToBool reads back.
void FormatBoolean(LCID locale, bool value, std::span<wchar_t> buffer) noexcept {
    if (locale == kInvariantForms) {
        CopyWide(buffer, value ? L"1" : L"0");
    } else {
        CopyWide(buffer, LocalizedBooleanText(locale, value).View());
    }
}

}  // namespace

HRESULT FormatLongText(LCID locale, LONG value, std::span<wchar_t> buffer) noexcept {
    wchar_t digits[kNumberTextCapacity];
    NumberToWide(value, digits);
    return FormatInvariantNumber(locale, digits, buffer);
}

HRESULT FormatULongText(LCID locale, ULONG value, std::span<wchar_t> buffer) noexcept {
    wchar_t digits[kNumberTextCapacity];
    ULongToWideText(value, digits);
    return FormatInvariantNumber(locale, digits, buffer);
}

HRESULT FormatDoubleText(LCID locale, double value, std::span<wchar_t> buffer) noexcept {
    return FormatFraction(VarBstrFromR8, locale, value, buffer);
}

HRESULT FormatDecimalText(LCID locale, const DECIMAL& value, std::span<wchar_t> buffer) noexcept {
    // VarBstrFromDec takes a pointer to a DECIMAL that is not const, hence the copy.
    DECIMAL writable = value;
    return FormatFraction(VarBstrFromDec, locale, &writable, buffer);
}

HRESULT DateTimeToText(LCID locale, const SYSTEMTIME& fields, DateMode mode, std::span<wchar_t> buffer) noexcept {
    if (buffer.empty()) return E_INVALIDARG;
    // Clearing the buffer lets the time half see whether a date precedes it, and gives an empty
    // text when both halves are left out.
    buffer.front() = L'\0';
    if (locale == kInvariantForms) {
        // 5 March 2024, 14:30 becomes "2024-3-5T14:30:0.0"; `mode` plays no part here.
        FormatWide(buffer, kInvariantDateTimeFormat, fields.wYear, fields.wMonth, fields.wDay, fields.wHour,
                   fields.wMinute, fields.wSecond, fields.wMilliseconds);
        return S_OK;
    }
    // A DATE of 0.5 arrives with the fields 1899-12-30, which are not 0, so its day is shown
    // unless the mode is kTimeOnly.
    if (mode != DateMode::kTimeOnly && (fields.wYear || fields.wMonth || fields.wDay)) {
        const HRESULT result = FormatInLocale(GetDateFormatW, locale, &fields, buffer);
        if (FAILED(result)) return result;
    }
    // Milliseconds do not count, so midnight plus 5 ms still shows no time.
    if (mode != DateMode::kDateOnly && (fields.wHour || fields.wMinute || fields.wSecond)) {
        if (buffer.front()) ConcatWide(buffer, L" ");
        // The time starts on the terminator of what is already there. If it does not fit,
        // FormatInLocale puts the zero back at that place: the date stays readable while the call
        // fails.
        return FormatInLocale(GetTimeFormatW, locale, &fields, buffer.subspan(ViewOf(buffer.data()).size()));
    }
    return S_OK;
}

HRESULT VariantTimeToText(LCID locale, DATE date, DateMode mode, std::span<wchar_t> buffer) noexcept {
    SYSTEMTIME fields;
    if (!VariantTimeToSystemTime(date, &fields)) return DISP_E_TYPEMISMATCH;
    return DateTimeToText(locale, fields, mode, buffer);
}

HRESULT VariantToText(const VARIANT& value, std::span<wchar_t> buffer, LCID locale, DateMode mode) noexcept {
    if (buffer.empty()) return E_POINTER;
    const VARIANT plain = DerefVariant(value);
    switch (plain.vt) {
        case VT_EMPTY: return E_INVALIDARG;
        // Whether CHAR is signed depends on compiler settings; the cast keeps -1 from turning into
        // 255.
        case VT_I1: return FormatLongText(locale, static_cast<signed char>(plain.cVal), buffer);
        case VT_I2: return FormatLongText(locale, plain.iVal, buffer);
        case VT_I4: return FormatLongText(locale, plain.lVal, buffer);
        case VT_UI1: return FormatULongText(locale, plain.bVal, buffer);
        case VT_UI2: return FormatULongText(locale, plain.uiVal, buffer);
        case VT_UI4: return FormatULongText(locale, plain.ulVal, buffer);
        // Widening to double exposes the float's rounding: 0.1f is written as 0.100000001490116.
        case VT_R4: return FormatDoubleText(locale, plain.fltVal, buffer);
        case VT_R8: return FormatDoubleText(locale, plain.dblVal, buffer);
        case VT_DECIMAL: return FormatDecimalText(locale, plain.decVal, buffer);
        case VT_DATE: return VariantTimeToText(locale, plain.date, mode, buffer);
        case VT_CY: return CopyConverted(VarBstrFromCy, locale, plain.cyVal, buffer);
        case VT_BSTR: CopyWide(buffer, ViewOf(plain.bstrVal)); break;
        case VT_BOOL: FormatBoolean(locale, plain.boolVal, buffer); break;
    }
    return S_OK;
}

HRESULT VariantToBSTR(const VARIANT& value, BSTR* out, LCID locale, DateMode mode) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    const VARIANT plain = DerefVariant(value);
    // Strings and localized booleans return before the fixed buffer below, so its 256 characters
    // do not limit them.
    if (plain.vt == VT_BSTR) return CopyBstrOut(plain.bstrVal, out);
    if (plain.vt == VT_BOOL && locale != kInvariantForms) {
        *out = LocalizedBooleanText(locale, plain.boolVal).Detach();
        // LocalizedBooleanText gives null for any failure to load the word, and all of them are
        // reported as E_OUTOFMEMORY.
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    // The zeros matter: for a type without a text form VariantToText succeeds without writing, and
    // the result is then an empty string.
    wchar_t text[256] = {};
    const HRESULT result = VariantToText(plain, text, locale, mode);
    return FAILED(result) ? result : CopyBstrOut(text, out);
}

}  // namespace lumora
