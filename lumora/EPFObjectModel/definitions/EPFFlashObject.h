#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a Flash movie.
struct EPFFlashObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kFlash;

    explicit EPFFlashObject(RecordCursor& in) : EPFReportObject(in, kKind) {
        ReadNames(in);
        if (in.HasMore()) isEmbedded = in.Byte() & 0x01;
    }

    bool isEmbedded = false;
};

}  // namespace lumora
