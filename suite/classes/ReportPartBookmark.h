#pragma once

#include "suite/classes/StandIn.h"

namespace lumora {

/// Leads to a part of a report.
class ReportPartBookmark : public StandIn<ITKVReportPartBookmark> {
public:
    LUMORA_TEXT(ReportURI)
    LUMORA_OBJECT(ITKVReportPartID, ReportPartID)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(ReportURI));
        walk(LUMORA_PROPERTY(ReportPartID));
    }
};

}  // namespace lumora
