#include "lumora/core/ComObject.h"

#include <bit>
#include <cstdint>

#include "brix_util/ThisModule.h"
#include "brix_util/ThreadState.h"
#include "lumora/core/ComModule.h"

namespace lumora {
namespace {

/// Far from zero, so that a reference taken and dropped during destruction cannot start another.
constexpr ULONG kCountWhileDestroyed = 0xC0000001;

constexpr int kMaxNestedDestructions = 64;

/// Asks an object for its `ComObject`. The module's address is part of it, so no other DLL ever answers.
IID ImplementationId() noexcept {
    const std::array<uint64_t, 2> halves{0x4E5F306EC9FBE524, reinterpret_cast<uintptr_t>(ThisModule())};
    return std::bit_cast<IID>(halves);
}

}  // namespace

void* ComObject::operator new(size_t size) {
    void* memory = ::operator new(size, std::nothrow);
    if (!memory) throw _com_error(E_OUTOFMEMORY);
    TheModule().Lock();
    return memory;
}

void ComObject::operator delete(void* memory) noexcept {
    ::operator delete(memory);
    TheModule().Unlock();
}

IUnknown* ComObject::FindInterface(REFIID iid) noexcept {
    const std::span interfaces = Class().interfaces;
    if (iid == IID_IUnknown) return outer_ ? OwnUnknown() : interfaces.front().of(*this);
    for (const InterfaceEntry& entry : interfaces) {
        if (iid == *entry.iid) return entry.of(*this);
    }
    return iid == ImplementationId() ? OwnUnknown() : nullptr;
}

HRESULT ComObject::OwnQueryInterface(REFIID iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = ComPtr(FindInterface(iid)).Detach();
    return *out ? S_OK : E_NOINTERFACE;
}

ULONG ComObject::OwnAddRef() noexcept {
    return ++references_;
}

ULONG ComObject::OwnRelease() noexcept {
    const ULONG remaining = --references_;
    if (remaining == 0) Destroy();
    return remaining;
}

HRESULT ComObject::DelegateQueryInterface(REFIID iid, void** out) noexcept {
    return outer_ ? outer_->QueryInterface(iid, out) : OwnQueryInterface(iid, out);
}

ULONG ComObject::DelegateAddRef() noexcept {
    return outer_ ? outer_->AddRef() : OwnAddRef();
}

ULONG ComObject::DelegateRelease() noexcept {
    return outer_ ? outer_->Release() : OwnRelease();
}

ComObject* ComObject::Behind(IUnknown* object) noexcept {
    ComPtr<IUnknown> own;
    if (!object || FAILED(object->QueryInterface(ImplementationId(), own.PutVoid()))) return nullptr;
    return static_cast<ComObject*>(reinterpret_cast<INonDelegatingUnknown*>(own.Get()));
}

// A host can chain objects without limit, and releasing the first would then overflow the stack. So the ones that
// lie too deep wait in a list until the outermost destruction has ended.
void ComObject::Destroy() noexcept {
    references_.store(kCountWhileDestroyed, std::memory_order_relaxed);
    ThreadState* thread = ThreadState::Current();
    if (!thread) {
        delete this;
    } else if (thread->destructions == kMaxNestedDestructions) {
        nextToDestroy_ = std::exchange(thread->awaitingDestruction, this);
    } else if (thread->destructions > 0) {
        ++thread->destructions;
        delete this;
        --thread->destructions;
    } else {
        const ModuleLock untilTheListIsEmpty;
        thread->destructions = 1;
        delete this;
        while (ComObject* next = thread->awaitingDestruction) {
            thread->awaitingDestruction = next->nextToDestroy_;
            delete next;
        }
        thread->destructions = 0;
    }
}

}  // namespace lumora
