#pragma once

#include <windows.h>

#include <source_location>

namespace lumora {

/// Where a record stands in the data, for the message that refuses it.
struct RecordPlace {
    /// 0 where the reader could not read it, since tag 0 ends the run of records.
    WORD tag = 0;
    /// Counted from 1.
    ULONG position = 0;

    /// Raises E_FAIL as "system text - record 7 (tag 48) reason", or "system text - record 7 reason" without a tag.
    [[noreturn, gnu::cold]] void Refuse(const wchar_t* reason,
                                        std::source_location where = std::source_location::current()) const;

    /// The same with another result.
    [[noreturn, gnu::cold]] void Refuse(HRESULT result, const wchar_t* reason,
                                        std::source_location where = std::source_location::current()) const;

    /// The same for a failed call of the reader, whose error becomes the cause.
    [[noreturn, gnu::cold]] void Unreadable(HRESULT result, std::source_location where) const;
};

}  // namespace lumora
