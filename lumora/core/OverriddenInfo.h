#pragma once

#include <span>

#include "idl/LumoraLib.h"
#include "lumora/core/Properties.h"

namespace lumora {

/// The bit by which a class's `OverriddenInfo` says that the engine overrode a property at run time.
struct OverriddenBit {
    KvOverriddenPropertyEnum property;
    LONG bit;
};

/// The body of `IsPropertyOverridden`. For a property without a bit, callers keep the answer that they preset.
inline HRESULT IsOverridden(LONG overriddenInfo, std::span<const OverriddenBit> bits, KvOverriddenPropertyEnum property,
                            VARIANT_BOOL* out) noexcept {
    if (!out) return E_POINTER;
    for (const OverriddenBit& known : bits) {
        if (known.property == property) *out = ToVariantBool(overriddenInfo & known.bit);
    }
    return S_OK;
}

}  // namespace lumora
