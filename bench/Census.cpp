#include "bench/Census.h"

#include <vector>

#include "brix_util/ComPtr.h"
#include "brix_util/Library.h"
#include "brix_util/tq_error.h"

namespace lumora::bench {

// No DLL tells its count of locks, but it tells whether the count is zero. So the locks are dropped one by one
// through a class object until it is, and then taken back.
LONG LiveObjects(const wchar_t* dll, REFCLSID anyClass) {
    const auto canUnloadNow = FindExport<HRESULT()>(GetModuleHandleW(dll), "DllCanUnloadNow");
    if (!canUnloadNow) RaiseError(E_FAIL, L"The DLL is not loaded");
    ComPtr<IClassFactory> classObject;
    CheckHResult(CoGetClassObject(anyClass, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, classObject.PutVoid()));

    LONG locks = 0;
    for (; canUnloadNow() != S_OK; ++locks) CheckHResult(classObject->LockServer(FALSE));
    for (LONG i = 0; i < locks; ++i) CheckHResult(classObject->LockServer(TRUE));
    return locks;
}

size_t HeapBytesInUse() {
    FindExport<void()>(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache")();
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));

    size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

}  // namespace lumora::bench
