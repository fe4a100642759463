#pragma once

#include "lumora/grids/GridAreaBase.h"

namespace lumora {

/// The area of one row of a cross-tab.
class GridRowInstance : public GridAreaBase<ITKVGridRowInstance> {
public:
    LUMORA_VALUE(LONG, RowNumber, 0)
    LUMORA_FLAG(IsGrandTotalRow, false)

private:
    void Walk(PropertyWalk& walk) final {
        GridAreaBase::Walk(walk);
        walk(LUMORA_PROPERTY(RowNumber));
        walk(LUMORA_PROPERTY(IsGrandTotalRow));
    }
};

}  // namespace lumora
