/*
 * Reads numbers, dates, booleans and VARIANTs from text, the counterpart of the formatting
 * functions. Most paths end in Convert, which runs a system conversion into a temporary and stores
 * the result only on success. Narrow integers and floats are read in a wider type first and then
 * checked for range. Invariant dates and invariant boolean words have readers of their own,
 * because the system conversions know nothing of those forms. TextToVariant chooses the parser by
 * VARTYPE and lets it write straight into the VARIANT's member.
 */
#include "brix_util/VariantParsing.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <utility>

#include "brix_util/Variant.h"
#include "brix_util/tqbstr.h"

namespace lumora {
namespace {

/// Runs one of the system's `Var...FromStr` functions, some of which write even when they fail.
template <class Conversion, class Value>
HRESULT Convert(Conversion conversion, LCID locale, const wchar_t* text, Value* out) noexcept {
    if (!text || !out) return E_POINTER;
    // The conversion writes to this temporary, so a failing one cannot disturb `*out`.
    Value value{};
    const HRESULT result = conversion(const_cast<wchar_t*>(text), LocaleOrDefault(locale), 0, &value);
    if (SUCCEEDED(result)) *out = value;
    return result;
}

// `Narrow` is given apart from `Field` because std::in_range does not accept character types such
// as the CHAR of cVal. For UINT8 both "300" and "-1" parse as a LONG, fall outside 0 to 255 and
// give DISP_E_OVERFLOW.
template <class Narrow, class Field>
HRESULT ParseNarrowInteger(LCID locale, const wchar_t* text, Field* out) noexcept {
    LONG number = 0;
    const HRESULT result = ParseLongText(locale, text, &number);
    if (FAILED(result)) return result;
    if (!std::in_range<Narrow>(number)) return DISP_E_OVERFLOW;
    *out = Field(number);
    return result;
}

HRESULT ParseFloatText(LCID locale, const wchar_t* text, float* out) noexcept {
    double number = 0;
    const HRESULT result = ParseDoubleText(locale, text, &number);
    if (FAILED(result)) return result;
    // "1E39" is a valid double but lies beyond the largest float, about 3.4E38, and would become
    // infinity.
    if (std::isinf(float(number))) return DISP_E_OVERFLOW;
    *out = float(number);
    return result;
}

HRESULT ParseInvariantDateTime(const wchar_t* text, DATE* out) noexcept {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // swscanf stops at the first mismatch and returns how many fields it filled, so "2024-3-5" is
    // accepted with its time left at 0, and less than 1 means that not even a year was read. As
    // unsigned, a negative year becomes huge and fails the limit, which also ensures that each
    // field fits the WORD it is cast to below.
    if (std::swscanf(text, kInvariantDateTimeFormat, &year, &month, &day, &hour, &minute, &second, &millisecond) < 1 ||
        std::max({unsigned(year), month, day, hour, minute, second, millisecond}) > MAXSHORT) {
        return E_FAIL;
    }
    // The 0 after the month fills wDayOfWeek.
    SYSTEMTIME fields{WORD(year), WORD(month), 0, WORD(day), WORD(hour), WORD(minute), WORD(second), WORD(millisecond)};
    DATE date = 0;
    if (!SystemTimeToVariantTime(&fields, &date)) return E_FAIL;
    *out = date;
    return S_OK;
}

std::optional<bool> ReadInvariantBooleanWord(const wchar_t* text) noexcept {
    constexpr std::pair<const wchar_t*, bool> kWords[] = {
        {L"1", true}, {L"-1", true}, {L"true", true}, {L"yes", true}, {L"0", false}, {L"false", false}, {L"no", false}};
    for (const auto& [word, value] : kWords) {
        if (CompareBstr(text, word, true)) return value;
    }
    // No match is not an error yet: the caller goes on to read the text as a number, so "2" still
    // counts as true.
    return std::nullopt;
}

// The words from the resources are tried first, as they are what FormatBoolean writes for a
// locale; then the system's own conversion gets its turn.
std::optional<bool> ReadLocalizedBooleanWord(const wchar_t* text, LCID locale) noexcept {
    for (const bool value : {true, false}) {
        const Bstr word = LocalizedBooleanText(locale, value);
        // A word that could not be loaded is null and is skipped.
        if (word && CompareBstr(text, word.Get(), true)) return value;
    }
    VARIANT_BOOL value = VARIANT_FALSE;
    if (FAILED(Convert(VarBoolFromStr, locale, text, &value))) return std::nullopt;
    return value != VARIANT_FALSE;
}

}  // namespace

HRESULT ParseLongText(LCID locale, const wchar_t* text, LONG* out) noexcept {
    return Convert(VarI4FromStr, locale, text, out);
}

HRESULT ParseULongText(LCID locale, const wchar_t* text, ULONG* out) noexcept {
    return Convert(VarUI4FromStr, locale, text, out);
}

HRESULT ParseDoubleText(LCID locale, const wchar_t* text, double* out) noexcept {
    return Convert(VarR8FromStr, locale, text, out);
}

HRESULT ParseDecimalText(LCID locale, const wchar_t* text, DECIMAL* out) noexcept {
    return Convert(VarDecFromStr, locale, text, out);
}

HRESULT TextToDateTime(LCID locale, const wchar_t* text, DATE* out) noexcept {
    // ParseInvariantDateTime uses both pointers unchecked, so they are tested before the choice is
    // made.
    if (!text || !out) return E_POINTER;
    return locale == kInvariantForms ? ParseInvariantDateTime(text, out) : Convert(VarDateFromStr, locale, text, out);
}

HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME* out, LCID locale) noexcept {
    // Only `out` needs a check here; Convert rejects a null text.
    if (!out) return E_POINTER;
    DATE date = 0;
    const HRESULT result = Convert(VarDateFromStr, locale, text, &date);
    if (FAILED(result)) return result;
    return VariantTimeToSystemTime(date, out) ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL* out, LCID locale) noexcept {
    if (!text || !out) return E_POINTER;
    // The condition tests whether a word was recognized, not its value: a recognized "no" enters
    // the branch and stores false.
    if (const auto word = locale == kInvariantForms ? ReadInvariantBooleanWord(text)  //
                                                    : ReadLocalizedBooleanWord(text, locale)) {
        *out = ToVariantBool(*word);
        return S_OK;
    }
    double number = 0;
    const HRESULT result = ParseDoubleText(locale, text, &number);
    // Comparing the whole double makes "0.5" true.
    if (SUCCEEDED(result)) *out = ToVariantBool(number != 0);
    return result;
}

HRESULT TextToVariant(VARTYPE type, const wchar_t* text, VARIANT* out, LCID locale) noexcept {
    // The cases below form addresses of members of `*out`, so it is tested before any of them.
    if (!out) return E_POINTER;
    HRESULT result = S_OK;
    switch (type) {
        // The text is not looked at, so even a null one yields an empty VARIANT.
        case VT_EMPTY: break;
        case VT_I1: result = ParseNarrowInteger<INT8>(locale, text, &out->cVal); break;
        case VT_UI1: result = ParseNarrowInteger<UINT8>(locale, text, &out->bVal); break;
        case VT_I2: result = ParseNarrowInteger<INT16>(locale, text, &out->iVal); break;
        case VT_UI2: result = ParseNarrowInteger<UINT16>(locale, text, &out->uiVal); break;
        case VT_I4: result = ParseLongText(locale, text, &out->lVal); break;
        case VT_UI4: result = ParseULongText(locale, text, &out->ulVal); break;
        case VT_R4: result = ParseFloatText(locale, text, &out->fltVal); break;
        case VT_R8: result = ParseDoubleText(locale, text, &out->dblVal); break;
        case VT_DECIMAL: result = ParseDecimalText(locale, text, &out->decVal); break;
        // These three get their type even when the text is not understood.
        case VT_DATE: out->vt = type; return TextToDateTime(locale, text, &out->date);
        case VT_BSTR: out->vt = type; return CopyBstrOut(text, &out->bstrVal);
        case VT_BOOL: out->vt = type; return TextToBool(text, &out->boolVal, locale);
        // Returning here keeps the old `vt`, so success alone does not prove that a value was
        // written.
        default: return S_OK;
    }
    // The type has to be set after the value: a DECIMAL covers the whole VARIANT, including `vt`,
    // so storing decVal overwrites it. On failure the old type stays.
    if (SUCCEEDED(result)) out->vt = type;
    return result;
}

}  // namespace lumora
