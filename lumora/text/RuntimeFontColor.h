#pragma once

#include "lumora/core/OverriddenInfo.h"
#include "lumora/core/Persistent.h"

namespace lumora {

/// A font and the colour of the text that is set in it.
class RuntimeFontColor : public Persistent<ITKVRuntimeFontColor> {
public:
    LUMORA_OBJECT(ITKVFont, Font)
    LUMORA_VALUE(OLE_COLOR, Color, 0)
    LUMORA_VALUE(LONG, OverriddenInfo, 0)

    STDMETHODIMP IsPropertyOverridden(KvOverriddenPropertyEnum property, VARIANT_BOOL* out) final {
        return IsOverridden(OverriddenInfo_, kOverriddenBits, property, out);
    }

private:
    static constexpr OverriddenBit kOverriddenBits[] = {
        {kvOverriddenPropertyColor, 0x1},
        {kvOverriddenPropertyFont, 0x2},
    };

    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(OverriddenInfo));
        walk(LUMORA_PROPERTY(Color));
        walk(LUMORA_PROPERTY(Font));
    }
};

}  // namespace lumora
