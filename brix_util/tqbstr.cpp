/*
 * Helpers that compare, copy, join, cut and count wide texts, with no state shared between them. A
 * null text is taken as empty or handled as a case of its own. Joining measures all texts first
 * and then fills one BstrBuffer.
 */
#include "brix_util/tqbstr.h"

#include <algorithm>
#include <cwchar>

#include "brix_util/WideText.h"
#include "brix_util/tqbstrbuffer.h"

namespace lumora {

bool CompareBstr(const wchar_t* a, const wchar_t* b, bool ignoreCase) noexcept {
    if (!a) a = L"";
    if (!b) b = L"";
    return (ignoreCase ? _wcsicmp(a, b) : std::wcscmp(a, b)) == 0;
}

HRESULT CopyBstrOut(const wchar_t* text, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = text ? SysAllocString(text) : nullptr;
    // SysAllocString reports failure by null alone, so null is an error just when there was a text
    // to copy.
    return text && !*out ? E_OUTOFMEMORY : S_OK;
}

Bstr ConcatStrings(std::initializer_list<const wchar_t*> texts) {
    size_t length = 0;
    for (const wchar_t* text : texts) length += ViewOf(text).size();
    BstrBuffer buffer;
    // The extra unit makes the buffer allocate even if all texts are empty, so that Detach reads
    // real storage and not a null pointer.
    buffer.Reserve(length + 1);
    for (const wchar_t* text : texts) buffer.Append(text);
    return buffer.Detach();
}

Bstr NumberToBstr(LONG number) {
    wchar_t digits[kNumberTextCapacity];
    NumberToWide(number, digits);
    return Bstr(digits);
}

Bstr Substring(const wchar_t* text, LONG start, LONG end) {
    // Tested before -1 is replaced: in "abc", bounds 3 and 3 give an empty string, but 3 and -1
    // give null.
    if (start == end) return Bstr(L"");
    const std::wstring_view whole = ViewOf(text);
    const LONG length = LONG(whole.size());
    if (end == -1) end = length;
    if (start < 0 || end <= start || end > length) return {};
    return Bstr(whole.substr(start, end - start));
}

Bstr TrimBstr(const Bstr& text) {
    return Bstr(TrimWide(text.View()));
}

size_t CharacterCount(BSTR text) noexcept {
    const size_t length = SysStringLen(text);
    if (length == 0) return 0;
    // The last unit counts even when it is half a pair.
    const std::wstring_view allButLast = ViewOf(text).substr(0, length - 1);
    // A high surrogate before the last unit is taken off, as its partner is counted: a single pair
    // gives 1 - 1 + 1 = 1.
    return allButLast.size() - std::ranges::count_if(allButLast, IsHighSurrogate) + 1;
}

bool StartsWithAt(const wchar_t* text, const wchar_t* prefix, size_t offset) noexcept {
    const std::wstring_view whole = ViewOf(text);
    return text && offset <= whole.size() && whole.substr(offset).starts_with(ViewOf(prefix));
}

}  // namespace lumora
