#include "idl/TSLVReader.h"
#include "tests/support/Bytes.h"
#include "tests/support/Objects.h"
#include "tests/support/RecordWriter.h"

namespace lumora::test {
namespace {

using namespace std::string_literals;

ComPtr<ITSLVReader> ReaderOf(std::span<const BYTE> bytes, LONGLONG start = 0) {
    const auto stream = NewMemoryStream(std::string(bytes.begin(), bytes.end()));
    CheckHResult(stream->Seek({.QuadPart = start}, STREAM_SEEK_SET, nullptr));
    const auto reader = Create<ITSLVReader>(CLSID_TSLVReader);
    CheckHResult(reader->AttachStream(stream.Get()));
    return reader;
}

/// Nothing when the end flag is set.
template <class T>
std::optional<T> Next(const ComPtr<ITSLVReader>& reader,
                      HRESULT (STDMETHODCALLTYPE ITSLVReader::*read)(T*, VARIANT_BOOL*)) {
    T value{};
    VARIANT_BOOL end = 1;
    CheckHResult((*reader.*read)(&value, &end));
    return end ? std::nullopt : std::optional(value);
}

std::optional<USHORT> NextTag(const ComPtr<ITSLVReader>& reader) {
    return Next(reader, &ITSLVReader::ReadRecordHeader);
}

/// The bytes that the reader writes for its next string.
std::optional<std::string> NextString(const ComPtr<ITSLVReader>& reader) {
    const auto sink = NewMemoryStream();
    VARIANT_BOOL end = 1;
    CheckHResult(reader->ReadStringToStream(sink.Get(), &end));
    return end ? std::nullopt : std::optional(ContentsOf(sink));
}

TEST_CASE("the reader takes little-endian values from the stream's position") {
    const BYTE data[] = {0xEE, 0x01, 0x02, 33, 0,    0,    0,    0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                         0,    0,    0,    0,  0,    0,    0xF8, 0x3F, 1,    0,    0,    0,    'A',  0,
                         0,    0,    0,    0,  0xFF, 0xFF, 0xFF, 0xFF, 1,    2,    3,    4};
    const auto reader = ReaderOf(data, 1);
    CHECK(NextTag(reader) == 0x0201);
    CHECK(Next(reader, &ITSLVReader::ReadInt8) == -1);
    CHECK(Next(reader, &ITSLVReader::ReadWord) == 0x1234);
    CHECK(Next(reader, &ITSLVReader::ReadMeasure) == -2);
    CHECK(Next(reader, &ITSLVReader::ReadDate) == 1.5);
    CHECK(NextString(reader) == "A\0\0\0"s);
    CHECK(NextString(reader) == "\0\0"s);
    CHECK(NextString(reader) == "");
    CHECK_EQ(CALL(reader, GetRemainingLength), 4);
    CHECK(!NextTag(reader));
}

TEST_CASE("a value never reaches beyond its record") {
    const auto reader =
        ReaderOf(RecordWriter().Record(1, RecordWriter().DWord(0x80000001).Word(7)).Record(2).Record(3).Bytes());
    REQUIRE(NextTag(reader) == 1);
    CHECK(!NextString(reader));
    CHECK(!Next(reader, &ITSLVReader::ReadDouble));
    BYTE buffer[7];
    VARIANT_BOOL end = VARIANT_FALSE;
    CHECK_OK(reader->ReadBytes(buffer, sizeof buffer, &end));
    CHECK(end);
    CHECK_HR(reader->Skip(7), E_FAIL);
    CHECK_OK(reader->Skip(4));
    CHECK(Next(reader, &ITSLVReader::ReadWord) == 7);
    CHECK(!Next(reader, &ITSLVReader::ReadByte));
    CHECK(NextTag(reader) == 2);
    CHECK_HR(reader->AttachStream(nullptr), E_POINTER);
}

TEST_CASE("an embedded record narrows what remains, and the next header passes over both") {
    const auto reader = ReaderOf(RecordWriter()
                                     .Record(1, RecordWriter().Record(107, RecordWriter().Word(5)).DWord(9))
                                     .Record(2, RecordWriter().Word(107).DWord(3).Word(5))
                                     .Record(3)
                                     .Bytes());
    USHORT tag = 0;
    ULONG length = 0;
    REQUIRE(NextTag(reader) == 1);
    CHECK_OK(reader->ReadEmbeddedHeader(&tag, &length));
    CHECK_EQ(tag, 107);
    CHECK_EQ(length, 2);
    CHECK(!Next(reader, &ITSLVReader::ReadDWord));
    REQUIRE(NextTag(reader) == 2);
    CHECK_HR(reader->ReadEmbeddedHeader(&tag, &length), E_FAIL);
    CHECK(NextTag(reader) == 3);
}

TEST_CASE("a header that is cut, or promises more than there is, fails") {
    for (const RecordWriter& data : {RecordWriter().Byte(1), RecordWriter().Record(1).Cut(1),
                                     RecordWriter().Word(1).DWord(2).Byte(0), RecordWriter().Word(1).DWord(~0u)}) {
        CHECK_HR(Raised([&] { NextTag(ReaderOf(data.Bytes())); }), E_FAIL);
    }
}

}  // namespace
}  // namespace lumora::test
