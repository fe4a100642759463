#pragma once

#include "lumora/EPFObjectModel/grids/EPFGridArea.h"
#include "lumora/EPFObjectModel/grids/GridCell.h"
#include "lumora/grids/GridLabelInstance.h"

namespace lumora {

/// A label, which spans a range of cells.
class EPFGridLabel : public EPFGridArea {
public:
    explicit EPFGridLabel(RecordCursor& in) : EPFGridArea(in), start_(in), end_(in) {
        if (in.HasMore()) hasText_ = in.Byte() & 0x04;
    }

    ComPtr<ITKVGridAreaInstance> Create(BuildContext& context, Point origin) const final {
        auto label = MakeArea<GridLabelInstance>(context, origin);
        label->put_StartRowNumber(start_.row);
        label->put_EndRowNumber(end_.row);
        label->put_StartColumnNumber(start_.column);
        label->put_EndColumnNumber(end_.column);
        label->put_HasText(ToVariantBool(hasText_));
        return label;
    }

    /// A label within the first row marks the top edge, and one within the first column the left edge.
    Point InnerGridOrigin(Point soFar) const noexcept final {
        if (start_.row == 0 && end_.row == 0) soFar.y = bounds_.position.y;
        if (start_.column == 0 && end_.column == 0) soFar.x = bounds_.position.x;
        return soFar;
    }

private:
    GridCell start_;
    GridCell end_;
    bool hasText_ = false;
};

}  // namespace lumora
