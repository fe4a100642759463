#pragma once

// A flag array is a VARIANT with a one-dimensional array of VARIANT_BOOL that starts at 0. In XML it is an element of
// the "VariantType" "BooleanArray" whose text has a "1" or a "0" for each entry.

#include "brix_util/Variant.h"
#include "persistence/ChildElements.h"

namespace lumora {

/// Makes a flag array in which every byte but zero is true. E_FAIL for a null pointer.
HRESULT BoolBytesToVariantArray(const BYTE* bytes, LONG count, VARIANT* out) noexcept;

bool IsFlagArray(const VARIANT& value) noexcept;

/// Whether both are flag arrays, with the same entries set.
bool FlagArraysEqual(const VARIANT& a, const VARIANT& b) noexcept;

void WriteFlagArray(IXMLDOMNode* node, const wchar_t* name, const VARIANT& flagArray);

/// Whether there is a child of that name and it is marked as a flag array.
bool HasFlagArray(const ChildElements& parent, const wchar_t* name);

/// Raises DISP_E_TYPEMISMATCH for any other character than the two digits.
Variant ReadFlagArray(const ChildElements& parent, const wchar_t* name);

}  // namespace lumora
