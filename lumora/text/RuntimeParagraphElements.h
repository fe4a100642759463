#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// Runs of text and tabs, as objects.
class RuntimeParagraphElements : public PersistentCollection<ITKVRuntimeParagraphElements> {
public:
    RuntimeParagraphElements() noexcept : PersistentCollection(L"RuntimeParagraphElement", 16) {}
};

}  // namespace lumora
