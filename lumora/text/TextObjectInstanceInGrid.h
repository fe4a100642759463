#pragma once

#include "lumora/page/InGrid.h"
#include "lumora/text/itkvtextobjectinstanceimpl.h"

namespace lumora {

/// Formatted text in a cell of a grid.
class TextObjectInstanceInGrid : public InGrid<ITKVTextObjectInstanceImpl<ITKVTextObjectInstanceInGrid>> {
public:
    using Interfaces = InterfaceList<Dual, ITKVTextObjectInstance, ReportObjectInterfaces>;

    TextObjectInstanceInGrid() noexcept : InGrid(kvObjectInstanceKindTextObjectInGrid) {}
};

}  // namespace lumora
