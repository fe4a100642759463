#pragma once

#include "lumora/page/LineObjectBase.h"

namespace lumora {

/// A drawn line of a cross-tab, whose type says which of the grid's rules it is.
class GridLineInstance : public LineObjectBase<ITKVGridLineInstance> {
public:
    LUMORA_VALUE(KvGridLineEnum, GridLineType, kvGridLineUndefined)

private:
    void Walk(PropertyWalk& walk) final {
        LineObjectBase::Walk(walk);
        walk(LUMORA_PROPERTY(GridLineType), GridLineMap);
    }
};

}  // namespace lumora
