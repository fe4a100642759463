#include "brix_util/ThreadState.h"

#include <windows.h>

#include <atomic>
#include <new>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace lumora {
namespace {

/// The run time's record of a thread's exceptions, as the Itanium C++ ABI lays it out.
struct ExceptionGlobals {
    void* caughtExceptions = nullptr;
    unsigned uncaughtExceptions = 0;
};

struct ThreadBlock {
    ExceptionGlobals exceptions;
    ThreadState state;
};

/// For a thread that first needs its block when the heap is empty. It must keep one and the same record through an
/// exception, even if memory comes back meanwhile, or the run time ends the process.
struct SpareBlock {
    ThreadBlock block;
    std::atomic<bool> isTaken = false;
};
constinit SpareBlock spareBlocks[64];

/// A fiber-local slot, because freeing one also frees what every thread has put into it.
class ThreadBlocks {
public:
    ~ThreadBlocks() {
        FlsFree(slot_);
        slot_ = FLS_OUT_OF_INDEXES;
        __gnu_cxx::__freeres();  // the run time's reserve for exceptions, which it would leak at every unload
    }

    ThreadBlock* Current() const noexcept {
        if (void* block = FlsGetValue(slot_)) return static_cast<ThreadBlock*>(block);
        void* memory = Allocate();
        if (memory && FlsSetValue(slot_, memory)) return new (memory) ThreadBlock;
        Free(memory);
        return nullptr;
    }

private:
    static void* Allocate() noexcept {
        if (void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(ThreadBlock))) return memory;
        for (SpareBlock& spare : spareBlocks) {
            if (!spare.isTaken.exchange(true)) return &spare.block;
        }
        return nullptr;
    }

    static void WINAPI Free(void* block) noexcept {
        for (SpareBlock& spare : spareBlocks) {
            if (block != &spare.block) continue;
            spare.isTaken = false;
            return;
        }
        if (block) HeapFree(GetProcessHeap(), 0, block);
    }

    DWORD slot_ = FlsAlloc(Free);
};

// Made before every other global and destroyed after them, so that they may throw and release objects.
[[gnu::init_priority(101)]] ThreadBlocks threadBlocks;

// A thread that gets no block at all must still be able to throw, if only to say that memory has run out.
ExceptionGlobals lastResort;

}  // namespace

ThreadState* ThreadState::Current() noexcept {
    ThreadBlock* block = threadBlocks.Current();
    return block ? &block->state : nullptr;
}

}  // namespace lumora

// These two replace the run time's own, which keep the record in a `thread_local`.
namespace __cxxabiv1 {

struct __cxa_eh_globals;

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
    lumora::ThreadBlock* block = lumora::threadBlocks.Current();
    return reinterpret_cast<__cxa_eh_globals*>(block ? &block->exceptions : &lumora::lastResort);
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

}  // namespace __cxxabiv1
