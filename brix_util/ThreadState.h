#pragma once

namespace lumora {

class ClassCache;
class ComObject;

/// What this module keeps for each thread. It stands in for `thread_local`, which must not be used anywhere: the
/// static run time never gives its slot back, and a host that loads and unloads us often would run out of slots.
struct ThreadState {
    /// Copies, compares, saves, loads and searches under way, one inside the other.
    int nesting = 0;
    /// The innermost of the XML loads of sub-objects under way.
    const void* objectLoads = nullptr;
    /// The innermost of the objects that are saving themselves.
    void* documentScope = nullptr;

    /// The open activation scopes and the class objects that they hold.
    int activationScopes = 0;
    ClassCache* classCache = nullptr;

    /// Destructors under way, one inside the other, and the objects that wait for them to end.
    int destructions = 0;
    ComObject* awaitingDestruction = nullptr;

    /// The calling thread's state; null when there is no memory for it.
    static ThreadState* Current() noexcept;
};

}  // namespace lumora
