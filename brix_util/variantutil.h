#pragma once

// Comparing VARIANTs and reading them as numbers and objects.

#include <comdef.h>

namespace lumora {

/// The integers of up to 32 bits (without VT_INT and VT_UINT), the floating-point types and VT_DECIMAL.
bool IsNumericVarType(VARTYPE type) noexcept;

constexpr bool IsObjectVarType(VARTYPE type) noexcept {
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

/// Whether two types are the same or both numeric.
bool AreVarTypesComparable(VARTYPE a, VARTYPE b) noexcept;

/// The value that a by-reference VARIANT points to, or VT_EMPTY when it cannot be followed; any other VARIANT as it
/// is. The result owns nothing and must not be cleared.
VARIANT DerefVariant(const VARIANT& value) noexcept;

/// Whether two texts are equal up to their first zero. Unlike in `CompareBstr`, null is not empty.
bool StrictBstrEquals(const wchar_t* a, const wchar_t* b) noexcept;

constexpr bool CurrencyEquals(const CURRENCY& a, const CURRENCY& b) noexcept {
    return a.int64 == b.int64;
}

/// Values of one type compare by value and numbers of different types as doubles. Objects compare through
/// `ICloneHelper`, or by identity when neither has it. Nothing else is equal, not even an array to itself.
bool VariantEquals(const VARIANT& a, const VARIANT& b) noexcept;

}  // namespace lumora
