#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// Says which occurrence of a subreport a page belongs to.
class SubreportContext : public Persistent<ITKVSubreportContext> {
public:
    LUMORA_WHOLE_TEXT(SubreportName)
    LUMORA_VALUE(LONG, SubreportIndex, 0)
    LUMORA_VALUE(LONG, PageNumber, 0)
    LUMORA_OBJECT(ITKVGroupTreeNodeID, ContainingGroupInfo)

    /// Unlike `Equals`, compares the names as the user's locale does and the groups by their paths.
    STDMETHODIMP MatchSubreport(ITKVSubreportContext* other, VARIANT_BOOL* matched) final;

private:
    void Walk(PropertyWalk& walk) final;
};

}  // namespace lumora
