#pragma once

#include "brix_util/Activation.h"
#include "lumora/viewer/itkvtoolbarcontrolbaseimpl.h"

namespace lumora {

/// A list from which the viewer's user picks one item.
class ToolbarComboBoxControl : public ITKVToolbarControlBaseImpl<ITKVToolbarComboBoxControl> {
public:
    using Interfaces =
        InterfaceList<Dual, ITKVToolbarControlBaseEx, ITKVToolbarControlBase, IDispatch, ISupportErrorInfo>;

    /// Where the collection's class cannot be activated, the box starts without a list.
    ToolbarComboBoxControl() noexcept : ITKVToolbarControlBaseImpl(kvTBComboBoxControl) {
        Activate(CLSID_ToolbarListItemCollection, CLSCTX_ALL, ListItems_);
    }

    LUMORA_OBJECT(ITKVToolbarListItemCollection, ListItems)
    LUMORA_VALUE(LONG, SelectedIndex, 0)
    LUMORA_STRING(ClientSidePrefix, L"")
    LUMORA_STRING(ClientSideSuffix, L"")
    LUMORA_VALUE(LONG, MaxItemsPerMenu, 0, E_INVALIDARG)
    LUMORA_VALUE(LONG, MenuNumber, 0, E_INVALIDARG)
    LUMORA_VALUE(double, Left, 0.0, E_INVALIDARG)
    LUMORA_VALUE(double, Top, 0.0, E_INVALIDARG)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVToolbarControlBaseImpl::Walk(walk);
        walk(LUMORA_PROPERTY(SelectedIndex));
        walk(LUMORA_PROPERTY(ListItems));
    }
};

}  // namespace lumora
