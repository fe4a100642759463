#pragma once

#include "lumora/subreports/SubreportObjectBase.h"

namespace lumora {

/// A subreport that a viewer only offers: it carries a caption, and the index by which to ask for its pages.
class OnDemandSubreportObjectInstance : public SubreportObjectBase<ITKVOnDemandSubreportObjectInstance>,
                                        public ITKVOnDemandSubreportObjectInstanceEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVOnDemandSubreportObjectInstanceEx, SubreportInterfaces>;

    LUMORA_BORROWABLE_TEXT(OnDemandSubreportDisplayString)
    LUMORA_VALUE(LONG, OnDemandSubreportIndex, 0)

private:
    void Walk(PropertyWalk& walk) final {
        SubreportObjectBase::Walk(walk);
        walk(LUMORA_PROPERTY(OnDemandSubreportDisplayString));
        walk(LUMORA_PROPERTY(OnDemandSubreportIndex));
    }
};

}  // namespace lumora
