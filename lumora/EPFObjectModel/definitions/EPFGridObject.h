#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a cross-tab or an OLAP grid.
struct EPFGridObject : EPFReportObject {
    explicit EPFGridObject(RecordCursor& in) : EPFReportObject(in, Kind::kGrid) {
        in.Byte();
        in.UInt32();
        in.Word();
        in.Word();
        ReadNames(in);
    }
};

}  // namespace lumora
