#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// The level of a cross-tab's rows, columns and labels: a coloured rectangle, placed relative to the cross-tab.
template <class Dual>
class GridAreaBase : public Persistent<Dual> {
public:
    using Interfaces = InterfaceList<Dual, ITKVGridAreaInstance, PersistentInterfaces>;

    LUMORA_VALUE(LONG, OffsetX, 0)
    LUMORA_VALUE(LONG, OffsetY, 0)
    LUMORA_VALUE(LONG, Width, 0)
    LUMORA_VALUE(LONG, Height, 0)
    LUMORA_VALUE(OLE_COLOR, BackgroundColor, 0)

protected:
    void Walk(PropertyWalk& walk) override {
        walk(LUMORA_PROPERTY(OffsetX));
        walk(LUMORA_PROPERTY(OffsetY));
        walk(LUMORA_PROPERTY(Width));
        walk(LUMORA_PROPERTY(Height));
        walk(LUMORA_PROPERTY(BackgroundColor));
    }
};

}  // namespace lumora
