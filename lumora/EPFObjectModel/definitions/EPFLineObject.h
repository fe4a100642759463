#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a line.
struct EPFLineObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kLine;

    explicit EPFLineObject(RecordCursor& in) : EPFReportObject(in, kKind) {
        usesTopStyle = in.Byte() & 0x01;
        objectName = in.OptionalString();
    }

    /// Which side of its adornment gives the line its style: the top, or else the left.
    bool usesTopStyle;
};

}  // namespace lumora
