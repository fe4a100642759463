#pragma once

// Reading values from texts. A null text or out pointer gives E_POINTER, and a failure leaves the value alone.

#include "brix_util/VariantLocale.h"

namespace lumora {

HRESULT ParseLongText(LCID locale, const wchar_t* text, LONG* out) noexcept;
HRESULT ParseULongText(LCID locale, const wchar_t* text, ULONG* out) noexcept;
HRESULT ParseDoubleText(LCID locale, const wchar_t* text, double* out) noexcept;
HRESULT ParseDecimalText(LCID locale, const wchar_t* text, DECIMAL* out) noexcept;

/// An invariant text may stop early; the fields that it leaves out are 0.
HRESULT TextToDateTime(LCID locale, const wchar_t* text, DATE* out) noexcept;

/// Always reads a date as the system does in the locale, and never in the invariant form.
HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME* out, LCID locale) noexcept;

/// Reads a word for true or false, or else a number, of which all but 0 are true.
HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL* out, LCID locale) noexcept;

/// Writes a value of a type over `out`, without clearing it first; a number that does not fit the type overflows.
/// A string may be null. A type that has no text form succeeds and writes nothing.
HRESULT TextToVariant(VARTYPE type, const wchar_t* text, VARIANT* out, LCID locale) noexcept;

}  // namespace lumora
