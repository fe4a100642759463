#pragma once

#include "lumora/core/PropertyWalk.h"

namespace lumora {

/// Puts a level of report objects into a cell of a grid.
template <class Level>
class InGrid : public Level {
public:
    using Dual = typename Level::Dual;

    LUMORA_VALUE(LONG, RowNumber, 0)
    LUMORA_VALUE(LONG, ColumnNumber, 0)

protected:
    using Level::Level;

    void Walk(PropertyWalk& walk) final {
        Level::Walk(walk);
        walk(LUMORA_PROPERTY(ColumnNumber));
        walk(LUMORA_PROPERTY(RowNumber));
    }
};

}  // namespace lumora
