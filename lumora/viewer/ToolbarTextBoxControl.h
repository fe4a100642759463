#pragma once

#include "lumora/viewer/itkvtoolbarcontrolbaseimpl.h"

namespace lumora {

/// A box into which the viewer's user types.
class ToolbarTextBoxControl : public ITKVToolbarControlBaseImpl<ITKVToolbarTextBoxControl> {
public:
    ToolbarTextBoxControl() noexcept : ITKVToolbarControlBaseImpl(kvTBTextBoxControl) {}

    LUMORA_STRING(DefaultText, L"")
    LUMORA_FLAG(IsMultiLine, false, E_INVALIDARG)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVToolbarControlBaseImpl::Walk(walk);
        walk(LUMORA_PROPERTY(DefaultText));
    }
};

}  // namespace lumora
