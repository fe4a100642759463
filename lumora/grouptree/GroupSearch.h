#pragma once

// The walks behind a tree's searches. The nodes may be anybody's and may hold each other. A missing start raises
// E_POINTER, and a node without a collection or a null subgroup on the way raises E_FAIL.

#include <string_view>

#include "brix_util/ComPtr.h"
#include "idl/LumoraLib.h"
#include "lumora/grouptree/RawGroupPath.h"

namespace lumora {

/// Both are null when nothing was found.
struct FoundGroup {
    ComPtr<ITKVGroupTreeNode> node;
    ComPtr<ITKVGroupTreeNode> parent;
};

/// The first node below `start`, in pre-order, that carries the path. Positions are no guide, because hierarchical
/// groups and earlier searches move nodes.
FoundGroup FindSubtreeNodeByPath(ComPtr<ITKVGroupTreeNode> start, PathIndexes path);

/// Descends by the names between backslashes; without any it gives `start`. Null when a name matches no subgroup.
ComPtr<ITKVGroupTreeNode> FindNodeByNamePath(ComPtr<ITKVGroupTreeNode> start, std::wstring_view path);

}  // namespace lumora
