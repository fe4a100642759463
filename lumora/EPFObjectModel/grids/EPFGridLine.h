#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The pen that the lines of grids share.
struct EPFGridLine {
    explicit EPFGridLine(RecordCursor& in) {
        style = in.Enum<KvLineStyleEnum>();
        color = in.UInt32();
    }

    KvLineStyleEnum style;
    OLE_COLOR color;
};

}  // namespace lumora
