#include "brix_util/tqbstr.h"

#include <cwchar>

namespace lumora {

bool CompareBstr(const wchar_t* a, const wchar_t* b, bool ignoreCase) noexcept {
    if (!a) a = L"";
    if (!b) b = L"";
    return (ignoreCase ? _wcsicmp(a, b) : std::wcscmp(a, b)) == 0;
}

HRESULT CopyBstrOut(const wchar_t* text, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = text ? SysAllocString(text) : nullptr;
    return text && !*out ? E_OUTOFMEMORY : S_OK;
}

}  // namespace lumora
