#pragma once

#include "lumora/viewer/itkvtoolbarcontrolbaseimpl.h"

namespace lumora {

/// A fixed text on a toolbar.
class ToolbarLabelControl : public ITKVToolbarControlBaseImpl<ITKVToolbarLabelControl> {
public:
    using Interfaces =
        InterfaceList<ITKVToolbarControlBaseEx, Dual, ITKVToolbarControlBase, IDispatch, ISupportErrorInfo>;

    ToolbarLabelControl() noexcept : ITKVToolbarControlBaseImpl(kvTBLabelControl) {}

    LUMORA_STRING(LabelText, L"")

private:
    void Walk(PropertyWalk& walk) final {
        ITKVToolbarControlBaseImpl::Walk(walk);
        walk(LUMORA_PROPERTY(LabelText));
    }
};

}  // namespace lumora
