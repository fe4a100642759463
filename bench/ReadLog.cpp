/*
 * Records the calls that a piece of code makes on the suite's reader, so that they can be made
 * again without that code. `ReadLog::Of` registers a `RecorderFactory` under the reader's class
 * for as long as the code runs; it wraps each new reader in a `RecordingReader`, which notes a
 * call as a step and then forwards it. `Replay` attaches a stream to a plain reader and runs the
 * steps in order. Byte counts are kept as they were recorded, so a replay needs a stream with the
 * same data as the recording.
 */
#include "bench/ReadLog.h"

#include "brix_util/tq_error.h"
#include "idl/SuiteLib.h"
#include "tests/support/TestObject.h"

namespace lumora::bench {

/// Where a replay puts what it reads.
struct ReadLog::Scratch {
    /// Keeps each text that the reader writes, as the factory's arena does, and starts again at each replay.
    class Sink : public test::TestObject<ISequentialStream> {
    public:
        STDMETHODIMP Read(void*, ULONG, ULONG*) final { return E_NOTIMPL; }
        STDMETHODIMP Write(const void* bytes, ULONG count, ULONG* written) final {
            const auto* first = static_cast<const BYTE*>(bytes);
            texts.insert(texts.end(), first, first + count);
            if (written) *written = count;
            return S_OK;
        }

        // Texts lie end to end here. Clearing the vector keeps its capacity, so a repeated replay
        // of the same steps need not grow it again.
        std::vector<BYTE> texts;
    };

    ComPtr<Sink> sink = test::MakeTestObject<Sink>();
    // Takes the place of the caller's buffer in `ReadBytes`; each step sizes it to its own count
    // and overwrites what was there.
    std::vector<BYTE> bytes;
};

/// Forwards every call to the suite's reader, and notes it in the log as a step that makes the same call again.
class RecordingReader : public test::TestObject<ITSLVReader> {
    using Scratch = ReadLog::Scratch;

public:
    RecordingReader(ComPtr<ITSLVReader> reader, ReadLog& log) : reader_(std::move(reader)), log_(log) {}

    // The step reads into locals of its own, here and in the methods below, because the caller's
    // pointers are no longer valid when it is replayed. It is noted before the call is forwarded,
    // so a call that fails is in the log as well.
    STDMETHODIMP GetRemainingLength(ULONG* count) final {
        Note([](ITSLVReader& reader, Scratch&) {
            ULONG count;
            reader.GetRemainingLength(&count);
        });
        return reader_->GetRemainingLength(count);
    }
    STDMETHODIMP ReadRecordHeader(USHORT* tag, VARIANT_BOOL* end) final {
        Note([](ITSLVReader& reader, Scratch&) {
            USHORT tag;
            VARIANT_BOOL end;
            reader.ReadRecordHeader(&tag, &end);
        });
        return reader_->ReadRecordHeader(tag, end);
    }
    STDMETHODIMP Skip(ULONG count) final {
        // The count is an input, so it is captured by value: a recorded `Skip(12)` skips 12 again
        // and leaves the stream where the next step expects it.
        Note([count](ITSLVReader& reader, Scratch&) { reader.Skip(count); });
        return reader_->Skip(count);
    }
    STDMETHODIMP ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* end) final {
        Note([count](ITSLVReader& reader, Scratch& scratch) {
            VARIANT_BOOL end;
            scratch.bytes.resize(count);
            reader.ReadBytes(scratch.bytes.data(), count, &end);
        });
        return reader_->ReadBytes(buffer, count, end);
    }
    STDMETHODIMP ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* end) final {
        Note([](ITSLVReader& reader, Scratch&) {
            LONG x, y;
            VARIANT_BOOL end;
            reader.ReadPoint(&x, &y, &end);
        });
        return reader_->ReadPoint(x, y, end);
    }
    STDMETHODIMP ReadSize(LONG* width, LONG* height, VARIANT_BOOL* end) final {
        Note([](ITSLVReader& reader, Scratch&) {
            LONG width, height;
            VARIANT_BOOL end;
            reader.ReadSize(&width, &height, &end);
        });
        return reader_->ReadSize(width, height, end);
    }
    STDMETHODIMP ReadRect(LONG* top, LONG* bottom, LONG* left, LONG* right, VARIANT_BOOL* end) final {
        Note([](ITSLVReader& reader, Scratch&) {
            LONG top, bottom, left, right;
            VARIANT_BOOL end;
            reader.ReadRect(&top, &bottom, &left, &right, &end);
        });
        return reader_->ReadRect(top, bottom, left, right, end);
    }
    STDMETHODIMP ReadEmbeddedHeader(USHORT* tag, ULONG* length) final {
        Note([](ITSLVReader& reader, Scratch&) {
            USHORT tag;
            ULONG length;
            reader.ReadEmbeddedHeader(&tag, &length);
        });
        return reader_->ReadEmbeddedHeader(tag, length);
    }
    // While recording, the text goes to the caller's sink. The step cannot keep that sink, so a
    // replay writes to the one in the scratch.
    STDMETHODIMP ReadStringToStream(ISequentialStream* sink, VARIANT_BOOL* end) final {
        Note([](ITSLVReader& reader, Scratch& scratch) {
            VARIANT_BOOL end;
            reader.ReadStringToStream(scratch.sink.Get(), &end);
        });
        return reader_->ReadStringToStream(sink, end);
    }
    // Not noted, since `Replay` attaches a stream of its own before the first step.
    STDMETHODIMP AttachStream(IStream* stream) final { return reader_->AttachStream(stream); }

    // This method and those below it differ just in the type of the value, so each passes the
    // matching member of the interface to `Typed`, which notes and forwards the call.
    STDMETHODIMP ReadDateTime(DATE* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadDateTime, value, end);
    }
    STDMETHODIMP ReadTime(DATE* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadTime, value, end); }
    STDMETHODIMP ReadMeasure(LONG* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadMeasure, value, end);
    }
    STDMETHODIMP ReadEnum(LONG* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadEnum, value, end); }
    STDMETHODIMP ReadDouble(double* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadDouble, value, end);
    }
    STDMETHODIMP ReadByte(BYTE* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadByte, value, end); }
    STDMETHODIMP ReadInt32(LONG* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadInt32, value, end); }
    STDMETHODIMP ReadUInt32(ULONG* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadUInt32, value, end);
    }
    STDMETHODIMP ReadInt16(SHORT* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadInt16, value, end); }
    STDMETHODIMP ReadUInt16(USHORT* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadUInt16, value, end);
    }
    STDMETHODIMP ReadDate(DATE* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadDate, value, end); }
    STDMETHODIMP ReadUInt8(BYTE* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadUInt8, value, end); }
    STDMETHODIMP ReadInt8(signed char* value, VARIANT_BOOL* end) final {
        return Typed(&ITSLVReader::ReadInt8, value, end);
    }
    STDMETHODIMP ReadWord(WORD* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadWord, value, end); }
    STDMETHODIMP ReadDWord(DWORD* value, VARIANT_BOOL* end) final { return Typed(&ITSLVReader::ReadDWord, value, end); }

private:
    void Note(ReadLog::Step step) { log_.steps_.push_back(std::move(step)); }

    // The step keeps the pointer to the member and not the reader, so a replay can call the same
    // method on whichever reader it is given. `T` is deduced from both the member and `value`, so
    // a mismatch between the two does not compile.
    template <class T>
    HRESULT Typed(HRESULT (STDMETHODCALLTYPE ITSLVReader::*read)(T*, VARIANT_BOOL*), T* value, VARIANT_BOOL* end) {
        Note([read](ITSLVReader& reader, Scratch&) {
            T value;
            VARIANT_BOOL end;
            (reader.*read)(&value, &end);
        });
        return (reader_.Get()->*read)(value, end);
    }

    ComPtr<ITSLVReader> reader_;
    // Refers to the local log in `ReadLog::Of`, so no recording reader may be used once that
    // function has returned.
    ReadLog& log_;
};

namespace {

/// Hands out recording readers for as long as it is registered.
class RecorderFactory : public test::TestObject<IClassFactory> {
public:
    // Takes the suite's own class object, fetched before the registration; looking it up later
    // would lead back to this factory.
    RecorderFactory(ComPtr<IClassFactory> suiteReaders, ReadLog& log)
        : suiteReaders_(std::move(suiteReaders)), log_(log) {}

    // The inner reader is asked for as `ITSLVReader` whatever the caller wants, since that is what
    // the recorder wraps. The recorder itself then answers for `iid`, and the reference that
    // `QueryInterface` adds keeps it alive after the temporary pointer has gone.
    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) final {
        ComPtr<ITSLVReader> reader;
        const HRESULT result = suiteReaders_->CreateInstance(nullptr, IID_ITSLVReader, reader.PutVoid());
        if (FAILED(result)) return result;
        return test::MakeTestObject<RecordingReader>(std::move(reader), log_)->QueryInterface(iid, out);
    }
    // Locks need no count, because the registration holds the factory.
    STDMETHODIMP LockServer(BOOL) final { return S_OK; }

private:
    ComPtr<IClassFactory> suiteReaders_;
    ReadLog& log_;
};

}  // namespace

// `read` must activate the reader itself, within the call: one that was made earlier is not
// wrapped and leaves no steps. It must also let go of whatever holds a recording reader before it
// returns.
ReadLog ReadLog::Of(const std::function<void()>& read) {
    ReadLog log;
    log.scratch_ = std::make_shared<Scratch>();
    // Once the recorder is registered, activating the suite's reader would give the recorder.
    ComPtr<IClassFactory> suiteReaders;
    CheckHResult(
        CoGetClassObject(CLSID_TSLVReader, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, suiteReaders.PutVoid()));
    // `REGCLS_MULTIPLEUSE` lets this one registration serve every activation that `read` makes.
    DWORD cookie = 0;
    CheckHResult(CoRegisterClassObject(CLSID_TSLVReader, test::MakeTestObject<RecorderFactory>(suiteReaders, log).Get(),
                                       CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    try {
        read();
    } catch (...) {
        // The registration must end on both ways out. If it stayed, later activations of the class
        // would still get recorders, which would go on writing to a log that is gone.
        CoRevokeClassObject(cookie);
        throw;
    }
    CoRevokeClassObject(cookie);
    return log;
}

// The order of the steps matters, since each one reads from where the one before left the stream.
// The stream has to stand at the same position as it did when the recording began.
void ReadLog::Replay(ITSLVReader& reader, IStream& stream) const {
    scratch_->sink->texts.clear();
    CheckHResult(reader.AttachStream(&stream));
    for (const Step& step : steps_) step(reader, *scratch_);
}

}  // namespace lumora::bench
