#pragma once

// What reading and writing values as text share. Each such operation takes a locale, and 0 selects the invariant forms.

#include "brix_util/Bstr.h"

namespace lumora {

inline constexpr LCID kInvariantForms = 0;

/// Year, month, day, hour, minute, second and millisecond, without leading zeros.
inline constexpr wchar_t kInvariantDateTimeFormat[] = L"%d-%u-%uT%u:%u:%u.%u";

/// The system's conversions need a real locale; British English stands for the invariant forms.
constexpr LCID LocaleOrDefault(LCID locale) noexcept {
    return locale == kInvariantForms ? MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK) : locale;
}

/// Names the string resources that say "true" and "false". No other thread may be converting a boolean meanwhile.
void SetBooleanTextIds(UINT trueId, UINT falseId) noexcept;

/// A locale's word for a truth value; null when it is not available.
Bstr LocalizedBooleanText(LCID locale, bool value) noexcept;

}  // namespace lumora
