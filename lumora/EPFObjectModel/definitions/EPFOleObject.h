#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of an embedded or linked object.
struct EPFOleObject : EPFReportObject {
    explicit EPFOleObject(RecordCursor& in) : EPFReportObject(in, Kind::kOle) { ReadNames(in); }
};

}  // namespace lumora
