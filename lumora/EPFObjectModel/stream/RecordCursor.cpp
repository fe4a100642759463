/*
 * Holds the reads that fill several values, put their result into the arena or move the cursor as
 * a whole. A failed call of the reader raises an error that names the record, and so does a field
 * cut off by the record's end, so no half-filled value gets back to the caller. The location
 * passed along is that of the code which asked for the field.
 */
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

#include <algorithm>

#include "lumora/core/EPFArenaSink.h"

namespace lumora {

ULONG RecordCursor::Remaining(Where where) {
    ULONG count = 0;
    Check(reader_.GetRemainingLength(&count), where);
    return count;
}

void RecordCursor::SkipRest(Where where) {
    Check(reader_.Skip(Remaining(where)), where);
}

Point RecordCursor::Point(Where where) {
    // Qualified because inside the class the plain name means this member function. The same goes
    // for Size below.
    lumora::Point point;
    VARIANT_BOOL end = VARIANT_FALSE;
    Check(reader_.ReadPoint(&point.x, &point.y, &end), end, where);
    return point;
}

Size RecordCursor::Size(Where where) {
    lumora::Size size;
    VARIANT_BOOL end = VARIANT_FALSE;
    Check(reader_.ReadSize(&size.width, &size.height, &end), end, where);
    return size;
}

Edges RecordCursor::Rect(Where where) {
    Edges edges;
    VARIANT_BOOL end = VARIANT_FALSE;
    Check(reader_.ReadRect(&edges.top, &edges.bottom, &edges.left, &edges.right, &end), end, where);
    return edges;
}

void RecordCursor::Bytes(std::span<BYTE> buffer, Where where) {
    VARIANT_BOOL end = VARIANT_FALSE;
    Check(reader_.ReadBytes(buffer.data(), ULONG(buffer.size()), &end), end, where);
}

const wchar_t* RecordCursor::String(Where where) {
    const wchar_t* text = nullptr;
    EPFArenaSink sink(arena_, text);
    VARIANT_BOOL end = VARIANT_FALSE;
    Check(reader_.ReadStringToStream(&sink, &end), end, where);
    return text;
}

// A count of 3 takes three DWords, a count of 0 takes none and gives an empty span. If one of them
// fails, the record is refused with the path as the reason, not with the reader's own error.
std::span<const ULONG> RecordCursor::Path(WORD count, Where where) {
    const std::span values = arena_.NewArray<ULONG>(count);
    const auto read = [&] { std::ranges::generate(values, [&] { return DWord(where); }); };
    RefuseOnFailure(L"has a path that cannot be read", read, where);
    return values;
}

// The length is dropped. The cursor's place stays that of the outer record, so later errors still
// name its tag and position.
WORD RecordCursor::EnterEmbedded(Where where) {
    WORD tag = 0;
    ULONG length = 0;
    Check(reader_.ReadEmbeddedHeader(&tag, &length), where);
    return tag;
}

}  // namespace lumora
