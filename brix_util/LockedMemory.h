#pragma once

#include <algorithm>
#include <span>

#include "brix_util/tq_error.h"

namespace lumora {

/// A block of global memory, locked for as long as this lives.
class LockedMemory {
public:
    explicit LockedMemory(HGLOBAL memory) : memory_(memory), address_(GlobalLock(memory)) {
        if (!address_) RaiseError(E_UNEXPECTED);
    }
    LockedMemory(const LockedMemory&) = delete;
    LockedMemory& operator=(const LockedMemory&) = delete;
    ~LockedMemory() { GlobalUnlock(memory_); }

    /// The first bytes, as far as the block has them.
    std::span<BYTE> First(ULONGLONG wanted) const noexcept {
        return {static_cast<BYTE*>(address_), size_t(std::min<ULONGLONG>(wanted, GlobalSize(memory_)))};
    }

private:
    HGLOBAL memory_;
    void* address_;
};

}  // namespace lumora
