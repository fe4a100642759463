#include "lumora/page/PlaceHolderObjectInstance.h"

namespace lumora {

void PlaceHolderObjectInstance::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(OffsetX));
    walk(LUMORA_PROPERTY(OffsetY));
    walk(LUMORA_PROPERTY(Width));
    walk(LUMORA_PROPERTY(Height));
    walk(LUMORA_PROPERTY(ToolTipText));
}

Ref<PlaceHolderObjectInstance> CreatePlaceHolderObjectInstance() {
    return Make<PlaceHolderObjectInstance>();
}

}  // namespace lumora
