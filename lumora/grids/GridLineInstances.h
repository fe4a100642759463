#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The rules of a cross-tab.
class GridLineInstances : public PersistentCollection<ITKVGridLineInstances> {
public:
    GridLineInstances() noexcept : PersistentCollection(L"GridLineInstance") {}
};

}  // namespace lumora
