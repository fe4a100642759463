#pragma once

#include "lumora/text/RuntimeTabStops.h"
#include "lumora/text/TextLines.h"

namespace lumora {

/// A paragraph as it was laid out.
class RuntimeParagraph : public Persistent<ITKVRuntimeParagraph> {
public:
    LUMORA_OBJECT(ITKVIndentAndSpacingFormat, IndentAndSpacingFormat)
    LUMORA_LAZY_OBJECT(TextLines, TextLines)
    LUMORA_LAZY_OBJECT(RuntimeTabStops, TabStops)
    LUMORA_VALUE(KvAlignmentEnum, HorizontalAlignment, kvAlignmentDefault)
    LUMORA_FLAG(RightToLeftReading, false)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(RightToLeftReading));
        walk(LUMORA_PROPERTY(HorizontalAlignment), HorizontalAlignmentMap);
        walk(LUMORA_PROPERTY(TabStops));
        walk(LUMORA_PROPERTY(TextLines));
        walk(LUMORA_PROPERTY(IndentAndSpacingFormat));
    }
};

}  // namespace lumora
