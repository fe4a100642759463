#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "idl/TSLVReader.h"
#include "lumora/core/Instance.h"

namespace lumora {

/// Reads tagged records in the encoding that docs/record-encoding.md describes.
class TSLVReader : public ComObject, public ITSLVReader {
public:
    using Interfaces = InterfaceList<ITSLVReader>;

    /// Takes in the rest of the stream at once, and does not keep the stream.
    STDMETHODIMP AttachStream(IStream* stream) final;

    STDMETHODIMP ReadRecordHeader(USHORT* tag, VARIANT_BOOL* end) final;
    STDMETHODIMP ReadEmbeddedHeader(USHORT* tag, ULONG* length) final;
    STDMETHODIMP GetRemainingLength(ULONG* count) final;
    STDMETHODIMP Skip(ULONG count) final;
    STDMETHODIMP ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* end) final;
    STDMETHODIMP ReadStringToStream(ISequentialStream* sink, VARIANT_BOOL* end) final;

    STDMETHODIMP ReadByte(BYTE* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadWord(WORD* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadDWord(DWORD* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadInt8(signed char* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadUInt8(BYTE* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadInt16(SHORT* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadUInt16(USHORT* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadInt32(LONG* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadUInt32(ULONG* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadEnum(LONG* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadMeasure(LONG* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadDouble(double* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadDate(DATE* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadTime(DATE* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadDateTime(DATE* value, VARIANT_BOOL* end) final { return ReadValues(end, value); }
    STDMETHODIMP ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* end) final { return ReadValues(end, x, y); }
    STDMETHODIMP ReadSize(LONG* width, LONG* height, VARIANT_BOOL* end) final { return ReadValues(end, width, height); }
    STDMETHODIMP ReadRect(LONG* top, LONG* bottom, LONG* left, LONG* right, VARIANT_BOOL* end) final {
        return ReadValues(end, top, bottom, left, right);
    }

private:
    /// Bytes that have not been read yet.
    class Unread {
    public:
        Unread() = default;
        explicit Unread(std::span<const BYTE> bytes) noexcept : bytes_(bytes) {}

        size_t Size() const noexcept { return bytes_.size(); }

        /// The caller has checked the count.
        std::span<const BYTE> Take(size_t count) noexcept {
            return std::exchange(bytes_, bytes_.subspan(count)).first(count);
        }

        /// Takes all of the values or none. Windows is little-endian, as the data is.
        template <class... Values>
        bool TakeValues(Values&... values) noexcept {
            if ((sizeof values + ...) > Size()) return false;
            (std::memcpy(&values, Take(sizeof values).data(), sizeof values), ...);
            return true;
        }

    private:
        std::span<const BYTE> bytes_;
    };

    template <class... Values>
    HRESULT ReadValues(VARIANT_BOOL* end, Values*... values) noexcept {
        if (!end || (!values || ...)) return E_POINTER;
        *end = record_.TakeValues(*values...) ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    }

    /// Makes the record at the start of `outer` the current one.
    HRESULT Enter(Unread& outer, USHORT& tag) noexcept;

    std::vector<BYTE> data_;
    Unread laterRecords_;
    Unread record_;
    /// Where a string gets its terminator.
    std::wstring text_;
};

}  // namespace lumora
