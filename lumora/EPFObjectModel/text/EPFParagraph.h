/*
 * Holds a paragraph between reading and building: its format comes from one record, while lines
 * and tab stops are added from outside. Build is const, so one paragraph can be built more than
 * once.
 */
#pragma once

#include <optional>
#include <vector>

#include "lumora/EPFObjectModel/formats/Indents.h"
#include "lumora/EPFObjectModel/text/EPFTabStop.h"
#include "lumora/EPFObjectModel/text/EPFTextLine.h"

namespace lumora {

/// A paragraph of a text object or of its definition.
class EPFParagraph {
public:
    explicit EPFParagraph(RecordCursor& in);

    ComPtr<ITKVRuntimeParagraph> Build(BuildContext& context) const;

    std::vector<EPFTextLine> lines;
    std::vector<EPFTabStop> tabStops;

private:
    struct LineSpacing {
        KvLineSpacingTypeEnum type;
        ULONG amount;
    };

    KvAlignmentEnum alignment_;
    Indents indents_;
    // Empty when the record ends after the indents, which differs from a spacing of 0.
    std::optional<LineSpacing> lineSpacing_;
    bool rightToLeft_ = false;
};

using EPFParagraphs = std::vector<EPFParagraph>;

}  // namespace lumora
