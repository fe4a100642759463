#pragma once

#include "brix_util/LocaleLibrary.h"

namespace lumora {

/// The module's string table as the locale library knows it; opened when the DLL is loaded.
inline LocaleStrings LocaleStringHandle = 0;

}  // namespace lumora
