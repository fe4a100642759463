#pragma once

#include "brix_util/CriticalSection.h"

namespace lumora {

/// A second count of locks, which does not keep the DLL loaded. A module overrides the hooks to hold something for
/// as long as the count is above zero; they run under the module's own lock, and a failure of theirs is dropped.
class SecondaryLockCount {
public:
    /// Both return the new count.
    LONG SecondaryLock() noexcept {
        const std::lock_guard lock(moduleLock_);
        if (++count_ == 1) Run(&SecondaryLockCount::OnFirstSecondaryLock);
        return count_;
    }

    LONG SecondaryUnlock() noexcept {
        const std::lock_guard lock(moduleLock_);
        if (--count_ == 0) Run(&SecondaryLockCount::OnLastSecondaryUnlock);
        return count_;
    }

protected:
    virtual ~SecondaryLockCount() = default;

    virtual void OnFirstSecondaryLock() {}
    virtual void OnLastSecondaryUnlock() {}

    CriticalSection moduleLock_;

private:
    void Run(void (SecondaryLockCount::*hook)()) noexcept {
        try {
            (this->*hook)();
        } catch (...) {
            // The count has changed all the same, and callers have no way to hear of a failure.
        }
    }

    LONG count_ = 0;
};

}  // namespace lumora
