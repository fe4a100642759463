#pragma once

#include <optional>
#include <span>
#include <vector>

#include <windows.h>

#include "tests/fuzz/Random.h"

namespace lumora::test::fuzz {

using Bytes = std::vector<BYTE>;

/// One record of EPF or ETF data, with the length that its header claims when that is not the true one.
struct RawRecord {
    WORD tag;
    Bytes values;
    std::optional<DWORD> claimedLength{};
};

/// The records of valid data; a cut record at the end is left out.
std::vector<RawRecord> Split(std::span<const BYTE> data);
Bytes Join(const std::vector<RawRecord>& records);

/// Drops, repeats, moves, swaps or retags whole records, or changes an index, a count or a length in one.
void MutateRecords(std::vector<RawRecord>& records, Random& random);

/// Flips, sets, inserts or deletes bytes anywhere.
void MutateBytes(Bytes& data, Random& random);

/// Valid data, changed a few times in either way.
Bytes Mutated(std::span<const BYTE> data, Random& random);

}  // namespace lumora::test::fuzz
