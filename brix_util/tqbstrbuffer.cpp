/*
 * Grows a zero-terminated text inside one BSTR. Append and Insert both end in AppendN, which has
 * Reserve make room first. The length is cached, and measured again once Data has handed out the
 * storage.
 */
#include "brix_util/tqbstrbuffer.h"

#include <algorithm>

namespace lumora {

void BstrBuffer::Reserve(size_t length) {
    if (length <= Capacity()) return;
    if (length > MAXLONG) throw _com_error(E_OUTOFMEMORY);
    Bstr grown = Bstr::Uninitialised(std::max(2 * Capacity(), length) + 1);
    *std::copy_n(storage_.Get(), Length(), grown.Get()) = L'\0';
    storage_ = std::move(grown);
}

void BstrBuffer::AppendN(const wchar_t* text, size_t count) {
    if (count == 0) return;
    // Bounding the count first keeps length + count from wrapping round and slipping past
    // Reserve's own check.
    if (count > MAXLONG) throw _com_error(E_OUTOFMEMORY);
    const size_t length = Length();
    Reserve(length + count);
    *std::copy_n(text, count, storage_.Get() + length) = L'\0';
    length_ = length + count;
}

void BstrBuffer::Insert(size_t index, const wchar_t* text) {
    const size_t oldLength = Length();
    Append(text);
    wchar_t* const start = storage_.Get();
    // "abef" with "cd" inserted at 2 is "abefcd" by now; the rotation makes it "abcdef".
    if (index < oldLength) std::rotate(start + index, start + oldLength, start + Length());
}

Bstr BstrBuffer::Detach() {
    Bstr text(storage_.Get());
    Free();
    return text;
}

size_t BstrBuffer::Length() noexcept {
    if (!length_) length_ = storage_.View().size();
    return *length_;
}

}  // namespace lumora
