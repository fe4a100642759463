/*
 * Reads a grid column on top of the bounds and colour that EPFGridArea reads, and builds a
 * GridColumnInstance placed relative to the cross-tab.
 */
#pragma once

#include "lumora/EPFObjectModel/grids/EPFGridArea.h"
#include "lumora/grids/GridColumnInstance.h"

namespace lumora {

class EPFGridColumn : public EPFGridArea {
public:
    explicit EPFGridColumn(RecordCursor& in) : EPFGridArea(in) {
        columnNumber_ = in.Word();
        // Only the lowest bit counts: 0x03 marks a grand total, 0x02 does not.
        if (in.HasMore()) isGrandTotal_ = in.Byte() & 0x01;
    }

    ComPtr<ITKVGridAreaInstance> Create(BuildContext& context, Point origin) const final {
        auto column = MakeArea<GridColumnInstance>(context, origin);
        column->put_ColumnNumber(columnNumber_);
        column->put_IsGrandTotalColumn(ToVariantBool(isGrandTotal_));
        return column;
    }

private:
    WORD columnNumber_;
    bool isGrandTotal_ = false;
};

}  // namespace lumora
