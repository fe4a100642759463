#include "persistence/EnumStringMap.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "brix_util/StringTokenizer.h"
#include "brix_util/WideText.h"

namespace lumora {
namespace {

const EnumStringMap::Entry* FindName(const EnumStringMap& table, std::wstring_view name) noexcept {
    const auto* entry = std::ranges::find(table.entries, name, &EnumStringMap::Entry::name);
    return entry != table.entries.end() ? entry : nullptr;
}

}  // namespace

Bstr EnumStringMap::NameFromValue(LONG value) const {
    const Entry* entry = std::ranges::find(entries, value, &Entry::value);
    return Bstr(entry != entries.end() ? entry->name : defaultEntry.name);
}

LONG EnumStringMap::ValueFromName(const wchar_t* name, LONG fallback) const noexcept {
    if (const Entry* entry = FindName(*this, ViewOf(name))) return entry->value;
    return defaultEntry.name ? defaultEntry.value : fallback;
}

Bstr EnumStringMap::NamesFromFlags(LONG flags) const try {
    std::wstring names;
    for (const Entry& entry : entries) {
        if ((entry.value & flags) != entry.value) continue;
        if (!names.empty()) names += L", ";
        names += entry.name;
        flags &= ~entry.value;
        if (flags == 0) break;
    }
    return names.empty() ? Bstr(defaultEntry.name) : Bstr(names);
} catch (const std::bad_alloc&) {
    throw _com_error(E_OUTOFMEMORY);
}

LONG EnumStringMap::FlagsFromNames(const wchar_t* names) const try {
    StringTokenizer tokenizer;
    tokenizer.AddDelimiter(L",");
    tokenizer.SetSource(ViewOf(names));

    std::optional<LONG> flags;
    std::wstring token;
    bool isDelimiter = false;
    while (flags != -1 && tokenizer.NextToken(token, isDelimiter)) {
        if (isDelimiter) continue;
        if (const Entry* entry = FindName(*this, TrimWide(token))) flags = flags.value_or(0) | entry->value;
    }
    return flags.value_or(defaultEntry.name ? defaultEntry.value : 0);
} catch (const std::bad_alloc&) {
    throw _com_error(E_OUTOFMEMORY);
}

}  // namespace lumora
