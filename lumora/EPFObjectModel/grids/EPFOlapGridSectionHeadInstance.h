/*
 * Reads the heading of an OLAP grid and builds it with the objects inside it.
 * EPFGridObjectInstance calls BuildHead directly, while Create offers the same result through the
 * common interface.
 */
#pragma once

#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"
#include "lumora/grids/OlapSectHeadObjectInstance.h"

namespace lumora {

/// The heading that turns the grid before it into an OLAP grid.
class EPFOlapGridSectionHeadInstance : public EPFReportObjectInstance {
public:
    EPFOlapGridSectionHeadInstance(RecordCursor& in, const EPFRecords& records) : EPFReportObjectInstance(in, records) {
        ReadToolTipAndHyperLink(in);
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        return BuildHead(context, placement);
    }

    Ref<OlapSectHeadObjectInstance> BuildHead(BuildContext& context, const Placement& placement) const {
        auto head = MakeObject<OlapSectHeadObjectInstance>(context, placement);
        // The children are placed relative to the heading's own corner, whatever origin the
        // heading itself is given.
        head->put_InSectHeadObjectInstances(BuildObjects(objects, context, {.origin = bounds_.position}).Get());
        return head;
    }

    // Not read by the constructor; must be filled before BuildHead runs.
    EPFObjects objects;
};

}  // namespace lumora
