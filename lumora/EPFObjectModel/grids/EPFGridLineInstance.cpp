/*
 * Reads a grid line's two ends and the number of its shared pen, and builds the line relative to
 * the cross-tab's corner.
 */
#include "lumora/EPFObjectModel/grids/EPFGridLineInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/EPFObjectModel/objects/Placing.h"
#include "lumora/grids/GridLineInstance.h"

namespace lumora {

EPFGridLineInstance::EPFGridLineInstance(RecordCursor& in, const EPFRecords& records) {
    start_ = in.Point();
    end_ = in.Point();
    // Holds the address of the entry in records.gridLines, so that entry must stay in place until
    // Build has run.
    pen_ = &in.Resolve(records.gridLines, in.Word(), L"names an unknown grid line");
}

ComPtr<ITKVGridLineInstance> EPFGridLineInstance::Build(BuildContext& context, Point origin) const {
    auto line = context.Make<GridLineInstance>();
    PutEnds(*line, start_.RelativeTo(origin), end_.RelativeTo(origin));
    line->put_LineColor(pen_->color);
    line->put_LineStyle(pen_->style);
    return line;
}

}  // namespace lumora
