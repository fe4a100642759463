#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/Geometry.h"

namespace lumora {

/// Places a report object or an area of a grid.
template <class Object>
void PutBounds(Object& object, Bounds bounds) noexcept {
    object.put_OffsetX(bounds.position.x);
    object.put_OffsetY(bounds.position.y);
    object.put_Width(bounds.size.width);
    object.put_Height(bounds.size.height);
}

/// Places a line, a box or a line of a grid.
inline void PutEnds(ITKVDrawingObjectInstance& drawing, Point start, Point end) noexcept {
    drawing.put_StartX(start.x);
    drawing.put_StartY(start.y);
    drawing.put_EndX(end.x);
    drawing.put_EndY(end.y);
}

}  // namespace lumora
