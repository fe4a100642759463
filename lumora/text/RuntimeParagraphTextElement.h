#pragma once

#include "lumora/text/ParagraphElementLevel.h"

namespace lumora {

/// A run of text, as an object. Its two VARIANTs are meant for flag arrays with one entry for each character.
class RuntimeParagraphTextElement : public ParagraphElementLevel<ITKVRuntimeParagraphTextElement> {
public:
    RuntimeParagraphTextElement() noexcept : ParagraphElementLevel(kvRuntimeParagraphElementKindText) {}

    LUMORA_TEXT(Text)
    LUMORA_VALUE(LONG, CharacterSpacing, 0)
    LUMORA_FLAG(RightToLeftReading, false)
    LUMORA_VARIANT(NeedsToJoinTheNext)
    LUMORA_VARIANT(IsWhiteSpace)

private:
    void Walk(PropertyWalk& walk) final;
};

}  // namespace lumora
