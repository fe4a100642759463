#pragma once

#include <windows.h>

#include <winspool.h>

namespace lumora {

/// `DocumentPropertiesW`, built on the ANSI form that it is given, to which it passes no owner window. Raises
/// `std::bad_alloc`.
LONG DocumentPropertiesThrough(decltype(DocumentPropertiesA)* ansi, HWND owner, HANDLE printer, wchar_t* deviceName,
                               DEVMODEW* output, DEVMODEW* input, DWORD mode);

}  // namespace lumora
