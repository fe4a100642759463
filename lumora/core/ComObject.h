#pragma once

#include <atomic>
#include <memory>

#include "lumora/core/ClassInfo.h"

namespace lumora {

/// IUnknown under other names, so that an object can have its own beside the one that its interfaces share, which
/// belongs to the outer object when there is one.
struct INonDelegatingUnknown {
    virtual HRESULT STDMETHODCALLTYPE OwnQueryInterface(REFIID iid, void** out) noexcept = 0;
    virtual ULONG STDMETHODCALLTYPE OwnAddRef() noexcept = 0;
    virtual ULONG STDMETHODCALLTYPE OwnRelease() noexcept = 0;
};

/// The root of every class: identity, reference count, aggregation and the module lock. A class derives from this
/// and from its interfaces, lists them as `Interfaces`, and is made by `Make` or by its class object.
class ComObject : public INonDelegatingUnknown {
public:
    /// A class that refuses aggregation hides this.
    static constexpr bool kAggregatable = true;

    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE OwnQueryInterface(REFIID iid, void** out) noexcept final;
    ULONG STDMETHODCALLTYPE OwnAddRef() noexcept final;
    ULONG STDMETHODCALLTYPE OwnRelease() noexcept final;

    virtual const ClassInfo& Class() const noexcept = 0;

    /// Shares the ownership of the memory that this object's borrowed texts and lists point into, so that the
    /// object stays valid whatever else the host releases.
    void KeepAlive(std::shared_ptr<const void> memory) noexcept { keptAlive_ = std::move(memory); }
    const std::shared_ptr<const void>& KeptAlive() const noexcept { return keptAlive_; }

    /// The object behind an interface if this module made it, else null. It lives as long as the caller's reference.
    static ComObject* Behind(IUnknown* object) noexcept;

    // The module lock is tied to the memory: taken before any constructor runs, dropped after the last destructor.
    static void* operator new(size_t size);
    static void operator delete(void* memory) noexcept;

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

    IUnknown* OwnUnknown() noexcept { return reinterpret_cast<IUnknown*>(static_cast<INonDelegatingUnknown*>(this)); }
    void AggregateInto(IUnknown* outer) noexcept { outer_ = outer; }

    HRESULT DelegateQueryInterface(REFIID iid, void** out) noexcept;
    ULONG DelegateAddRef() noexcept;
    ULONG DelegateRelease() noexcept;

private:
    IUnknown* FindInterface(REFIID iid) noexcept;
    void Destroy() noexcept;

    std::atomic<ULONG> references_ = 1;
    IUnknown* outer_ = nullptr;
    ComObject* nextToDestroy_ = nullptr;
    std::shared_ptr<const void> keptAlive_;
};

/// The part `T` of one of this module's objects; null for another server's object and for one without that part.
/// A copy uses it to hand over what no interface can carry.
template <class T>
T* ImplementationOf(IUnknown* object) noexcept {
    return dynamic_cast<T*>(ComObject::Behind(object));
}

}  // namespace lumora
