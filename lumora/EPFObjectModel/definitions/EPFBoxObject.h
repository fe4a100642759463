#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a box.
struct EPFBoxObject : EPFReportObject {
    explicit EPFBoxObject(RecordCursor& in) : EPFReportObject(in, Kind::kBox) {
        in.Byte();
        objectName = in.OptionalString();
    }
};

}  // namespace lumora
