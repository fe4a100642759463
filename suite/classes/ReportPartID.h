#pragma once

#include "suite/classes/StandIn.h"

namespace lumora {

/// Names a part of a report: an object, and the place in the data at which it is shown.
class ReportPartID : public StandIn<ITKVReportPartID> {
public:
    LUMORA_TEXT(Name)
    LUMORA_TEXT(DataContext)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(Name));
        walk(LUMORA_PROPERTY(DataContext));
    }
};

}  // namespace lumora
