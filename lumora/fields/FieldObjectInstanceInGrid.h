#pragma once

#include "lumora/fields/itkvfieldobjectinstanceimpl.h"
#include "lumora/page/InGrid.h"

namespace lumora {

/// A field in a cell of a cross-tab or an OLAP grid.
class FieldObjectInstanceInGrid : public InGrid<ITKVFieldObjectInstanceImpl<ITKVFieldObjectInstanceInGrid>> {
public:
    using Interfaces = InterfaceList<Dual, FieldInterfaces>;

    FieldObjectInstanceInGrid() noexcept : InGrid(kvObjectInstanceKindFieldObjectInGrid) {}
};

}  // namespace lumora
