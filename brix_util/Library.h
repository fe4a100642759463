#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace lumora {

struct LibraryUnloader {
    void operator()(HMODULE library) const noexcept { FreeLibrary(library); }
};

/// Owns one load of a DLL.
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryUnloader>;

/// An export of a DLL as a pointer to `Function`; null when there is none.
template <class Function>
Function* FindExport(HMODULE library, const char* name) noexcept {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace lumora
