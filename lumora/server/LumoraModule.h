#pragma once

#include "brix_util/Library.h"
#include "lumora/core/ComModule.h"
#include "lumora/server/SecondaryLockCount.h"

namespace lumora {

/// The creatable classes, in the order in which they are registered.
std::span<ClassObject> LumoraObjectMap() noexcept;

/// Registers or removes the placeholder, whose script the server carries though the object map leaves the class
/// out: only the EPF reader makes placeholders, so registration never runs this.
void UpdatePlaceHolderRegistry(bool registering);

/// Lumora's module, which holds the satellite resource DLL while it is in use: the first lock loads it, and a look at
/// the count frees it when that is zero.
class LumoraModule final : public ComModule, public SecondaryLockCount {
public:
    LumoraModule() noexcept : ComModule(LumoraObjectMap()) {}
    ~LumoraModule();

    /// The work of the DLL's entry point when a process loads it.
    void Attach(HINSTANCE instance) noexcept;

    LONG Lock() noexcept final;
    LONG GetLockCount() noexcept final;

private:
    void LoadResources() noexcept;
    void FreeResources() noexcept;

    /// The suite's default locale at the time when the DLL was loaded.
    LCID locale_ = LOCALE_USER_DEFAULT;
    std::atomic<bool> resourcesLoaded_ = false;
    /// Guarded by the module's lock. The resource manager's lock is taken inside that, never around it.
    Library satellite_;
};

}  // namespace lumora
