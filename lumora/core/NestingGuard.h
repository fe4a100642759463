#pragma once

#include "brix_util/ThreadState.h"

namespace lumora {

/// Counts the objects that an operation has entered on this thread. Objects may hold each other, and a document may
/// nest without end, so every recursion through objects enters a guard, which raises E_FAIL beyond the limit.
class NestingGuard {
public:
    static constexpr int kLimit = 512;

    NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard();

private:
    ThreadState* thread_;
};

}  // namespace lumora
