#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The boxes of a page.
class BoxObjectInstances : public PersistentCollection<ITKVBoxObjectInstances> {
public:
    BoxObjectInstances() noexcept : PersistentCollection(L"BoxObjectInstance") {}
};

}  // namespace lumora
