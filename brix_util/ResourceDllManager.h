#pragma once

#include <cstddef>
#include <map>
#include <span>

#include "brix_util/Bstr.h"
#include "brix_util/CriticalSection.h"
#include "brix_util/Library.h"
#include "brix_util/ThisModule.h"

namespace lumora {

/// Knows which module holds the resources of a locale. It looks for a locale's satellite once and keeps it for as
/// long as it lives itself. Any thread may call it.
class ResourceDllManager {
public:
    /// The manager that the functions below use.
    static ResourceDllManager& Global() noexcept;

    /// Names the module whose satellites are wanted, and the module that serves the default locale and every locale
    /// without a satellite. The caller keeps both loaded until it names others.
    void SetInstances(HMODULE module, HMODULE defaultResources) noexcept;

    /// The module that serves a locale without a satellite. Never null.
    HMODULE GetDefaultResourceModule() noexcept;

    /// Never null.
    HMODULE GetResourceModule(LCID locale);

    /// Writes a string, cut to fit and zero-terminated, and returns its length; 0 when there is no such string.
    int LoadResourceString(LCID locale, UINT id, std::span<wchar_t> buffer);

    /// Empty when there is no such resource.
    std::span<const std::byte> LoadResourceData(LCID locale, const wchar_t* name, const wchar_t* type);

private:
    CriticalSection lock_;
    std::map<LCID, Library> satellites_;
    HMODULE module_ = ThisModule();
    HMODULE defaultResources_ = nullptr;
};

inline void SetResourceInstances(HMODULE module, HMODULE defaultResources) noexcept {
    ResourceDllManager::Global().SetInstances(module, defaultResources);
}

inline int LoadResourceString(LCID locale, UINT id, std::span<wchar_t> buffer) {
    return ResourceDllManager::Global().LoadResourceString(locale, id, buffer);
}

inline std::span<const std::byte> LoadResourceData(LCID locale, const wchar_t* name, const wchar_t* type) {
    return ResourceDllManager::Global().LoadResourceData(locale, name, type);
}

/// A string of a locale, cut to 511 characters; null when there is none.
Bstr LoadLocalizedString(LCID locale, UINT id);

/// A string of the default resource module, cut to 511 characters; null when there is none.
Bstr LoadResourceBstr(UINT id);

inline Bstr LoadResourceBstr(LCID locale, UINT id) {
    return LoadLocalizedString(locale, id);
}

}  // namespace lumora
