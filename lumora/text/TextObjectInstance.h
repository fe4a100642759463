#pragma once

#include "lumora/text/itkvtextobjectinstanceimpl.h"

namespace lumora {

/// Formatted text on a page: a heading, a label, a block of prose.
class TextObjectInstance : public ITKVTextObjectInstanceImpl<ITKVTextObjectInstance> {
public:
    TextObjectInstance() noexcept : ITKVTextObjectInstanceImpl(kvObjectInstanceKindTextObject) {}
};

}  // namespace lumora
