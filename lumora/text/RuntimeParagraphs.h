#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The paragraphs of a text object or a string field.
class RuntimeParagraphs : public PersistentCollection<ITKVRuntimeParagraphs> {
public:
    RuntimeParagraphs() noexcept : PersistentCollection(L"RuntimeParagraph", 16) {}
};

}  // namespace lumora
