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

// These three read a number, a boolean or an invariant text; empty and null count as 0. Any other type succeeds and
// leaves `out` alone, as every failure does.

HRESULT VariantToDouble(const VARIANT& value, double* out) noexcept;

/// Cuts a fraction toward zero and keeps the bits of a VT_UI4. Any other number that does not fit overflows.
HRESULT VariantToLong(const VARIANT& value, LONG* out) noexcept;

/// The low 16 bits of what `VariantToLong` gives, except that a text is read as a boolean.
HRESULT VariantToShort(const VARIANT& value, SHORT* out) noexcept;

inline HRESULT VariantAsDouble(const VARIANT& value, double* out) noexcept {
    return VariantToDouble(value, out);
}

inline HRESULT VariantAsLong(const VARIANT& value, LONG* out) noexcept {
    return VariantToLong(value, out);
}

/// Whether `VariantToShort` gives anything but 0.
HRESULT VariantAsBool(const VARIANT& value, VARIANT_BOOL* out) noexcept;

/// Whether a value is an object that has an interface, which `out` then receives, or is a null object.
bool VariantQueryInterface(const VARIANT& value, REFIID iid, void** out) noexcept;

/// Whether an optional argument is left out (empty, null, an error code, an empty text or zero) or else satisfies
/// `VariantQueryInterface`.
bool VariantIsEmptyOrZero(const VARIANT& value, REFIID iid, void** out) noexcept;

}  // namespace lumora
