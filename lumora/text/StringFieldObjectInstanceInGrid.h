#pragma once

#include "lumora/page/InGrid.h"
#include "lumora/text/StringFieldLevel.h"

namespace lumora {

/// A field's value as formatted text in a cell of a grid.
class StringFieldObjectInstanceInGrid : public InGrid<StringFieldLevel<ITKVStringFieldObjectInstanceInGrid>> {
public:
    using Interfaces = InterfaceList<Dual, StringFieldInterfaces>;

    StringFieldObjectInstanceInGrid() noexcept : InGrid(kvObjectInstanceKindStringFieldObjectInGrid) {}
};

}  // namespace lumora
