#pragma once

#include "lumora/fields/itkvnumericfieldobjectinstanceimpl.h"
#include "lumora/page/InGrid.h"

namespace lumora {

/// A numeric field in a cell of a cross-tab or an OLAP grid.
class NumericFieldObjectInstanceInGrid
    : public InGrid<ITKVNumericFieldObjectInstanceImpl<ITKVNumericFieldObjectInstanceInGrid>> {
public:
    using Interfaces = InterfaceList<Dual, NumericFieldInterfaces>;

    NumericFieldObjectInstanceInGrid() noexcept : InGrid(kvObjectInstanceKindNumericFieldObjectInGrid) {}
};

}  // namespace lumora
