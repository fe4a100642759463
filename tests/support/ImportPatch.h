#pragma once

#include <windows.h>

#include <utility>
#include <vector>

namespace lumora::test {

/// Diverts the calls that one loaded module makes to the functions it imports, for as long as this lives.
class ImportPatch {
public:
    /// Raises when no module of the name is loaded. Null is the program itself.
    explicit ImportPatch(const wchar_t* moduleName);
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch();

    /// Does nothing when the module imports no function of the name.
    template <class Function>
    void Divert(const char* name, Function* replacement) {
        DivertTo({.name = name}, reinterpret_cast<ULONG_PTR>(replacement));
    }

    /// Does nothing when the module imports no function of the ordinal from the library.
    template <class Function>
    void Divert(const char* library, WORD ordinal, Function* replacement) {
        DivertTo({.library = library, .ordinal = ordinal}, reinterpret_cast<ULONG_PTR>(replacement));
    }

private:
    /// A function by its name from any library, or by its ordinal from the one named.
    struct Import {
        const char* library = nullptr;
        const char* name = nullptr;
        WORD ordinal = 0;
    };

    void DivertTo(const Import& import, ULONG_PTR replacement);

    template <class T>
    T* At(ULONG_PTR offset) const noexcept {
        return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module_) + offset);
    }

    HMODULE module_;
    /// Each changed entry of the import table, and what it held.
    std::vector<std::pair<ULONG_PTR*, ULONG_PTR>> changed_;
};

}  // namespace lumora::test
