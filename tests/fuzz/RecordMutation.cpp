#include "tests/fuzz/RecordMutation.h"

#include <algorithm>
#include <cstring>

namespace lumora::test::fuzz {
namespace {

constexpr size_t kHeaderSize = sizeof(WORD) + sizeof(DWORD);

/// Values that lie on the edges of what a reader checks.
constexpr DWORD kEdges[] = {0,      1,      2,      3,       0x7F,       0x80,       0xFF,       0x7FFF,
                            0x8000, 0xFFFE, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

template <class T>
void Store(Bytes& bytes, size_t at, T value) {
    if (at + sizeof value <= bytes.size()) std::memcpy(bytes.data() + at, &value, sizeof value);
}

DWORD EdgeOr(Random& random, DWORD near) {
    if (random.OneIn(2)) return kEdges[random.Below(std::size(kEdges))];
    return near + DWORD(random.Below(7)) - 3;
}

/// A 16-bit index into the records of a class, a 32-bit count of a string or an array, or a changed value.
void ChangeValue(RawRecord& record, Random& random, size_t recordCount) {
    if (record.values.empty()) return;
    const size_t at = random.Below(record.values.size());
    switch (random.Below(4)) {
        case 0: Store(record.values, at, WORD(random.OneIn(4) ? 0xFFFF : random.Below(8))); break;
        case 1: Store(record.values, at, WORD(EdgeOr(random, DWORD(recordCount)))); break;
        case 2: Store(record.values, at, EdgeOr(random, DWORD(record.values.size() - at))); break;
        default: Store(record.values, at, DWORD(random.Next())); break;
    }
}

void ChangeLength(RawRecord& record, Random& random) {
    switch (random.Below(3)) {
        case 0: record.claimedLength = EdgeOr(random, DWORD(record.values.size())); break;
        case 1: record.values.resize(random.Below(record.values.size() + 1)); break;
        default:
            for (size_t extra = 1 + random.Below(8); extra > 0; --extra) record.values.push_back(BYTE(random.Next()));
    }
}

}  // namespace

std::vector<RawRecord> Split(std::span<const BYTE> data) {
    std::vector<RawRecord> records;
    while (data.size() >= kHeaderSize) {
        WORD tag;
        DWORD length;
        std::memcpy(&tag, data.data(), sizeof tag);
        std::memcpy(&length, data.data() + sizeof tag, sizeof length);
        data = data.subspan(kHeaderSize);
        if (length > data.size()) break;
        records.push_back({tag, Bytes(data.begin(), data.begin() + length)});
        data = data.subspan(length);
    }
    return records;
}

Bytes Join(const std::vector<RawRecord>& records) {
    Bytes data;
    for (const RawRecord& record : records) {
        const size_t at = data.size();
        data.resize(at + kHeaderSize);
        Store(data, at, record.tag);
        Store(data, at + sizeof(WORD), record.claimedLength.value_or(DWORD(record.values.size())));
        data.insert(data.end(), record.values.begin(), record.values.end());
    }
    return data;
}

void MutateRecords(std::vector<RawRecord>& records, Random& random) {
    if (records.empty()) return;
    const size_t count = records.size(), at = random.Below(count), other = random.Below(count);
    switch (random.Below(8)) {
        case 0: records.erase(records.begin() + long(at)); break;
        case 1: records.insert(records.begin() + long(other), records[at]); break;
        case 2: std::swap(records[at], records[other]); break;
        case 3: {
            RawRecord moved = std::move(records[at]);
            records.erase(records.begin() + long(at));
            records.insert(records.begin() + long(random.Below(records.size() + 1)), std::move(moved));
            break;
        }
        case 4: records[at].tag = random.OneIn(4) ? WORD(random.Next()) : records[other].tag; break;
        case 5: ChangeLength(records[at], random); break;
        default: ChangeValue(records[at], random, count); break;
    }
}

void MutateBytes(Bytes& data, Random& random) {
    const size_t at = random.Below(data.size() + 1);
    switch (random.Below(5)) {
        case 0:
            if (at < data.size()) data[at] ^= BYTE(1u << random.Below(8));
            break;
        case 1:
            if (at < data.size()) data[at] = BYTE(random.Next());
            break;
        case 2: data.insert(data.begin() + long(at), 1 + random.Below(4), BYTE(random.Next())); break;
        case 3:
            data.erase(data.begin() + long(at), data.begin() + long(std::min(data.size(), at + 1 + random.Below(8))));
            break;
        default: Store(data, at, kEdges[random.Below(std::size(kEdges))]); break;
    }
}

Bytes Mutated(std::span<const BYTE> data, Random& random) {
    std::vector<RawRecord> records = Split(data);
    for (size_t changes = random.Below(4); changes > 0; --changes) MutateRecords(records, random);
    Bytes bytes = Join(records);
    if (random.OneIn(2)) {
        for (size_t changes = 1 + random.Below(3); changes > 0; --changes) MutateBytes(bytes, random);
    } else if (bytes == Bytes(data.begin(), data.end())) {
        MutateRecords(records, random);
        bytes = Join(records);
    }
    return bytes;
}

}  // namespace lumora::test::fuzz
