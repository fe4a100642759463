// LumoraSuite.dll stands in for those of the suite's COM classes that are not installed.

#include "brix_util/ThisModule.h"
#include "idl/SuiteLib.h"
#include "lumora/core/ComModule.h"
#include "lumora/core/Registration.h"
#include "suite/classes/ByteArray.h"
#include "suite/classes/ExtendedErrorInfo.h"
#include "suite/classes/FieldFormat.h"
#include "suite/classes/ReportPartBookmark.h"
#include "suite/classes/ReportPartID.h"
#include "suite/classes/StringCollection.h"
#include "suite/classes/TSLVReader.h"

namespace lumora {
namespace {

constexpr UINT kScript = 101;

constinit ClassObject objectMap[] = {
    LUMORA_CLASS_OBJECT(ByteArray, kScript),    LUMORA_CLASS_OBJECT(ExtendedErrorInfo, kScript),
    LUMORA_CLASS_OBJECT(FieldFormat, kScript),  LUMORA_CLASS_OBJECT(ReportPartBookmark, kScript),
    LUMORA_CLASS_OBJECT(ReportPartID, kScript), LUMORA_CLASS_OBJECT(StringCollection, kScript),
    LUMORA_CLASS_OBJECT(TSLVReader, kScript),
};

ComModule suiteModule(objectMap);

/// The file that the registry names as a class's server; empty when it names none.
std::wstring ServerOf(const ClassObject& entry) {
    for (const wchar_t* kind : {L"\\InprocServer32", L"\\LocalServer32"}) {
        const std::wstring key = L"CLSID\\" + RegistryText(entry.clsid) + kind;
        std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
        DWORD size = DWORD(path.size() * sizeof(wchar_t));
        const LSTATUS status =
            RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path.data(), &size);
        if (status == ERROR_SUCCESS) return path.c_str();
        if (status != ERROR_FILE_NOT_FOUND) RaiseError(HRESULT_FROM_WIN32(status));
    }
    return {};
}

const wchar_t* FileNameOf(const std::wstring& path) noexcept {
    return path.c_str() + (path.find_last_of(L"\\/") + 1);
}

/// Takes the classes that are free or held by a copy of this DLL in another folder.
void RegisterFreeClasses() {
    const std::wstring self = ModulePath(ThisModule());
    for (const ClassObject& entry : objectMap) {
        const std::wstring server = ServerOf(entry);
        if (server.empty() || CompareBstr(FileNameOf(server), FileNameOf(self), true)) UpdateRegistry(entry, true);
    }
}

void UnregisterOwnClasses() {
    const std::wstring self = ModulePath(ThisModule());
    for (const ClassObject& entry : objectMap) {
        if (CompareBstr(ServerOf(entry).c_str(), self.c_str(), true)) UpdateRegistry(entry, false);
    }
}

}  // namespace

ComModule& TheModule() noexcept {
    return suiteModule;
}

}  // namespace lumora

using namespace lumora;

STDAPI DllRegisterServer() {
    return Guarded(RegisterFreeClasses, E_OUTOFMEMORY);
}

STDAPI DllUnregisterServer() {
    return Guarded(UnregisterOwnClasses, E_OUTOFMEMORY);
}
