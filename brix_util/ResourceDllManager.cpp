#include "brix_util/ResourceDllManager.h"

#include "brix_util/ResourceDll.h"

namespace lumora {
namespace {

ResourceDllManager globalManager;

Bstr LoadBstr(HMODULE module, UINT id) {
    wchar_t text[512];
    return LoadStringW(module, id, text, std::size(text)) > 0 ? Bstr(text) : Bstr();
}

}  // namespace

ResourceDllManager& ResourceDllManager::Global() noexcept {
    return globalManager;
}

void ResourceDllManager::SetInstances(HMODULE module, HMODULE defaultResources) noexcept {
    const std::lock_guard guard(lock_);
    module_ = module;
    defaultResources_ = defaultResources;
}

HMODULE ResourceDllManager::GetDefaultResourceModule() noexcept {
    const std::lock_guard guard(lock_);
    return defaultResources_ ? defaultResources_ : module_;
}

HMODULE ResourceDllManager::GetResourceModule(LCID locale) {
    const std::lock_guard guard(lock_);
    if (locale == LOCALE_USER_DEFAULT && defaultResources_) return defaultResources_;
    auto known = satellites_.find(locale);
    if (known == satellites_.end()) known = satellites_.emplace(locale, LoadResourceDll(module_, locale)).first;
    return known->second ? known->second.get() : GetDefaultResourceModule();
}

int ResourceDllManager::LoadResourceString(LCID locale, UINT id, std::span<wchar_t> buffer) {
    // Given no room, the system would write a pointer to the string instead.
    if (buffer.empty()) return 0;
    return LoadStringW(GetResourceModule(locale), id, buffer.data(), int(buffer.size()));
}

std::span<const std::byte> ResourceDllManager::LoadResourceData(LCID locale, const wchar_t* name, const wchar_t* type) {
    const HMODULE module = GetResourceModule(locale);
    const HRSRC resource = FindResourceW(module, name, type);
    const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!data) return {};
    return {static_cast<const std::byte*>(data), SizeofResource(module, resource)};
}

Bstr LoadLocalizedString(LCID locale, UINT id) {
    return LoadBstr(globalManager.GetResourceModule(locale), id);
}

Bstr LoadResourceBstr(UINT id) {
    return LoadBstr(globalManager.GetDefaultResourceModule(), id);
}

}  // namespace lumora
