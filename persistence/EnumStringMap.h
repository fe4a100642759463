#pragma once

#include <initializer_list>

#include "brix_util/Bstr.h"

namespace lumora {

/// The names under which an enumeration's values are saved. Tables are constants, so any thread may use them.
struct EnumStringMap {
    struct Entry {
        LONG value;
        const wchar_t* name;
    };

    /// In ascending order of their values; no value and no name occurs twice.
    std::initializer_list<Entry> entries;
    /// Stands in for a value or name that is not in the table, if it has a name itself.
    Entry defaultEntry{-1, nullptr};

    /// The value's name, else the default name. Null when there is neither.
    Bstr NameFromValue(LONG value) const;

    /// The value of exactly this name, else the default value, else the fallback.
    LONG ValueFromName(const wchar_t* name, LONG fallback) const noexcept;

    /// The names of the entries that make up the flags, joined by ", "; the default name when there are none.
    Bstr NamesFromFlags(LONG flags) const;

    /// The flags of the known names in a list separated by ","; the default value, or 0, when none is known.
    LONG FlagsFromNames(const wchar_t* names) const;
};

}  // namespace lumora
