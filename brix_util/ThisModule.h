#pragma once

#include <windows.h>

#include <string>

namespace lumora {

/// The DLL or program that this code is linked into.
HMODULE ThisModule() noexcept;

/// The full path of a module's file, however long; empty when the system cannot tell.
std::wstring ModulePath(HMODULE module);

}  // namespace lumora
