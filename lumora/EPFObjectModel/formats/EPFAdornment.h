#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The frame and background of report objects, or the pen and fill of lines and boxes.
struct EPFAdornment {
    explicit EPFAdornment(RecordCursor& in);

    ComPtr<ITKVRuntimeBorder> Build(BuildContext& context) const;

    KvLineStyleEnum left, right, top, bottom;
    bool tightHorizontal;
    bool dropShadow;
    OLE_COLOR borderColor;
    OLE_COLOR backgroundColor;
    LONG lineThickness;
    Size cornerEllipse;
    LONG overriddenInfo = 0;
};

}  // namespace lumora
