#pragma once

#include "brix_util/Bstr.h"

namespace lumora {

/// Whether two texts are equal up to their first zero. Null equals empty.
bool CompareBstr(const wchar_t* a, const wchar_t* b, bool ignoreCase = false) noexcept;

/// Hands out a new BSTR of a text, as a COM getter does; null stays null.
HRESULT CopyBstrOut(const wchar_t* text, BSTR* out) noexcept;

}  // namespace lumora
