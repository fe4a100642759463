#pragma once

// Writes the encoding of docs/record-encoding.md. Programs other than the tests use it too, so it checks nothing.

#include <algorithm>
#include <iterator>
#include <vector>

#include "brix_util/SafeBytes.h"
#include "brix_util/Variant.h"

namespace lumora::test {

/// A run of values and records: the inside of one record, or all of the data.
/// `RecordWriter().Record(400, RecordWriter().Word(2).DWord(0xFF).DWord(1)).Record(0)`
class RecordWriter {
public:
    RecordWriter& Byte(BYTE value) { return Value(value); }
    RecordWriter& Word(WORD value) { return Value(value); }
    RecordWriter& DWord(DWORD value) { return Value(value); }
    RecordWriter& Double(double value) { return Value(value); }

    /// A point or a size.
    RecordWriter& Pair(LONG first, LONG second) { return DWord(first).DWord(second); }

    /// Null is an absent string.
    RecordWriter& String(const wchar_t* text) {
        if (!text) return DWord(0xFFFFFFFF);
        const std::wstring_view units = text;
        return DWord(DWORD(units.size())).Raw(units.data(), units.size() * sizeof(wchar_t));
    }

    RecordWriter& Raw(const void* bytes, size_t count) {
        std::copy_n(static_cast<const BYTE*>(bytes), count, std::back_inserter(bytes_));
        return *this;
    }
    RecordWriter& Append(const RecordWriter& more) { return Raw(more.bytes_.data(), more.bytes_.size()); }

    RecordWriter& Record(WORD tag) { return Word(tag).DWord(0); }
    RecordWriter& Record(WORD tag, const RecordWriter& values) {
        return Word(tag).DWord(DWORD(values.bytes_.size())).Append(values);
    }

    /// Drops the last bytes.
    RecordWriter& Cut(size_t count) {
        bytes_.resize(bytes_.size() - count);
        return *this;
    }

    std::span<const BYTE> Bytes() const noexcept { return bytes_; }

    /// The bytes as a factory takes them.
    Variant AsVariant() const {
        Variant data;
        data.parray = MakeByteVector(bytes_).release();
        data.vt = VT_ARRAY | VT_UI1;
        return data;
    }

private:
    template <class T>
    RecordWriter& Value(T value) {
        return Raw(&value, sizeof value);
    }

    std::vector<BYTE> bytes_;
};

}  // namespace lumora::test
