#include <algorithm>
#include <cstdint>
#include <span>

#include "brix_util/LocaleLibrary.h"

namespace lumora {
namespace {

// Modules lie on 64 KB boundaries and addresses have at most 48 bits, so a handle can be the module's address without
// its zeros. The library thus keeps no state: nothing to lock, and nothing to pile up as clients come and go.
constexpr int kAlignmentBits = 16;

constexpr UINT kStringsPerBlock = 16;

using Text = std::span<const wchar_t>;

HMODULE ModuleOf(LocaleStrings strings) noexcept {
    return reinterpret_cast<HMODULE>(uintptr_t{strings} << kAlignmentBits);
}

bool IsLoaded(HMODULE module) noexcept {
    HMODULE found = nullptr;
    return module &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<const wchar_t*>(module), &found) &&
           found == module;
}

const wchar_t* BlockName(UINT id) noexcept {
    return MAKEINTRESOURCEW(id / kStringsPerBlock + 1);
}

/// A block of a string table holds sixteen strings, each behind its length. A missing one is empty.
Text FindString(HMODULE module, UINT id, LANGID language) noexcept {
    const HRSRC resource = FindResourceExW(module, RT_STRING, BlockName(id), language);
    const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!data) return {};
    Text block(static_cast<const wchar_t*>(data), SizeofResource(module, resource) / sizeof(wchar_t));
    for (UINT index = 0; !block.empty() && block[0] < block.size(); ++index) {
        if (index == id % kStringsPerBlock) return block.subspan(1, block[0]);
        block = block.subspan(1 + block[0]);
    }
    return {};
}

struct Search {
    UINT id;
    Text found;
};

BOOL CALLBACK TryLanguage(HMODULE module, const wchar_t*, const wchar_t*, LANGID language, LONG_PTR context) noexcept {
    Search& search = *reinterpret_cast<Search*>(context);
    search.found = FindString(module, search.id, language);
    return search.found.empty();
}

Text FindStringInAnyLanguage(HMODULE module, UINT id) noexcept {
    Search search{id, {}};
    EnumResourceLanguagesW(module, RT_STRING, BlockName(id), TryLanguage, reinterpret_cast<LONG_PTR>(&search));
    return search.found;
}

}  // namespace

LocaleStrings OpenLocaleStrings(HMODULE module, DWORD, DWORD, DWORD) noexcept {
    const auto strings = LocaleStrings(reinterpret_cast<uintptr_t>(module) >> kAlignmentBits);
    return ModuleOf(strings) == module ? strings : 0;
}

int LoadLocaleString(LocaleStrings strings, LANGID language, UINT id, wchar_t* buffer, int capacity) noexcept {
    if (!buffer || capacity < 0) return 0;
    Text text;
    if (const HMODULE module = ModuleOf(strings); id <= MAXWORD && IsLoaded(module)) {
        text = FindString(module, id, language);
        if (text.empty()) text = FindStringInAnyLanguage(module, id);
    }
    const int length = std::min(int(text.size()), capacity);
    *std::copy_n(text.data(), length, buffer) = L'\0';
    return length;
}

}  // namespace lumora
