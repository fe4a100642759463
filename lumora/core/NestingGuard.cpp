/*
 * Raises a per-thread count on entry and lowers it on exit.
 */
#include "lumora/core/NestingGuard.h"

#include "brix_util/tq_error.h"

namespace lumora {

NestingGuard::NestingGuard() : thread_(ThreadState::Current()) {
    if (!thread_) throw _com_error(E_OUTOFMEMORY);
    if (thread_->nesting == kLimit) {
        RaiseError(E_FAIL, L"More than 512 objects are nested in one another, or objects hold each other");
    }
    // Comes last, because a constructor that throws gets no destructor call to take the count
    // back.
    ++thread_->nesting;
}

NestingGuard::~NestingGuard() {
    --thread_->nesting;
}

}  // namespace lumora
