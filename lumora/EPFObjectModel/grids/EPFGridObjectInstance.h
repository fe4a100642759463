#pragma once

#include <memory>
#include <vector>

#include "lumora/EPFObjectModel/grids/EPFGridArea.h"
#include "lumora/EPFObjectModel/grids/EPFGridLineInstance.h"
#include "lumora/EPFObjectModel/grids/EPFOlapGridSectionHeadInstance.h"

namespace lumora {

/// A cross-tab or, with a section head, an OLAP grid. The data places its parts in the section, as it does the grid
/// itself; the objects have them relative to the cross-tab.
class EPFGridObjectInstance : public EPFReportObjectInstance {
public:
    EPFGridObjectInstance(RecordCursor& in, const EPFRecords& records);

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final;

    std::vector<std::unique_ptr<EPFGridArea>> areas;
    std::vector<EPFGridLineInstance> lines;
    EPFObjects objects;
    const EPFOlapGridSectionHeadInstance* sectionHead = nullptr;

private:
    ComPtr<ITKVCrossTabObjectInstance> BuildCrossTab(BuildContext& context, const Placement& placement,
                                                     Point corner) const;
    Point GetInnerGridOrigin() const noexcept;
};

}  // namespace lumora
