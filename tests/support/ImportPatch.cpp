#include "tests/support/ImportPatch.h"

#include <cstring>

#include "brix_util/tq_error.h"

namespace lumora::test {
namespace {

void Overwrite(ULONG_PTR* entry, ULONG_PTR value) noexcept {
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    *entry = value;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
}

}  // namespace

ImportPatch::ImportPatch(const wchar_t* moduleName) : module_(GetModuleHandleW(moduleName)) {
    if (!module_) RaiseError(HRESULT_FROM_WIN32(GetLastError()), moduleName);
}

ImportPatch::~ImportPatch() {
    for (const auto& [entry, value] : changed_) Overwrite(entry, value);
}

void ImportPatch::DivertTo(const Import& import, ULONG_PTR replacement) {
    const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(imports); library->Name; ++library) {
        auto* entry = At<ULONG_PTR>(library->FirstThunk);
        for (auto* source = At<ULONG_PTR>(library->OriginalFirstThunk); *source; ++source, ++entry) {
            const bool wanted =
                IMAGE_SNAP_BY_ORDINAL(*source)
                    ? import.library && _stricmp(At<char>(library->Name), import.library) == 0 &&
                          IMAGE_ORDINAL(*source) == import.ordinal
                    : import.name && std::strcmp(At<IMAGE_IMPORT_BY_NAME>(*source)->Name, import.name) == 0;
            if (!wanted) continue;
            changed_.emplace_back(entry, *entry);
            Overwrite(entry, replacement);
        }
    }
}

}  // namespace lumora::test
