#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a field that holds a picture.
struct EPFBlobFieldObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kBlobField;

    explicit EPFBlobFieldObject(RecordCursor& in) : EPFReportObject(in, kKind) {
        fieldName = in.String();
        ReadNames(in);
    }

    const wchar_t* fieldName;
};

}  // namespace lumora
