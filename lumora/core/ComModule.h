#pragma once

#include <atomic>
#include <span>

#include "brix_util/CriticalSection.h"
#include "lumora/core/ClassObject.h"

namespace lumora {

/// What a COM server DLL keeps once: its lock count, its object map and its type library.
class ComModule {
public:
    explicit ComModule(std::span<ClassObject> objectMap) noexcept : objectMap_(objectMap) {}
    virtual ~ComModule() = default;

    /// `Lock` and `Unlock` return the new count.
    virtual LONG Lock() noexcept { return ++locks_; }
    LONG Unlock() noexcept { return --locks_; }
    virtual LONG GetLockCount() noexcept { return locks_; }

    std::span<const ClassObject> ObjectMap() const noexcept { return objectMap_; }
    /// Null for a class that hosts cannot create.
    const ClassObject* EntryOf(const ClassInfo& info) const noexcept;
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept;

    /// The library in the module's own resources, loaded on first use. Raises a failure to load it.
    ComPtr<ITypeLib> TypeLibrary();
    /// The identifier of that library, under which the module's classes are registered.
    GUID TypeLibraryId();

private:
    std::span<ClassObject> objectMap_;
    std::atomic<LONG> locks_ = 0;
    CriticalSection typeLibraryLock_;
    ComPtr<ITypeLib> typeLibrary_;
};

/// Each DLL defines this for itself.
ComModule& TheModule() noexcept;

/// Keeps the DLL loaded.
class ModuleLock {
public:
    ModuleLock() noexcept { TheModule().Lock(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { TheModule().Unlock(); }
};

}  // namespace lumora
