/*
 * Reads a field together with its grid cell, and builds the numeric or the general in-grid class
 * depending on the field's type.
 */
#pragma once

#include "lumora/EPFObjectModel/fields/EPFFieldObjectInstance.h"
#include "lumora/EPFObjectModel/grids/GridCell.h"
#include "lumora/fields/FieldObjectInstanceInGrid.h"
#include "lumora/fields/NumericFieldObjectInstanceInGrid.h"

namespace lumora {

/// A field in a cell of a grid or of its heading.
class EPFFieldInstanceInGridObject : public EPFFieldObjectInstance {
public:
    // The record has the cell in the middle of the field: the base reads up to it, cell_ reads it,
    // and ReadRest takes what follows. Base, member, body is the order C++ guarantees.
    EPFFieldInstanceInGridObject(RecordCursor& in, const EPFRecords& records)
        : EPFFieldObjectInstance(in, records, UpToCell{}), cell_(in) {
        ReadRest(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        if (IsNumeric()) return cell_.Holding(MakeField<NumericFieldObjectInstanceInGrid>(context, placement));
        return cell_.Holding(MakeField<FieldObjectInstanceInGrid>(context, placement));
    }

private:
    GridCell cell_;
};

}  // namespace lumora
