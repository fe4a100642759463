#pragma once

#include <span>

#include "idl/TSLVReader.h"
#include "lumora/EPFObjectModel/stream/Geometry.h"
#include "lumora/EPFObjectModel/stream/RecordPlace.h"
#include "lumora/core/EPFArena.h"

namespace lumora {

/// Reads the fields of one record. A field that the record does not hold refuses the record, so what returns is
/// always a value. Reads of the same width stay apart because the suite's reader may encode them differently.
/// A record's constructor is its format; where that drops a value, the model has no use for it.
class RecordCursor {
    using Where = std::source_location;

public:
    RecordCursor(ITSLVReader& reader, EPFArena& arena, RecordPlace place) noexcept
        : reader_(reader), arena_(arena), place_(place) {}

    WORD Tag() const noexcept { return place_.tag; }
    RecordPlace Place() const noexcept { return place_; }
    EPFArena& Arena() const noexcept { return arena_; }

    /// The reason goes on from "record 7 (tag 48) ".
    [[noreturn]] void Refuse(const wchar_t* reason, Where where = Where::current()) const {
        place_.Refuse(reason, where);
    }

    /// The earlier record that this one names by its index. Refuses this one when there is none.
    template <class Records>
    auto& Resolve(Records& records, size_t index, const wchar_t* reason, Where where = Where::current()) const {
        if (index >= records.size()) Refuse(reason, where);
        return records[index];
    }

    /// Runs a step of the read. Where that fails, the record is refused: E_FAIL, whatever the failure was.
    template <class Step>
    auto RefuseOnFailure(const wchar_t* reason, Step step, Where where = Where::current()) const try {
        return step();
    } catch (const _com_error&) {
        Refuse(reason, where);
    }

    ULONG Remaining(Where where = Where::current());
    /// Newer engines add fields at the end of a record.
    bool HasMore(Where where = Where::current()) { return Remaining(where) > 0; }
    void SkipRest(Where where = Where::current());

    BYTE Byte(Where where = Where::current()) { return Read(&ITSLVReader::ReadByte, where); }
    WORD Word(Where where = Where::current()) { return Read(&ITSLVReader::ReadWord, where); }
    DWORD DWord(Where where = Where::current()) { return Read(&ITSLVReader::ReadDWord, where); }
    signed char Int8(Where where = Where::current()) { return Read(&ITSLVReader::ReadInt8, where); }
    BYTE UInt8(Where where = Where::current()) { return Read(&ITSLVReader::ReadUInt8, where); }
    SHORT Int16(Where where = Where::current()) { return Read(&ITSLVReader::ReadInt16, where); }
    USHORT UInt16(Where where = Where::current()) { return Read(&ITSLVReader::ReadUInt16, where); }
    LONG Int32(Where where = Where::current()) { return Read(&ITSLVReader::ReadInt32, where); }
    ULONG UInt32(Where where = Where::current()) { return Read(&ITSLVReader::ReadUInt32, where); }
    LONG Measure(Where where = Where::current()) { return Read(&ITSLVReader::ReadMeasure, where); }
    double Double(Where where = Where::current()) { return Read(&ITSLVReader::ReadDouble, where); }
    DATE Date(Where where = Where::current()) { return Read(&ITSLVReader::ReadDate, where); }
    DATE Time(Where where = Where::current()) { return Read(&ITSLVReader::ReadTime, where); }
    DATE DateTime(Where where = Where::current()) { return Read(&ITSLVReader::ReadDateTime, where); }

    /// Any number passes, also one that the enumeration does not name.
    template <class Enumeration = LONG>
    Enumeration Enum(Where where = Where::current()) {
        return Enumeration(Read(&ITSLVReader::ReadEnum, where));
    }

    lumora::Point Point(Where where = Where::current());
    lumora::Size Size(Where where = Where::current());
    Edges Rect(Where where = Where::current());
    Bounds PointAndSize(Where where = Where::current()) { return {Point(where), Size(where)}; }
    void Bytes(std::span<BYTE> buffer, Where where = Where::current());

    /// A text in the arena, or null for an absent one.
    const wchar_t* String(Where where = Where::current());
    /// Also null at the end of the record.
    const wchar_t* OptionalString(Where where = Where::current()) { return HasMore(where) ? String(where) : nullptr; }

    /// A group's path of so many indexes, in the arena.
    std::span<const ULONG> Path(WORD count, Where where = Where::current());

    /// Gives the tag of the record embedded here. From now on the cursor reads that record.
    WORD EnterEmbedded(Where where = Where::current());

private:
    template <class T>
    T Read(HRESULT (STDMETHODCALLTYPE ITSLVReader::*read)(T*, VARIANT_BOOL*), Where where) {
        T value{};
        VARIANT_BOOL end = VARIANT_FALSE;
        Check((reader_.*read)(&value, &end), end, where);
        return value;
    }

    void Check(HRESULT result, Where where) const {
        if (FAILED(result)) place_.Unreadable(result, where);
    }

    /// Takes the flag by reference, since the call in the first argument sets it.
    void Check(HRESULT result, const VARIANT_BOOL& end, Where where) const {
        Check(result, where);
        if (end) Refuse(L"is cut short", where);
    }

    ITSLVReader& reader_;
    EPFArena& arena_;
    RecordPlace place_;
};

}  // namespace lumora
