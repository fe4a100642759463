#pragma once

#include "lumora/grids/GridAreaBase.h"

namespace lumora {

/// The area of one column of a cross-tab.
class GridColumnInstance : public GridAreaBase<ITKVGridColumnInstance> {
public:
    LUMORA_VALUE(LONG, ColumnNumber, 0)
    LUMORA_FLAG(IsGrandTotalColumn, false)

private:
    void Walk(PropertyWalk& walk) final {
        GridAreaBase::Walk(walk);
        walk(LUMORA_PROPERTY(ColumnNumber));
        walk(LUMORA_PROPERTY(IsGrandTotalColumn));
    }
};

}  // namespace lumora
