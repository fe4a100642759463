#pragma once

#include <windows.h>

namespace lumora::test {

inline constexpr LCID kEnglish = 1033;
inline constexpr LCID kGerman = 1031;

// The strings of Strings.rc.
inline constexpr UINT kAffirmedId = 9001;
inline constexpr UINT kDeniedId = 9002;
inline constexpr UINT kGermanOnlyId = 9003;
inline constexpr UINT kMissingId = 9004;

}  // namespace lumora::test
