#pragma once

#include "lumora/grids/GridAreaInstances.h"
#include "lumora/grids/GridLineInstances.h"
#include "lumora/page/ReportObjectInstances.h"
#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

/// A grid: its layout as areas and lines, and the objects in its cells, which know their own row and column.
class CrossTabObjectInstance : public ITKVReportObjectInstanceImpl<ITKVCrossTabObjectInstance> {
public:
    CrossTabObjectInstance() noexcept : ITKVReportObjectInstanceImpl(kvObjectInstanceKindCrossTabObject) {}

    LUMORA_LAZY_OBJECT(GridAreaInstances, GridAreas, OnNullOut::kMakeNothing)
    LUMORA_LAZY_OBJECT(GridLineInstances, GridLines, OnNullOut::kMakeNothing)
    LUMORA_LAZY_OBJECT(ReportObjectInstances, InGridReportObjectInstances, OnNullOut::kMakeNothing)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVReportObjectInstanceImpl::Walk(walk);
        walk(LUMORA_PROPERTY(GridAreas));
        walk(LUMORA_PROPERTY(GridLines));
        walk(LUMORA_PROPERTY(InGridReportObjectInstances));
    }
};

}  // namespace lumora
