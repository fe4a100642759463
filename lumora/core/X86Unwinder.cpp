// On x86 the run time's start-up code announces the DLL's frames to the unwinder, and does two things on the way that
// a DLL in someone else's process cannot afford. Both go through imports, which this file takes the place of. The
// unwinder also sorts the frames when it first searches them, which this file has it do while the DLL loads.

#ifdef __i386__

#include <windows.h>

#include <cstring>

namespace lumora {
namespace {

/// The semaphore of the unwinder's lock, which it never closes. Only a thread that has to wait for the lock uses it.
struct UnwinderSemaphore {
    HANDLE handle = nullptr;

    ~UnwinderSemaphore() { CloseHandle(handle); }
};

constinit UnwinderSemaphore unwinderSemaphore;

/// The unwinder starts before any constructor runs, so the first semaphore is its own.
HANDLE WINAPI CreateRunTimeSemaphore(SECURITY_ATTRIBUTES* security, LONG count, LONG limit, const wchar_t* name) {
    const HANDLE semaphore = CreateSemaphoreExW(security, count, limit, name, 0, SEMAPHORE_ALL_ACCESS);
    if (!unwinderSemaphore.handle) unwinderSemaphore.handle = semaphore;
    return semaphore;
}

/// Hides GCC's shared unwinder. In a host that has it loaded, the frames would go to that one instead of the one that
/// is linked in, and our first exception would end the process.
HMODULE WINAPI FindModuleForRunTime(const char* name) {
    if (name && std::strcmp(name, "libgcc_s_dw2-1.dll") == 0) return nullptr;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
    return module;
}

/// Where the unwinder found a frame's description.
struct UnwindBases {
    void* text;
    void* data;
    void* function;
};

extern "C" const void* _Unwind_Find_FDE(void* address, UnwindBases* bases);

/// The first search sorts the frames into memory that the unwinder keeps until the DLL is unloaded. Left to the first
/// exception, that allocation would happen when the heap may be exhausted, and would look like a leak to a host that
/// counts its blocks.
[[maybe_unused]] const bool framesSorted = [] {
    UnwindBases bases;
    return _Unwind_Find_FDE(reinterpret_cast<void*>(&FindModuleForRunTime), &bases) != nullptr;
}();

}  // namespace

constinit auto* createSemaphoreImport asm("__imp__CreateSemaphoreW@16") = &CreateRunTimeSemaphore;
constinit auto* getModuleHandleImport asm("__imp__GetModuleHandleA@4") = &FindModuleForRunTime;

}  // namespace lumora

#endif
