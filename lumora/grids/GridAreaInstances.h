#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The rows, columns and labels of a cross-tab, in one list.
class GridAreaInstances : public PersistentCollection<ITKVGridAreaInstances> {
public:
    GridAreaInstances() noexcept : PersistentCollection(L"GridAreaInstance") {}
};

}  // namespace lumora
