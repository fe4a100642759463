#include "suite/classes/TSLVReader.h"

#include "brix_util/Variant.h"
#include "brix_util/tq_error.h"

namespace lumora {
namespace {

constexpr ULONG kAbsentString = 0xFFFFFFFF;

std::vector<BYTE> RestOf(IStream& stream) {
    STATSTG status;
    ULARGE_INTEGER position;
    CheckHResult(stream.Stat(&status, STATFLAG_NONAME));
    CheckHResult(stream.Seek({}, STREAM_SEEK_CUR, &position));
    if (position.QuadPart >= status.cbSize.QuadPart) return {};
    const ULONGLONG size = status.cbSize.QuadPart - position.QuadPart;
    if (size > MAXLONG) RaiseError(E_OUTOFMEMORY);

    std::vector<BYTE> bytes(static_cast<size_t>(size));
    ULONG read = 0;
    CheckHResult(stream.Read(bytes.data(), ULONG(size), &read));
    if (read != size) RaiseError(STG_E_READFAULT);
    return bytes;
}

}  // namespace

HRESULT TSLVReader::AttachStream(IStream* stream) {
    if (!stream) return E_POINTER;
    laterRecords_ = record_ = {};
    return Guarded(
        [&] {
            std::wstring().swap(text_);
            data_ = RestOf(*stream);
            laterRecords_ = Unread(data_);
        },
        E_OUTOFMEMORY);
}

HRESULT TSLVReader::Enter(Unread& outer, USHORT& tag) noexcept {
    Unread rest = outer;
    ULONG length = 0;
    if (!rest.TakeValues(tag, length) || length > rest.Size()) {
        return CreateAndSetErrorInfo(E_FAIL, L"A record is longer than the data that holds it");
    }
    const Unread record(rest.Take(length));
    outer = rest;
    record_ = record;
    return S_OK;
}

HRESULT TSLVReader::ReadRecordHeader(USHORT* tag, VARIANT_BOOL* end) {
    if (!tag || !end) return E_POINTER;
    record_ = {};
    *end = ToVariantBool(laterRecords_.Size() == 0);
    return *end ? S_OK : Enter(laterRecords_, *tag);
}

HRESULT TSLVReader::ReadEmbeddedHeader(USHORT* tag, ULONG* length) {
    if (!tag || !length) return E_POINTER;
    const HRESULT result = Enter(record_, *tag);
    return FAILED(result) ? result : GetRemainingLength(length);
}

HRESULT TSLVReader::GetRemainingLength(ULONG* count) {
    if (!count) return E_POINTER;
    *count = ULONG(record_.Size());
    return S_OK;
}

HRESULT TSLVReader::Skip(ULONG count) {
    if (count > record_.Size()) return CreateAndSetErrorInfo(E_FAIL, L"The record has fewer bytes left to skip");
    record_.Take(count);
    return S_OK;
}

HRESULT TSLVReader::ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* end) {
    if (!end || (!buffer && count > 0)) return E_POINTER;
    *end = ToVariantBool(count > record_.Size());
    if (!*end) std::ranges::copy(record_.Take(count), buffer);
    return S_OK;
}

HRESULT TSLVReader::ReadStringToStream(ISequentialStream* sink, VARIANT_BOOL* end) {
    if (!sink || !end) return E_POINTER;
    Unread rest = record_;
    ULONG length = 0;
    const bool fits = rest.TakeValues(length) && (length == kAbsentString || length <= rest.Size() / sizeof(wchar_t));
    *end = ToVariantBool(!fits);
    if (!fits) return S_OK;
    record_ = rest;
    if (length == kAbsentString) return S_OK;

    return Guarded(
        [&] {
            const std::span units = record_.Take(length * sizeof(wchar_t));
            text_.resize(length);
            std::memcpy(text_.data(), units.data(), units.size());
            return sink->Write(text_.c_str(), ULONG(units.size() + sizeof(wchar_t)), nullptr);
        },
        E_OUTOFMEMORY);
}

}  // namespace lumora
