#include "brix_util/ThisModule.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace lumora {

HMODULE ThisModule() noexcept {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModulePath(HMODULE module) {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), capacity));
        if (path.size() < capacity) return path;
    }
}

}  // namespace lumora
