#pragma once

// A satellite is a DLL beside a module that holds the module's resources for one locale: Lumora_RES_de.DLL, or
// Lumora_RES_xx.DLL for every locale.

#include <string_view>

#include "brix_util/Library.h"

namespace lumora {

/// A module's satellite for a locale; null when there is none, or when its version is not the one expected.
Library LoadResourceDll(HMODULE module, LCID locale = LOCALE_USER_DEFAULT);

/// Loads `base`_xx.DLL, or else the file with the locale's name in place of "xx", whatever its version.
Library LoadLocaleResourceDll(const wchar_t* base, LCID locale);

/// The version that a module expects of its satellites; 0 when it names none.
DWORD ParseResDllVersion(HMODULE module);

/// Packs up to four numbers, the first into the top byte. Missing ones are 0; one beyond 255 makes the whole 0.
DWORD ParseVersionText(std::wstring_view text);

/// The ANSI code page of a locale's language.
UINT CodePageFromLcid(LCID locale) noexcept;

}  // namespace lumora
