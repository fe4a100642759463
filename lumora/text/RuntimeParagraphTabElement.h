#pragma once

#include "lumora/text/ParagraphElementLevel.h"

namespace lumora {

/// A tab, as an object.
class RuntimeParagraphTabElement : public ParagraphElementLevel<ITKVRuntimeParagraphTabElement> {
public:
    RuntimeParagraphTabElement() noexcept : ParagraphElementLevel(kvRuntimeParagraphElementKindTab) {}
};

}  // namespace lumora
