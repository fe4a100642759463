/*
 * Copies VARIANT properties out and in, and returns a failed copy as an HRESULT.
 */
#include "lumora/core/Properties.h"

namespace lumora {

HRESULT GetVariant(const VARIANT& member, VARIANT* out) noexcept {
    if (!out) return E_POINTER;
    // Comes first, so that a failed copy leaves the caller a valid, empty VARIANT.
    VariantInit(out);
    return Guarded([&] { *out = Variant(member).Detach(); });
}

HRESULT PutVariant(Variant& member, const VARIANT& value) noexcept {
    return Guarded([&] { member = Variant(value); });
}

}  // namespace lumora
