#pragma once

// How values look as text in a document, whatever the user's locale.

#include <string>
#include <string_view>

#include "brix_util/Variant.h"

namespace lumora {

/// The locale of every number in a document: English, United Kingdom.
inline constexpr LCID kXmlLocale = 2057;

/// A value in another type, to or from text. Raises the failure of the conversion.
Variant ConvertXmlValue(const VARIANT& value, VARTYPE type);

/// `ConvertXmlValue` to a string.
Bstr ToXmlText(const VARIANT& value);

/// As "2003-7-4T13:5:9.250", to the millisecond nearest to the date's own value, an exact half up. Raises
/// DISP_E_OVERFLOW for a number that is no date.
Bstr DateToXmlText(DATE date);

/// The double nearest to the moment that the text names. A text may stop after any field, and the rest are 0. Raises
/// DISP_E_TYPEMISMATCH for a text that is no date, or that goes on past its last field.
DATE DateFromXmlText(const wchar_t* text);

/// Converts from the ANSI code page of the thread's locale; null when that fails.
Bstr FromThreadCodePage(std::string_view text);

}  // namespace lumora
