#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// A reserved rectangle of a page. It is no report object, and it has no class object and so no class name.
class PlaceHolderObjectInstance : public Persistent<ITKVPlaceHolderObjectInstance>,
                                  public ITKVPlaceHolderObjectInstanceEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVPlaceHolderObjectInstanceEx, PersistentInterfaces>;

    LUMORA_VALUE(LONG, OffsetX, 0)
    LUMORA_VALUE(LONG, OffsetY, 0)
    LUMORA_VALUE(LONG, Width, 0)
    LUMORA_VALUE(LONG, Height, 0)
    LUMORA_BORROWABLE_TEXT(ToolTipText)

private:
    void Walk(PropertyWalk& walk) final;
};

/// Raises E_OUTOFMEMORY.
Ref<PlaceHolderObjectInstance> CreatePlaceHolderObjectInstance();

}  // namespace lumora
