#pragma once

// The suite's locale library, qzlocale-1-0.dll, which is imported by ordinal.

#include <windows.h>

namespace lumora {

/// Names a module's strings; 0 names none. It is never closed.
using LocaleStrings = DWORD;

extern "C" {

/// The locale that the suite speaks unless it is asked for another.
LCID GetDefaultLocaleId() noexcept;

/// The last three arguments are options, for which Lumora passes 0, 0 and 1.
LocaleStrings OpenLocaleStrings(HMODULE module, DWORD, DWORD, DWORD) noexcept;

/// Writes a string in a language, or else in any that the module has: at most `capacity` characters and then a zero,
/// so the buffer needs room for one more. Returns the count of characters, which is 0 when there is no such string.
int LoadLocaleString(LocaleStrings strings, LANGID language, UINT id, wchar_t* buffer, int capacity) noexcept;

/// The name that a locale has in file names, such as "de" or "zh_TW", or null. The library owns the text.
const wchar_t* GetLocaleName(LCID locale) noexcept;

}  // extern "C"

}  // namespace lumora
