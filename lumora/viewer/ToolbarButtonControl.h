#pragma once

#include "lumora/viewer/itkvtoolbarcontrolbaseimpl.h"

namespace lumora {

/// A button, which may work together with another control, its partner.
class ToolbarButtonControl : public ITKVToolbarControlBaseImpl<ITKVToolbarButtonControl>,
                             public ITKVToolbarButtonControlEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVToolbarButtonControlEx, ToolbarControlInterfaces>;

    ToolbarButtonControl() noexcept : ITKVToolbarControlBaseImpl(kvTBButtonControl) {}

    LUMORA_OBJECT(ITKVToolbarControlBase, PartnerControl)
    LUMORA_LENDABLE_STRING(FlyOverImage)
    LUMORA_LENDABLE_STRING(Target)
    LUMORA_LENDABLE_STRING(TextValue)
    LUMORA_LENDABLE_STRING(Tooltip)
    LUMORA_EXACT_FLAG(UseButton, false)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVToolbarControlBaseImpl::Walk(walk);
        walk(LUMORA_PROPERTY(PartnerControl));
    }
};

}  // namespace lumora
