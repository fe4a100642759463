#pragma once

#include "lumora/core/OverriddenInfo.h"
#include "lumora/core/Persistent.h"

namespace lumora {

/// The frame and background of a report object, as it was rendered.
class RuntimeBorder : public Persistent<ITKVRuntimeBorder> {
public:
    LUMORA_VALUE(KvLineStyleEnum, LeftLineStyle, kvLineStyleNoLine)
    LUMORA_VALUE(KvLineStyleEnum, RightLineStyle, kvLineStyleNoLine)
    LUMORA_VALUE(KvLineStyleEnum, TopLineStyle, kvLineStyleNoLine)
    LUMORA_VALUE(KvLineStyleEnum, BottomLineStyle, kvLineStyleNoLine)
    LUMORA_FLAG(HasDropShadow, false)
    LUMORA_VALUE(OLE_COLOR, BackgroundColor, 0xFFFFFF)
    LUMORA_VALUE(OLE_COLOR, BorderColor, 0xFFFFFF)
    LUMORA_FLAG(EnableTightHorizontal, false)
    LUMORA_VALUE(LONG, OverriddenInfo, 0)

    STDMETHODIMP IsPropertyOverridden(KvOverriddenPropertyEnum property, VARIANT_BOOL* out) final {
        return IsOverridden(OverriddenInfo_, kOverriddenBits, property, out);
    }

private:
    static constexpr OverriddenBit kOverriddenBits[] = {
        {kvOverriddenPropertyLeftLineStyle, 0x1},          {kvOverriddenPropertyRightLineStyle, 0x2},
        {kvOverriddenPropertyTopLineStyle, 0x4},           {kvOverriddenPropertyBottomLineStyle, 0x8},
        {kvOverriddenPropertyEnableTightHorizontal, 0x10}, {kvOverriddenPropertyHasDropShadow, 0x40},
        {kvOverriddenPropertyBorderColor, 0x80},           {kvOverriddenPropertyBackgroundColor, 0x100},
    };

    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(OverriddenInfo));
        walk(LUMORA_PROPERTY(LeftLineStyle), LineStyleMap);
        walk(LUMORA_PROPERTY(RightLineStyle), LineStyleMap);
        walk(LUMORA_PROPERTY(TopLineStyle), LineStyleMap);
        walk(LUMORA_PROPERTY(BottomLineStyle), LineStyleMap);
        walk(LUMORA_PROPERTY(BackgroundColor));
        walk(LUMORA_PROPERTY(BorderColor));
        walk(LUMORA_PROPERTY(HasDropShadow));
        walk(LUMORA_PROPERTY(EnableTightHorizontal));
    }
};

}  // namespace lumora
