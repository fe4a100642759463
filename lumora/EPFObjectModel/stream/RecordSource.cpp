#include "lumora/EPFObjectModel/stream/RecordSource.h"

#include "brix_util/Activation.h"
#include "brix_util/LockedArray.h"
#include "idl/SuiteLib.h"

namespace lumora {
namespace {

constexpr WORD kEndOfRecords = 0;

ComPtr<IStream> StreamOver(SAFEARRAY& data) {
    ComPtr<ITKVByteArray> bytes;
    CheckHResult(Activate(CLSID_ByteArray, CLSCTX_ALL, bytes));
    CheckHResult(bytes->SetArray(&data, VARIANT_FALSE));
    ComPtr<IStream> stream;
    CheckHResult(bytes->QueryInterface(IID_IStream, stream.PutVoid()));
    return stream;
}

/// A reader may keep its stream, and with it the caller's array, until it is given another. Tells whether it took one.
bool DetachStream(ITSLVReader& reader) noexcept {
    ComPtr<IStream> empty;
    return SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, empty.Put())) && SUCCEEDED(reader.AttachStream(empty.Get()));
}

/// Has a factory's reader for one read. It goes back only if it lets go of the stream.
class ReaderLoan {
public:
    explicit ReaderLoan(ComPtr<ITSLVReader>& home) : home_(home), reader_(std::move(home)) {
        if (!reader_) CheckHResultWithContext(Activate(CLSID_TSLVReader, CLSCTX_ALL, reader_), L"TSLV");
    }
    ReaderLoan(const ReaderLoan&) = delete;
    ReaderLoan& operator=(const ReaderLoan&) = delete;
    ~ReaderLoan() {
        if (DetachStream(*reader_)) home_ = std::move(reader_);
    }

    ITSLVReader& Reader() const noexcept { return *reader_; }

private:
    ComPtr<ITSLVReader>& home_;
    ComPtr<ITSLVReader> reader_;
};

}  // namespace

SAFEARRAY& RecordDataOf(const VARIANT& argument) {
    SAFEARRAY* array = VectorIn(argument, {VT_UI1}, sizeof(BYTE));
    if (!array) RaiseError(E_INVALIDARG, L"The data is not a one-dimensional array of bytes");
    return *array;
}

void RecordSource::ReadRecords(SAFEARRAY& data, EPFArena& arena, const Handler& handle) {
    const ComPtr<IStream> stream = StreamOver(data);
    const ReaderLoan loan(reader_);
    ITSLVReader& reader = loan.Reader();
    CheckHResult(reader.AttachStream(stream.Get()));

    for (ULONG position = 1;; ++position) {
        WORD tag = 0;
        VARIANT_BOOL end = VARIANT_FALSE;
        // A failing reader may have written the tag or not; kept at 0, it stands for one not read.
        const HRESULT header = reader.ReadRecordHeader(&tag, &end);
        if (FAILED(header)) RecordPlace{tag, position}.Unreadable(header, std::source_location::current());
        if (end || tag == kEndOfRecords) return;
        RecordCursor record(reader, arena, {tag, position});
        try {
            handle(record);
        } catch (const std::bad_alloc&) {
            record.Refuse(L"does not fit into memory");
        }
    }
}

}  // namespace lumora
