#pragma once

#include "lumora/core/Cloneable.h"

namespace lumora {

/// One choice of a combo box: what it shows and what it stands for.
class ToolbarListItem : public Cloneable<ITKVToolbarListItem>, public ITKVToolbarListItemEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVToolbarListItemEx, IDispatch, ISupportErrorInfo>;

    LUMORA_LENDABLE_STRING(DisplayName)
    LUMORA_LENDABLE_STRING(Value)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(DisplayName));
        walk(LUMORA_PROPERTY(Value));
    }
};

}  // namespace lumora
