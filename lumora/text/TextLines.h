#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The lines of a paragraph.
class TextLines : public PersistentCollection<ITKVTextLines> {
public:
    TextLines() noexcept : PersistentCollection(L"TextLine", 16) {}
};

}  // namespace lumora
