#include "brix_util/ThreadState.h"

#include <windows.h>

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
        void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(ThreadBlock));
        if (memory && FlsSetValue(slot_, memory)) return new (memory) ThreadBlock;
        Free(memory);
        return nullptr;
    }

private:
    static void WINAPI Free(void* block) noexcept {
        if (block) HeapFree(GetProcessHeap(), 0, block);
    }

    DWORD slot_ = FlsAlloc(Free);
};

// Made before every other global and destroyed after them, so that they may throw and release objects.
[[gnu::init_priority(101)]] ThreadBlocks threadBlocks;

// A thread that has no block must still be able to throw, if only to say that memory has run out.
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
