#include "tests/reliability/reload/Holdings.h"

#include <windows.h>

#include <span>
#include <vector>

namespace lumora::test {
namespace {

/// Above the number of slots of either kind that any system has.
constexpr long kAllSlots = 0x10000;

/// The system does not tell how many slots are taken, so this takes all the others.
long TakenSlots(DWORD (*allocate)(), BOOL(WINAPI* release)(DWORD)) {
    std::vector<DWORD> slots;
    for (DWORD slot = allocate(); slot != TLS_OUT_OF_INDEXES; slot = allocate()) slots.push_back(slot);
    for (const DWORD slot : slots) release(slot);
    return kAllSlots - long(slots.size());
}

/// Handles are small multiples of four. Wine's `GetProcessHandleCount` always says 0.
long OpenHandles() {
    long count = 0;
    for (ULONG_PTR value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

long BusyBlocks(HANDLE heap) {
    long count = 0;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++count;
    }
    HeapUnlock(heap);
    return count;
}

long BusyBlocksOfAllHeaps() {
    HANDLE heaps[64];
    long count = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) count += BusyBlocks(heap);
    return count;
}

}  // namespace

Holdings Holdings::Now() {
    return {.tlsSlots = TakenSlots([] { return TlsAlloc(); }, TlsFree),
            .flsSlots = TakenSlots([] { return FlsAlloc(nullptr); }, FlsFree),
            .handles = OpenHandles(),
            .heapBlocks = BusyBlocksOfAllHeaps()};
}

}  // namespace lumora::test
