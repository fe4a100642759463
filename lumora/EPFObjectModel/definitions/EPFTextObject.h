#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"
#include "lumora/EPFObjectModel/text/EPFParagraph.h"

namespace lumora {

/// The definition of a text object.
struct EPFTextObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kText;

    explicit EPFTextObject(RecordCursor& in) : EPFReportObject(in, kKind) { ReadNames(in); }

    /// For the instances that bring none of their own.
    EPFParagraphs paragraphs;
};

}  // namespace lumora
