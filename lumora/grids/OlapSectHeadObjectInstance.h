#pragma once

#include "lumora/page/ReportObjectInstances.h"
#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

/// The heading above an OLAP grid.
class OlapSectHeadObjectInstance : public ITKVReportObjectInstanceImpl<ITKVOlapSectHeadObjectInstance> {
public:
    OlapSectHeadObjectInstance() noexcept : ITKVReportObjectInstanceImpl(kvObjectInstanceKindOlapSectionHead) {}

    LUMORA_LAZY_OBJECT(ReportObjectInstances, InSectHeadObjectInstances, OnNullOut::kMakeNothing)

private:
    void Walk(PropertyWalk& walk) final {
        ITKVReportObjectInstanceImpl::Walk(walk);
        walk(LUMORA_PROPERTY(InSectHeadObjectInstances));
    }
};

}  // namespace lumora
