/*
 * Builds a grid as a bare cross-tab or, when sectionHead is set, as an OLAP object that wraps a
 * cross-tab and its heading. The constructor reads only the grid's own record; areas, lines,
 * objects and sectionHead are public and must be filled before Create.
 */
#include "lumora/EPFObjectModel/grids/EPFGridObjectInstance.h"

#include "lumora/grids/CrossTabObjectInstance.h"
#include "lumora/grids/OlapObjectInstance.h"

namespace lumora {

EPFGridObjectInstance::EPFGridObjectInstance(RecordCursor& in, const EPFRecords& records)
    : EPFReportObjectInstance(in, records) {
    ReadToolTipAndHyperLink(in);
    // Read only to reach the bookmark.
    if (in.HasMore()) in.PointAndSize();
    ReadReportPartBookmark(in);
}

ComPtr<ITKVReportObjectInstance> EPFGridObjectInstance::Create(BuildContext& context,
                                                               const Placement& placement) const {
    if (!sectionHead) return BuildCrossTab(context, placement, bounds_.position);

    auto olap = MakeObject<OlapObjectInstance>(context, placement);
    // The heading and the inner cross-tab are placed relative to the OLAP grid, not to the
    // section.
    const Placement inside{.origin = bounds_.position};
    olap->put_GridObjectInstance(BuildCrossTab(context, inside, GetInnerGridOrigin()).Get());
    olap->put_SectionHeadingInstance(sectionHead->BuildHead(context, inside).Get());
    return olap;
}

/// The cross-tab reaches from `corner` to the grid's bottom right corner.
ComPtr<ITKVCrossTabObjectInstance> EPFGridObjectInstance::BuildCrossTab(BuildContext& context,
                                                                        const Placement& placement,
                                                                        Point corner) const {
    auto crossTab = MakeObject<CrossTabObjectInstance>(context, placement);
    // Within an OLAP grid the cross-tab is smaller than bounds_, so its bounds are put here from
    // the corner. Without a heading the corner is the grid's own position.
    PutBounds(*crossTab, bounds_.StartingAt(corner).RelativeTo(placement.origin));
    crossTab->put_GridAreas(context.Collect<GridAreaInstances>(areas, &EPFGridArea::Create, corner).Get());
    crossTab->put_GridLines(context.Collect<GridLineInstances>(lines, &EPFGridLineInstance::Build, corner).Get());
    crossTab->put_InGridReportObjectInstances(BuildObjects(objects, context, {.origin = corner}).Get());
    return crossTab;
}

Point EPFGridObjectInstance::GetInnerGridOrigin() const noexcept {
    Point origin = bounds_.position;
    // Each area may move the origin, and a later one overrides an earlier. From (100, 50), a label
    // in the first row at y 80 gives (100, 80), then one in the first column at x 160 gives (160,
    // 80).
    for (const auto& area : areas) origin = area->InnerGridOrigin(origin);
    return origin;
}

}  // namespace lumora
