#pragma once

#include <optional>

#include "brix_util/Bstr.h"

namespace lumora {

/// A zero-terminated text that grows inside a BSTR. Running out of memory raises E_OUTOFMEMORY. What is appended or
/// inserted must not lie in the buffer itself.
class BstrBuffer {
public:
    /// Makes room for a text of this length, at least doubling the buffer if it has to grow.
    void Reserve(size_t length);

    void AppendN(const wchar_t* text, size_t count);
    void Append(const wchar_t* text) { AppendN(text, ViewOf(text).size()); }
    void AppendChar(wchar_t character) { AppendN(&character, 1); }

    /// An index beyond the text appends.
    void Insert(size_t index, const wchar_t* text);

    size_t Capacity() const noexcept { return SysStringLen(storage_.Get()); }

    /// The storage, null while nothing was reserved. The caller may write to it: the text is measured anew afterwards.
    BSTR Data() noexcept {
        length_.reset();
        return storage_.Get();
    }

    /// Empties the buffer and returns its text, up to the first zero, in a string of just that length.
    Bstr Detach();

    void Free() noexcept { *this = {}; }

private:
    size_t Length() noexcept;

    Bstr storage_;
    std::optional<size_t> length_;
};

}  // namespace lumora
