/*
 * Reads one text or string field that sits in a grid and builds the matching grid object, marked
 * with its row and column.
 */
#pragma once

#include "lumora/EPFObjectModel/definitions/EPFTextObject.h"
#include "lumora/EPFObjectModel/grids/GridCell.h"
#include "lumora/EPFObjectModel/text/EPFTextObjectInstance.h"
#include "lumora/text/StringFieldObjectInstanceInGrid.h"
#include "lumora/text/TextObjectInstanceInGrid.h"

namespace lumora {

/// Formatted text in a cell of a grid or of its heading.
class EPFTextInstanceInGridObject : public EPFTextObjectInstance {
public:
    // The steps follow the record: the base stops at the cell, cell_ takes two words from the same
    // cursor, and ReadRest goes on behind them.
    EPFTextInstanceInGridObject(RecordCursor& in, const EPFRecords& records)
        : EPFTextObjectInstance(in, records, UpToCell{}), cell_(in) {
        ReadRest(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        if (IsStringField()) return cell_.Holding(MakeText<StringFieldObjectInstanceInGrid>(context, placement));
        // Definitions of other kinds are refused only here, when the object is built.
        if (!definition_->As<EPFTextObject>()) place_.Refuse(L"names a definition that is no text's or field's");
        return cell_.Holding(MakeText<TextObjectInstanceInGrid>(context, placement));
    }

private:
    GridCell cell_;
};

}  // namespace lumora
