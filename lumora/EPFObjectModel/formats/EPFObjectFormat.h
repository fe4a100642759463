#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

struct EPFRecords;

/// The format that report objects, lines and boxes share.
struct EPFObjectFormat {
    EPFObjectFormat(RecordCursor& in, const EPFRecords& records);

    KvAlignmentEnum horizontalAlignment;
    KvRotationEnum rotation = kvRotation0;
    const wchar_t* styleSheetName = nullptr;
    LONG overriddenInfo = 0;
};

}  // namespace lumora
