/*
 * Compares VARIANTs and reads them as numbers, booleans or objects. A public function that is
 * given a VARIANT first looks through its reference with `TryDeref`, directly or by way of another
 * function here. The result is a bitwise copy that borrows its string or object, so clearing it
 * would free what the caller still owns. The conversions then send text to the parsers and the
 * rest to `ReadNumber` or `ReadInteger`, while `VariantEquals` chooses by type between objects,
 * values of one type and numbers that meet as doubles.
 */
#include "brix_util/variantutil.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "brix_util/ComPtr.h"
#include "brix_util/VariantParsing.h"
#include "brix_util/tqbstr.h"
#include "idl/Persistence.h"

namespace lumora {
namespace {

/// How many bytes a VARIANT of a type holds; 0 for the types that have no value or that we do not follow.
size_t ValueSize(VARTYPE type) noexcept {
    switch (type) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_ERROR:
        case VT_R4: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_DATE:
        case VT_CY: return 8;
        case VT_BSTR:
        case VT_UNKNOWN:
        case VT_DISPATCH:
        // Matches the bare flag alone. An array that also names its element type, such as
        // `VT_ARRAY | VT_I4`, falls to the default and gives 0.
        case VT_ARRAY: return sizeof(void*);
        case VT_DECIMAL: return sizeof(DECIMAL);
        default: return 0;
    }
}

/// Nothing when a reference cannot be followed.
std::optional<VARIANT> TryDeref(const VARIANT& outer) noexcept {
    // One step through a VARIANT is followed, then one more to a plain value. A second `VT_BYREF |
    // VT_VARIANT` ends in nothing, because `ValueSize` gives 0 for VT_VARIANT.
    const VARIANT* value = outer.vt == (VT_BYREF | VT_VARIANT) ? outer.pvarVal : &outer;
    if (!value) return std::nullopt;
    if (!(value->vt & VT_BYREF)) return *value;

    const VARTYPE type = value->vt & ~VT_BYREF;
    const size_t size = ValueSize(type);
    if (size == 0 || !value->byref) return std::nullopt;
    VARIANT result{};
    // A DECIMAL fills the VARIANT from its first byte, while the other values start at `llVal`, so
    // it cannot take the copy below.
    if (type == VT_DECIMAL) {
        result.decVal = *value->pdecVal;
    } else {
        std::memcpy(&result.llVal, value->byref, size);
    }
    result.vt = type;  // last, because a decimal covers the type
    return result;
}

/// Leaves `number` alone for a type that is no number.
HRESULT ReadNumber(const VARIANT& value, double& number) noexcept {
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL: number = 0; break;
        case VT_I1: number = static_cast<signed char>(value.cVal); break;
        case VT_UI1: number = value.bVal; break;
        case VT_I2: number = value.iVal; break;
        case VT_UI2: number = value.uiVal; break;
        case VT_I4: number = value.lVal; break;
        case VT_UI4: number = value.ulVal; break;
        // VARIANT_TRUE is -1, so true reads as -1 and not as 1.
        case VT_BOOL: number = value.boolVal; break;
        case VT_R4: number = value.fltVal; break;
        case VT_R8: number = value.dblVal; break;
        case VT_DECIMAL: {
            DECIMAL decimal = value.decVal;
            double converted = 0;
            const HRESULT result = VarR8FromDec(&decimal, &converted);
            if (SUCCEEDED(result)) number = converted;
            return result;
        }
    }
    return S_OK;
}

double NumberOrZero(const VARIANT& value) noexcept {
    // The 0 stands when the conversion fails, so the result code can be dropped.
    double number = 0;
    ReadNumber(value, number);
    return number;
}

/// Leaves `integer` alone for a type that is no number.
HRESULT ReadInteger(const VARIANT& value, LONG& integer) noexcept {
    // Starting from the caller's value lets a type that is no number pass through: `ReadNumber`
    // leaves it, a double holds any LONG exactly, and the same value is written back.
    double number = integer;
    const HRESULT result = ReadNumber(value, number);
    if (FAILED(result)) return result;
    // A VT_UI4 of 0xFFFFFFFF wraps to -1 instead of overflowing. For the others 2.9 gives 2 and
    // -2.9 gives -2.
    number = value.vt == VT_UI4 ? LONG(value.ulVal) : std::trunc(number);
    // Tested after the cut, so 2147483647.9 fits and 2147483648 does not. A NaN fails both
    // comparisons and is refused as well.
    const bool fits = number >= LONG_MIN && number <= LONG_MAX;
    if (!fits) return DISP_E_OVERFLOW;
    integer = LONG(number);
    return S_OK;
}

bool ObjectsEqual(IUnknown* a, IUnknown* b) noexcept {
    const auto first = Query<ICloneHelper>(a);
    const auto second = Query<ICloneHelper>(b);
    // With `ICloneHelper` on one side alone the objects are unequal; with it on both, the first
    // decides, and a failed call counts as unequal.
    if (!first && !second) return IsSameObject(a, b);
    VARIANT_BOOL equal = VARIANT_FALSE;
    return first && second && SUCCEEDED(first->Equals(second.Get(), &equal)) && equal;
}

bool ValuesOfOneTypeEqual(const VARIANT& a, const VARIANT& b) noexcept {
    switch (a.vt) {
        case VT_EMPTY:
        case VT_NULL: return true;
        // Floating-point values need `==` rather than a comparison of bytes: 0.0 equals -0.0, and
        // a NaN does not equal itself.
        case VT_R4: return a.fltVal == b.fltVal;
        case VT_R8:
        case VT_DATE: return a.dblVal == b.dblVal;
        case VT_CY: return CurrencyEquals(a.cyVal, b.cyVal);
        case VT_BSTR: return StrictBstrEquals(a.bstrVal, b.bstrVal);
        case VT_DECIMAL: return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
        // Needs its own case, because `ValueSize` gives the bare flag the size of a pointer and
        // the bytes below would then be compared.
        case VT_ARRAY: return false;
    }
    // Integers, booleans and error codes end up here; objects do not, since `VariantEquals` takes
    // them first. A size of 0 marks a type that cannot be compared.
    const size_t integerSize = ValueSize(a.vt);
    return integerSize != 0 && std::memcmp(&a.llVal, &b.llVal, integerSize) == 0;
}

}  // namespace

bool IsNumericVarType(VARTYPE type) noexcept {
    // Leaving out VT_BOOL, VT_DATE, VT_CY and the 64-bit integers means that `VariantEquals`
    // compares them with their own type alone.
    switch (type) {
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_I4:
        case VT_UI4:
        case VT_R4:
        case VT_R8:
        case VT_DECIMAL: return true;
        default: return false;
    }
}

bool AreVarTypesComparable(VARTYPE a, VARTYPE b) noexcept {
    return a == b || (IsNumericVarType(a) && IsNumericVarType(b));
}

VARIANT DerefVariant(const VARIANT& value) noexcept {
    // A zeroed VARIANT is VT_EMPTY, so a reference that leads nowhere converts to 0.
    // `VariantEquals` calls `TryDeref` itself and finds such a reference equal to nothing.
    return TryDeref(value).value_or(VARIANT{});
}

bool StrictBstrEquals(const wchar_t* a, const wchar_t* b) noexcept {
    return a == b || (a && b && CompareBstr(a, b));
}

bool VariantEquals(const VARIANT& a, const VARIANT& b) noexcept {
    const std::optional<VARIANT> first = TryDeref(a);
    const std::optional<VARIANT> second = TryDeref(b);
    if (!first || !second) return false;
    // Comes before the test for one type, so that a VT_UNKNOWN can equal a VT_DISPATCH.
    if (IsObjectVarType(first->vt) && IsObjectVarType(second->vt)) return ObjectsEqual(first->punkVal, second->punkVal);
    if (first->vt == second->vt) return ValuesOfOneTypeEqual(*first, *second);
    // A VT_I4 of 3 equals a VT_R8 of 3.0, but a VT_R4 of 0.1 differs from a VT_R8 of 0.1, because
    // widening keeps the rounding of the float.
    return AreVarTypesComparable(first->vt, second->vt) && NumberOrZero(*first) == NumberOrZero(*second);
}

HRESULT VariantToDouble(const VARIANT& value, double* out) noexcept {
    if (!out) return E_POINTER;
    const VARIANT plain = DerefVariant(value);
    return plain.vt == VT_BSTR ? ParseDoubleText(kInvariantForms, plain.bstrVal, out) : ReadNumber(plain, *out);
}

HRESULT VariantToLong(const VARIANT& value, LONG* out) noexcept {
    if (!out) return E_POINTER;
    const VARIANT plain = DerefVariant(value);
    return plain.vt == VT_BSTR ? ParseLongText(kInvariantForms, plain.bstrVal, out) : ReadInteger(plain, *out);
}

HRESULT VariantToShort(const VARIANT& value, SHORT* out) noexcept {
    if (!out) return E_POINTER;
    const VARIANT plain = DerefVariant(value);
    if (plain.vt == VT_BSTR) return TextToBool(plain.bstrVal, out, kInvariantForms);
    // Begins with the caller's value, so that the write below puts it back after a failure or for
    // a type that is no number. Otherwise the low 16 bits remain: 65537 gives 1.
    LONG integer = *out;
    const HRESULT result = ReadInteger(plain, integer);
    *out = SHORT(integer);
    return result;
}

HRESULT VariantAsBool(const VARIANT& value, VARIANT_BOOL* out) noexcept {
    const HRESULT result = VariantToShort(value, out);
    // `*out` is read only after success, because a null `out` has already failed with E_POINTER.
    if (SUCCEEDED(result) && *out) *out = VARIANT_TRUE;
    return result;
}

bool VariantQueryInterface(const VARIANT& value, REFIID iid, void** out) noexcept {
    *out = nullptr;
    const VARIANT plain = DerefVariant(value);
    // A null object succeeds with `*out` still null, so a caller has to test the pointer too. A
    // pointer that is received carries a reference to release.
    return IsObjectVarType(plain.vt) && (!plain.punkVal || SUCCEEDED(plain.punkVal->QueryInterface(iid, out)));
}

bool VariantIsEmptyOrZero(const VARIANT& value, REFIID iid, void** out) noexcept {
    *out = nullptr;
    const VARIANT plain = DerefVariant(value);
    if (plain.vt == VT_EMPTY || plain.vt == VT_NULL || plain.vt == VT_ERROR) return true;
    if (plain.vt == VT_BSTR) return ViewOf(plain.bstrVal).empty();
    // VT_BOOL is not numeric here, so VARIANT_FALSE does not count as left out.
    if (!IsNumericVarType(plain.vt)) return VariantQueryInterface(plain, iid, out);
    double number = 0;
    return SUCCEEDED(ReadNumber(plain, number)) && number == 0;
}

}  // namespace lumora
