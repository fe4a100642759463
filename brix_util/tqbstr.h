#pragma once

#include <initializer_list>

#include "brix_util/Bstr.h"

namespace lumora {

/// Whether two texts are equal up to their first zero. Null equals empty.
bool CompareBstr(const wchar_t* a, const wchar_t* b, bool ignoreCase = false) noexcept;

/// Hands out a new BSTR of a text, as a COM getter does; null stays null.
HRESULT CopyBstrOut(const wchar_t* text, BSTR* out) noexcept;

/// The texts one after the other; null ones are skipped.
Bstr ConcatStrings(std::initializer_list<const wchar_t*> texts);

/// The decimal text of a number.
Bstr NumberToBstr(LONG number);

/// The characters from `start` up to, but without, `end` (-1: to the text's end). Equal bounds give an empty string,
/// and a range that does not lie in the text gives null.
Bstr Substring(const wchar_t* text, LONG start, LONG end = -1);

/// A copy without white space at either end.
Bstr TrimBstr(const Bstr& text);

constexpr bool IsHighSurrogate(wchar_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

/// The length of a BSTR, in which a surrogate pair counts once.
size_t CharacterCount(BSTR text) noexcept;

/// Whether a text continues with a prefix at an offset. A null text never does.
bool StartsWithAt(const wchar_t* text, const wchar_t* prefix, size_t offset) noexcept;

}  // namespace lumora
