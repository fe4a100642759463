#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The subgroups of a node that have been loaded so far.
class GroupTreeNodes : public PersistentCollection<ITKVGroupTreeNodes> {
public:
    GroupTreeNodes() noexcept : PersistentCollection(L"GroupTreeNode") {}
};

}  // namespace lumora
