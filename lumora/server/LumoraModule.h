#pragma once

#include "brix_util/Library.h"
#include "lumora/core/ComModule.h"

namespace lumora {

/// The creatable classes, in the order in which they are registered.
std::span<ClassObject> LumoraObjectMap() noexcept;

/// Lumora's module, which holds the satellite resource DLL while it is in use: the first lock loads it, and a look at
/// the count frees it when that is zero.
class LumoraModule final : public ComModule {
public:
    LumoraModule() noexcept : ComModule(LumoraObjectMap()) {}

    LONG Lock() noexcept final;
    LONG GetLockCount() noexcept final;

private:
    void LoadResources() noexcept;
    void FreeResources() noexcept;

    /// Guards the satellite. The resource manager's lock is taken inside it, never around it.
    CriticalSection resourcesLock_;
    std::atomic<bool> resourcesLoaded_ = false;
    Library satellite_;
};

}  // namespace lumora
