#include "tests/support/AllocationWatch.h"

#include <cstdlib>
#include <unordered_set>

#include "brix_util/CriticalSection.h"
#include "brix_util/Library.h"
#include "brix_util/tq_error.h"

namespace lumora::test {
namespace {

/// What the replacements of the imported functions share.
struct Ledger {
    CriticalSection lock;
    std::unordered_set<void*> liveBlocks;
    size_t toGrant = 0;
    size_t toRefuse = 0;
    bool hasRefused = false;
    /// The way to task memory that leads through no import.
    ComPtr<IMalloc> taskAllocator;
} ledger;

bool Refuses() {
    const std::lock_guard lock(ledger.lock);
    if (ledger.toRefuse == 0) return false;
    if (ledger.toGrant > 0) {
        --ledger.toGrant;
        return false;
    }
    --ledger.toRefuse;
    ledger.hasRefused = true;
    return true;
}

void* Born(void* block) {
    const std::lock_guard lock(ledger.lock);
    if (block) ledger.liveBlocks.insert(block);
    return block;
}

void* Dying(void* block) {
    const std::lock_guard lock(ledger.lock);
    ledger.liveBlocks.erase(block);
    return block;
}

void* Malloc(size_t size) {
    return Refuses() ? nullptr : Born(std::malloc(size));
}

void* Calloc(size_t count, size_t size) {
    return Refuses() ? nullptr : Born(std::calloc(count, size));
}

void* Realloc(void* block, size_t size) {
    return Refuses() ? nullptr : Born(std::realloc(Dying(block), size));
}

void Free(void* block) {
    std::free(Dying(block));
}

void* WINAPI AllocateInHeap(HANDLE heap, DWORD flags, SIZE_T size) {
    return Refuses() ? nullptr : Born(HeapAlloc(heap, flags, size));
}

BOOL WINAPI FreeInHeap(HANDLE heap, DWORD flags, void* block) {
    return HeapFree(heap, flags, Dying(block));
}

HLOCAL WINAPI AllocateLocal(UINT flags, SIZE_T size) {
    return Refuses() ? nullptr : Born(LocalAlloc(flags, size));
}

HLOCAL WINAPI FreeLocal(HLOCAL block) {
    return LocalFree(Dying(block));
}

void* WINAPI GrantTaskMemory(SIZE_T size) {
    return Born(ledger.taskAllocator->Alloc(size));
}

void* WINAPI AllocateTaskMemory(SIZE_T size) {
    return Refuses() ? nullptr : GrantTaskMemory(size);
}

void* WINAPI ResizeTaskMemory(void* block, SIZE_T size) {
    return Born(ledger.taskAllocator->Realloc(Dying(block), size));
}

void WINAPI FreeTaskMemory(void* block) {
    ledger.taskAllocator->Free(Dying(block));
}

// What these allocate is counted when OLE Automation takes it from task memory.

BSTR WINAPI AllocateString(const OLECHAR* text) {
    return text && Refuses() ? nullptr : SysAllocString(text);
}

BSTR WINAPI AllocateStringOfLength(const OLECHAR* text, UINT length) {
    return Refuses() ? nullptr : SysAllocStringLen(text, length);
}

SAFEARRAY* WINAPI CreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
    return Refuses() ? nullptr : SafeArrayCreateVector(type, lowerBound, count);
}

HRESULT WINAPI CopyVariant(VARIANT* target, VARIANT* source) {
    const bool allocates = source->vt == VT_BSTR || (source->vt & VT_ARRAY);
    return allocates && Refuses() ? E_OUTOFMEMORY : VariantCopy(target, source);
}

HRESULT WINAPI CreateMemoryStream(HGLOBAL memory, BOOL takeOver, IStream** stream) {
    return Refuses() ? E_OUTOFMEMORY : CreateStreamOnHGlobal(memory, takeOver, stream);
}

void WatchServer(ImportPatch& server) {
    server.Divert("malloc", Malloc);
    server.Divert("calloc", Calloc);
    server.Divert("realloc", Realloc);
    server.Divert("free", Free);
    server.Divert("HeapAlloc", AllocateInHeap);
    server.Divert("HeapFree", FreeInHeap);
    server.Divert("LocalAlloc", AllocateLocal);
    server.Divert("LocalFree", FreeLocal);
    server.Divert("CoTaskMemAlloc", AllocateTaskMemory);
    server.Divert("CoTaskMemFree", FreeTaskMemory);
    server.Divert("SysAllocString", AllocateString);
    server.Divert("SysAllocStringLen", AllocateStringOfLength);
    server.Divert("SafeArrayCreateVector", CreateVector);
    server.Divert("VariantCopy", CopyVariant);
    server.Divert("CreateStreamOnHGlobal", CreateMemoryStream);
}

void WatchTaskMemory(ImportPatch& module) {
    module.Divert("CoTaskMemAlloc", GrantTaskMemory);
    module.Divert("CoTaskMemRealloc", ResizeTaskMemory);
    module.Divert("CoTaskMemFree", FreeTaskMemory);
}

}  // namespace

AllocationWatch::AllocationWatch() {
    StopRefusing();
    ledger.liveBlocks.clear();
    CheckHResult(CoGetMalloc(MEMCTX_TASK, ledger.taskAllocator.Put()));

    // Freed BSTRs would otherwise wait in a cache, and look alive.
    const wchar_t* automation = L"oleaut32.dll";
    FindExport<void()>(GetModuleHandleW(automation), "SetOaNoCache")();

    WatchTaskMemory(patches_.emplace_back(automation));
    WatchTaskMemory(patches_.emplace_back(nullptr));
    WatchServer(patches_.emplace_back(L"Lumora.dll"));
    WatchServer(patches_.emplace_back(L"LumoraSuite.dll"));
}

size_t AllocationWatch::LiveBlocks() const {
    const std::lock_guard lock(ledger.lock);
    return ledger.liveBlocks.size();
}

void AllocationWatch::Refuse(size_t granted, size_t refused) {
    const std::lock_guard lock(ledger.lock);
    ledger.toGrant = granted;
    ledger.toRefuse = refused;
}

bool AllocationWatch::StopRefusing() {
    const std::lock_guard lock(ledger.lock);
    ledger.toRefuse = 0;
    return std::exchange(ledger.hasRefused, false);
}

}  // namespace lumora::test
