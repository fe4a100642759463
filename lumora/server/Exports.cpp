#include "brix_util/ThisModule.h"
#include "brix_util/tq_error.h"
#include "idl/LumoraLib.h"
#include "lumora/core/Registration.h"
#include "lumora/server/LumoraModule.h"

namespace lumora {
namespace {

LumoraModule lumoraModule;

void RegisterTypeLibrary() {
    CheckHResult(RegisterTypeLib(TheModule().TypeLibrary().Get(), ModulePath(ThisModule()).data(), nullptr));
}

void UnregisterTypeLibrary() {
    const SYSKIND platform = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
    // Removing what is not there is a failure to the system, but success to whoever uninstalls twice.
    RegisterTypeLibrary();
    CheckHResult(UnRegisterTypeLib(LIBID_LUMORALib, 12, 0, LOCALE_NEUTRAL, platform));
}

}  // namespace

ComModule& TheModule() noexcept {
    return lumoraModule;
}

}  // namespace lumora

using namespace lumora;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) lumoraModule.Attach(instance);
    return TRUE;
}

STDAPI DllRegisterServer() {
    return Guarded(
        [] {
            for (const ClassObject& entry : TheModule().ObjectMap()) UpdateRegistry(entry, true);
            RegisterTypeLibrary();
        },
        E_OUTOFMEMORY);
}

STDAPI DllUnregisterServer() {
    return Guarded(
        [] {
            for (const ClassObject& entry : TheModule().ObjectMap()) UpdateRegistry(entry, false);
            UnregisterTypeLibrary();
        },
        E_OUTOFMEMORY);
}
