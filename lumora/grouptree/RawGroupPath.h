#pragma once

#include <windows.h>

#include <algorithm>
#include <span>

namespace lumora {

/// A row of 0-based child indexes from the root down.
using PathIndexes = std::span<const ULONG>;

/// The numeric path that a group borrows, and its level. The level is meant to be the path's length, but a host can
/// set it alone, so it never says how much may be read.
struct RawGroupPath {
    ULONG level = 0;
    PathIndexes indexes{};

    static RawGroupPath Borrowing(ULONG count, const ULONG* indexes) noexcept {
        return {count, {indexes, indexes ? count : 0}};
    }

    /// A level that exceeds its indexes equals nothing.
    bool Matches(const RawGroupPath& other) const noexcept {
        return level == other.level && level <= indexes.size() && level <= other.indexes.size() &&
               std::ranges::equal(indexes.first(level), other.indexes.first(level));
    }
};

}  // namespace lumora
