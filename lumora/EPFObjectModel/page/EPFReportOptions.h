#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// How the report wants to be viewed.
struct EPFReportOptions {
    explicit EPFReportOptions(RecordCursor& in) {
        showGroupTree = in.Byte() & 0x01;
        in.Int16();
    }

    bool showGroupTree;
};

}  // namespace lumora
