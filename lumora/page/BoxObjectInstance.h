#pragma once

#include "lumora/page/LineObjectBase.h"

namespace lumora {

/// A rectangle between two corners. It is open at the top or the bottom where it continues on another page.
class BoxObjectInstance : public LineObjectBase<ITKVBoxObjectInstance> {
public:
    LUMORA_VALUE(OLE_COLOR, FillColor, 0)
    LUMORA_VALUE(LONG, CornerEllipseWidth, 0)
    LUMORA_VALUE(LONG, CornerEllipseHeight, 0)
    LUMORA_FLAG(TopClosed, false)
    LUMORA_FLAG(BottomClosed, false)
    LUMORA_FLAG(HasDropShadow, false)

private:
    void Walk(PropertyWalk& walk) final {
        LineObjectBase::Walk(walk);
        walk(LUMORA_PROPERTY(FillColor));
        walk(LUMORA_PROPERTY(CornerEllipseWidth));
        walk(LUMORA_PROPERTY(CornerEllipseHeight));
        walk(LUMORA_PROPERTY(TopClosed));
        walk(LUMORA_PROPERTY(BottomClosed));
        walk(LUMORA_PROPERTY(HasDropShadow));
    }
};

}  // namespace lumora
