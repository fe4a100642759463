#pragma once

#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

/// An OLAP grid: a heading, and a cross-tab that holds the grid itself.
class OlapObjectInstance : public ITKVReportObjectInstanceImpl<ITKVOlapObjectInstance> {
public:
    OlapObjectInstance() noexcept : ITKVReportObjectInstanceImpl(kvObjectInstanceKindOlapObject) {}

    LUMORA_OBJECT(ITKVOlapSectHeadObjectInstance, SectionHeadingInstance)
    LUMORA_OBJECT(ITKVCrossTabObjectInstance, GridObjectInstance)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVReportObjectInstanceImpl::Walk(walk);
        walk(LUMORA_PROPERTY(SectionHeadingInstance));
        walk(LUMORA_PROPERTY(GridObjectInstance));
    }
};

}  // namespace lumora
