/*
 * Reads a grid row after the bounds and colour that EPFGridArea reads, and builds a
 * GridRowInstance placed relative to the cross-tab.
 */
#pragma once

#include "lumora/EPFObjectModel/grids/EPFGridArea.h"
#include "lumora/grids/GridRowInstance.h"

namespace lumora {

class EPFGridRow : public EPFGridArea {
public:
    explicit EPFGridRow(RecordCursor& in) : EPFGridArea(in) {
        rowNumber_ = in.Word();
        if (in.HasMore()) isGrandTotal_ = in.Byte() & 0x01;
    }

    ComPtr<ITKVGridAreaInstance> Create(BuildContext& context, Point origin) const final {
        auto row = MakeArea<GridRowInstance>(context, origin);
        row->put_RowNumber(rowNumber_);
        row->put_IsGrandTotalRow(ToVariantBool(isGrandTotal_));
        return row;
    }

private:
    WORD rowNumber_;
    // Stays false when the record ends after the row number.
    bool isGrandTotal_ = false;
};

}  // namespace lumora
