#pragma once

// Writing values as texts. A buffer is left zero-terminated. What we copy into it is cut to fit; what the system
// formats for a locale fails when it does not fit.

#include <span>

#include "brix_util/VariantLocale.h"

namespace lumora {

/// Which halves of a date a locale's text shows. The invariant form always has both.
enum class DateMode { kDateAndTime = 1, kDateOnly = 2, kTimeOnly = 3 };

HRESULT FormatLongText(LCID locale, LONG value, std::span<wchar_t> buffer) noexcept;
HRESULT FormatULongText(LCID locale, ULONG value, std::span<wchar_t> buffer) noexcept;

/// Where the locale's number format cannot serve, these two fall back on its plain conversion.
HRESULT FormatDoubleText(LCID locale, double value, std::span<wchar_t> buffer) noexcept;
HRESULT FormatDecimalText(LCID locale, const DECIMAL& value, std::span<wchar_t> buffer) noexcept;

/// A locale's text leaves out a date or a time whose fields are all 0.
HRESULT DateTimeToText(LCID locale, const SYSTEMTIME& fields, DateMode mode, std::span<wchar_t> buffer) noexcept;
HRESULT VariantTimeToText(LCID locale, DATE date, DateMode mode, std::span<wchar_t> buffer) noexcept;

/// VT_EMPTY gives E_INVALIDARG. Any other type without a text form succeeds and leaves the buffer alone.
HRESULT VariantToText(const VARIANT& value, std::span<wchar_t> buffer, LCID locale, DateMode mode) noexcept;

/// As `VariantToText`, but a string is never cut and a null one stays null.
HRESULT VariantToBSTR(const VARIANT& value, BSTR* out, LCID locale, DateMode mode) noexcept;

}  // namespace lumora
