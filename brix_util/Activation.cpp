/*
 * Keeps the class factories and ProgID lookups that COM has delivered to a thread, so that a
 * repeated activation goes straight to the factory. The cache hangs on the thread's state and is
 * created by the first call inside a scope, not by the scope itself. The free functions use it
 * when there is one and otherwise ask COM directly.
 */
#include "brix_util/Activation.h"

#include <objbase.h>

#include <map>
#include <string>
#include <vector>

#include "brix_util/ThreadState.h"

namespace lumora {

/// What one thread has learnt from COM since its outermost scope opened.
class ClassCache {
public:
    /// Null when no scope is open.
    static ClassCache* Current() {
        ThreadState* thread = ThreadState::Current();
        if (!thread || thread->activationScopes == 0) return nullptr;
        if (!thread->classCache) thread->classCache = new ClassCache;
        return thread->classCache;
    }

    HRESULT Activate(REFCLSID clsid, DWORD context, REFIID iid, void** out) {
        for (const ClassObject& known : classObjects_) {
            // The context is part of the key, since a class may have a different server in each
            // context.
            if (known.clsid == clsid && known.context == context) {
                return known.factory->CreateInstance(nullptr, iid, out);
            }
        }
        ComPtr<IClassFactory> factory;
        const HRESULT result = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.PutVoid());
        // A failure is not kept, so the next activation of the class asks COM again.
        if (FAILED(result)) return result;
        classObjects_.push_back({clsid, context, factory});
        return factory->CreateInstance(nullptr, iid, out);
    }

    HRESULT Find(const wchar_t* progId, CLSID& clsid) {
        auto known = progIds_.find(progId);
        if (known == progIds_.end()) {
            const HRESULT result = CLSIDFromProgID(progId, &clsid);
            // Failures are kept here, so an unknown ProgID is searched for once and then gives the
            // same HRESULT until the outermost scope closes.
            known = progIds_.emplace(progId, Lookup{result, clsid}).first;
        }
        clsid = known->second.clsid;
        return known->second.result;
    }

private:
    struct ClassObject {
        CLSID clsid;
        DWORD context;
        ComPtr<IClassFactory> factory;
    };
    struct Lookup {
        HRESULT result;
        CLSID clsid;
    };

    std::vector<ClassObject> classObjects_;
    // The transparent comparison lets a lookup use the caller's characters without building a
    // string.
    std::map<std::wstring, Lookup, std::less<>> progIds_;
};

ActivationScope::ActivationScope() noexcept : thread_(ThreadState::Current()) {
    if (thread_) ++thread_->activationScopes;
}

ActivationScope::~ActivationScope() {
    // The pointer is cleared before the cache is destroyed, so code that a factory's release sets
    // off cannot find a cache that is half gone.
    if (thread_ && --thread_->activationScopes == 0) delete std::exchange(thread_->classCache, nullptr);
}

HRESULT Activate(REFCLSID clsid, DWORD context, REFIID iid, void** out) noexcept try {
    *out = nullptr;
    ClassCache* cache = ClassCache::Current();
    return cache ? cache->Activate(clsid, context, iid, out) : CoCreateInstance(clsid, nullptr, context, iid, out);
} catch (const std::bad_alloc&) {
    // Growing the cache can throw, and an exception that left a noexcept function would end the
    // process.
    return E_OUTOFMEMORY;
}

HRESULT FindClassByProgID(const wchar_t* progId, CLSID& clsid) noexcept try {
    clsid = CLSID_NULL;
    ClassCache* cache = ClassCache::Current();
    return cache ? cache->Find(progId, clsid) : CLSIDFromProgID(progId, &clsid);
} catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
}

}  // namespace lumora
