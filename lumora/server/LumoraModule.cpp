#include "lumora/server/LumoraModule.h"

#include "brix_util/LocaleLibrary.h"
#include "brix_util/ResourceDll.h"
#include "brix_util/ResourceDllManager.h"

namespace lumora {

LONG LumoraModule::Lock() noexcept {
    const LONG count = ComModule::Lock();
    if (!resourcesLoaded_) {
        const std::lock_guard lock(resourcesLock_);
        if (!resourcesLoaded_) LoadResources();
    }
    return count;
}

LONG LumoraModule::GetLockCount() noexcept {
    if (const LONG count = ComModule::GetLockCount()) return count;

    // The flag falls before the count is read again. A thread that locks meanwhile therefore either shows in the
    // count or finds the flag down and waits here to load the resources anew.
    const std::lock_guard lock(resourcesLock_);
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
