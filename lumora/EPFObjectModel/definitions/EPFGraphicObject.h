#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a plain graphic.
struct EPFGraphicObject : EPFReportObject {
    explicit EPFGraphicObject(RecordCursor& in) : EPFReportObject(in, Kind::kGraphic) { ReadNames(in); }
};

}  // namespace lumora
