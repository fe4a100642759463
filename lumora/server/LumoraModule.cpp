#include "lumora/server/LumoraModule.h"

#include <tuple>

#include "brix_util/LocaleLibrary.h"
#include "brix_util/ResourceDll.h"
#include "brix_util/ResourceDllManager.h"
#include "lumora/core/ModuleStrings.h"

namespace lumora {

LumoraModule::~LumoraModule() {
    // This runs under the loader lock, where freeing a library is unsafe. A host that asked `DllCanUnloadNow` first
    // has left none.
    std::ignore = satellite_.release();
}

void LumoraModule::Attach(HINSTANCE instance) noexcept {
    locale_ = GetDefaultLocaleId();
    DisableThreadLibraryCalls(instance);
    LocaleStringHandle = OpenLocaleStrings(instance, 0, 0, 1);
}

LONG LumoraModule::Lock() noexcept {
    const LONG count = ComModule::Lock();
    if (!resourcesLoaded_) {
        const std::lock_guard lock(moduleLock_);
        if (!resourcesLoaded_) LoadResources();
    }
    return count;
}

LONG LumoraModule::GetLockCount() noexcept {
    if (const LONG count = ComModule::GetLockCount()) return count;

    // The flag falls before the count is read again. A thread that locks meanwhile therefore either shows in the
    // count or finds the flag down and waits here to load the resources anew.
    const std::lock_guard lock(moduleLock_);
    const bool wereLoaded = resourcesLoaded_.exchange(false);
    const LONG count = ComModule::GetLockCount();
    if (count > 0) {
        resourcesLoaded_ = wereLoaded;
    } else if (wereLoaded) {
        FreeResources();
    }
    return count;
}

void LumoraModule::LoadResources() noexcept {
    try {
        satellite_ = LoadResourceDll(ThisModule(), GetDefaultLocaleId());
    } catch (...) {
        // The module's own resources serve until the next idle unload.
    }
    SetResourceInstances(ThisModule(), satellite_ ? satellite_.get() : ThisModule());
    resourcesLoaded_ = true;
}

void LumoraModule::FreeResources() noexcept {
    SetResourceInstances(ThisModule(), ThisModule());
    satellite_.reset();
}

}  // namespace lumora
