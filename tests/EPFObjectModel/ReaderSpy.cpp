#include "tests/EPFObjectModel/ReaderSpy.h"

#include "idl/TSLVReader.h"

namespace lumora::test {
namespace {

// The name is used three times over: in the method, in the note and in the pointer to the member
// that does the work. `Read` is left out of the note, so `failing` must be given as "Byte" and not
// "ReadByte".
#define SPIED_READ(Name, Type)                                      \
    STDMETHODIMP Read##Name(Type* value, VARIANT_BOOL* end) final { \
        return Pass(#Name, &Reader::Read##Name, value, end);        \
    }

class SpyingReader : public TestObject<ITSLVReader> {
    using Reader = ITSLVReader;

public:
    // The real reader comes from the class factory that the spy fetched earlier. Creating it by
    // its class id would lead back to the override, and so to another spying reader.
    SpyingReader(ReaderSpy& spy, IClassFactory& standIn) : spy_(spy) {
        CheckHResult(standIn.CreateInstance(nullptr, IID_ITSLVReader, reader_.PutVoid()));
        ++spy_.readersMade;
    }

    STDMETHODIMP AttachStream(IStream* stream) final {
        CHECK(stream);
        stream_ = stream;
        return reader_->AttachStream(stream);
    }
    STDMETHODIMP ReadRecordHeader(USHORT* tag, VARIANT_BOOL* end) final {
        const HRESULT result = reader_->ReadRecordHeader(tag, end);
        tag_ = *tag;
        // Notes belong to one record, so they start empty at each header; the tag is set first,
        // since the operations that follow are filed under it.
        noted_.clear();
        return result;
    }
    // Passed straight on: a question about the length is neither noted nor made to fail.
    STDMETHODIMP GetRemainingLength(ULONG* count) final { return reader_->GetRemainingLength(count); }

    STDMETHODIMP Skip(ULONG count) final { return Pass("Skip", &Reader::Skip, count); }
    STDMETHODIMP ReadEmbeddedHeader(USHORT* tag, ULONG* length) final {
        return Pass("Embedded", &Reader::ReadEmbeddedHeader, tag, length);
    }
    STDMETHODIMP ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* end) final {
        return Pass("Bytes", &Reader::ReadBytes, buffer, count, end);
    }
    STDMETHODIMP ReadStringToStream(ISequentialStream* sink, VARIANT_BOOL* end) final {
        return Pass("String", &Reader::ReadStringToStream, sink, end);
    }
    STDMETHODIMP ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* end) final {
        return Pass("Point", &Reader::ReadPoint, x, y, end);
    }
    STDMETHODIMP ReadSize(LONG* width, LONG* height, VARIANT_BOOL* end) final {
        return Pass("Size", &Reader::ReadSize, width, height, end);
    }
    STDMETHODIMP ReadRect(LONG* top, LONG* bottom, LONG* left, LONG* right, VARIANT_BOOL* end) final {
        return Pass("Rect", &Reader::ReadRect, top, bottom, left, right, end);
    }
    SPIED_READ(Byte, BYTE)
    SPIED_READ(Word, WORD)
    SPIED_READ(DWord, DWORD)
    SPIED_READ(Int8, signed char)
    SPIED_READ(UInt8, BYTE)
    SPIED_READ(Int16, SHORT)
    SPIED_READ(UInt16, USHORT)
    SPIED_READ(Int32, LONG)
    SPIED_READ(UInt32, ULONG)
    SPIED_READ(Enum, LONG)
    SPIED_READ(Measure, LONG)
    SPIED_READ(Double, double)
    SPIED_READ(Date, DATE)
    SPIED_READ(Time, DATE)
    SPIED_READ(DateTime, DATE)

private:
    template <class Operation, class... Arguments>
    HRESULT Pass(const std::string& name, Operation operation, Arguments... arguments) {
        noted_ += noted_.empty() ? name : " " + name;
        // "Word String" gives way to "Word String Skip" but not the other way round, so a short
        // record met later does not hide what a full one showed. Length here is that of the text,
        // not the number of operations.
        std::string& longest = spy_.operations[tag_];
        if (noted_.size() > longest.size()) longest = noted_;
        // The operation is noted before it fails, so the note ends with the one that failed. While
        // `failing` is empty, no name matches it and all calls go through.
        return name == spy_.failing ? STG_E_READFAULT : (*reader_.*operation)(arguments...);
    }

    ReaderSpy& spy_;
    ComPtr<Reader> reader_;
    ComPtr<IStream> stream_;
    WORD tag_ = 0;
    std::string noted_;
};

ComPtr<IClassFactory> StandInClass() {
    ComPtr<IClassFactory> factory;
    CheckHResult(CoGetClassObject(CLSID_TSLVReader, CLSCTX_ALL, nullptr, IID_IClassFactory, factory.PutVoid()));
    return factory;
}

}  // namespace

ReaderSpy::ReaderSpy()
    : standIn_(StandInClass()),
      override_(CLSID_TSLVReader, [this] { return MakeTestObject<SpyingReader>(*this, *standIn_); }) {}

}  // namespace lumora::test
