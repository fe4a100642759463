#pragma once

#include <comdef.h>

#include <utility>

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"

namespace lumora {

/// Owns a VARIANT. It is one, so that it can be read and passed as such.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} {}
    explicit Variant(LONG value) noexcept : Variant(Typed{VT_I4}) { lVal = value; }
    explicit Variant(double value) noexcept : Variant(Typed{VT_R8}) { dblVal = value; }
    explicit Variant(Bstr text) noexcept : Variant(Typed{VT_BSTR}) { bstrVal = text.Detach(); }
    explicit Variant(ComPtr<IUnknown> object) noexcept : Variant(Typed{VT_UNKNOWN}) { punkVal = object.Detach(); }
    explicit Variant(ComPtr<IDispatch> object) noexcept : Variant(Typed{VT_DISPATCH}) { pdispVal = object.Detach(); }

    /// Raises the failure of a value that cannot be copied.
    explicit Variant(const VARIANT& value) : Variant() {
        const HRESULT result = value.vt == VT_EMPTY ? S_OK : VariantCopy(this, const_cast<VARIANT*>(&value));
        if (FAILED(result)) {
            vt = VT_EMPTY;  // a failed copy may have left the source's pointers here
            throw _com_error(result);
        }
    }
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() {
        if (vt != VT_EMPTY) VariantClear(this);
    }

    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    /// Clears the value and gives the address for an out argument.
    VARIANT* Put() noexcept {
        *this = Variant();
        return this;
    }

    /// Hands the value to the caller.
    [[nodiscard]] VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

private:
    struct Typed {
        VARTYPE type;
    };
    explicit Variant(Typed typed) noexcept : Variant() { vt = typed.type; }
};

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace lumora
