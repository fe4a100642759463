#pragma once

#include "lumora/grids/GridAreaBase.h"

namespace lumora {

/// The area of a label, which spans a range of a cross-tab's rows and columns.
class GridLabelInstance : public GridAreaBase<ITKVGridLabelInstance> {
public:
    LUMORA_VALUE(LONG, StartRowNumber, 0)
    LUMORA_VALUE(LONG, EndRowNumber, 0)
    LUMORA_VALUE(LONG, StartColumnNumber, 0)
    LUMORA_VALUE(LONG, EndColumnNumber, 0)
    LUMORA_FLAG(HasText, true)

private:
    void Walk(PropertyWalk& walk) final {
        GridAreaBase::Walk(walk);
        walk(LUMORA_PROPERTY(StartRowNumber));
        walk(LUMORA_PROPERTY(EndRowNumber));
        walk(LUMORA_PROPERTY(StartColumnNumber));
        walk(LUMORA_PROPERTY(EndColumnNumber));
        walk(LUMORA_PROPERTY(HasText));
    }
};

}  // namespace lumora
