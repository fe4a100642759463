#pragma once

#include "lumora/core/Persistent.h"
#include "lumora/page/DebugAndViewContext.h"

namespace lumora {

/// The groups of a report, by which a viewer navigates. A search that finds a group turns this very tree into that
/// group's subtree and hands it out; one that finds none hands out null and changes nothing.
class GroupTree : public Persistent<ITKVGroupTree>, public DebugAndViewContext {
public:
    using Interfaces = InterfaceList<Dual, IDebugAndViewContext, PersistentInterfaces>;

    LUMORA_OBJECT(ITKVGroupTreeNode, TreeRoot)
    LUMORA_RAW_FLAG(IsHierarchicalTree, false)

    /// Searches by the identifier's VARIANT path, which only a host sets.
    STDMETHODIMP FindSubtreeByNodeID(ITKVGroupTreeNodeID* identifier, ITKVGroupTree** subtree) final;
    STDMETHODIMP FindSubtreeByArrayPath(VARIANT path, ITKVGroupTree** subtree) final;
    STDMETHODIMP FindSubtreeByArrayPathEx(VARIANT path, ITKVGroupTree** subtree, ITKVGroupTreeNode** parent) final;
    STDMETHODIMP FindSubtreeByBSTRPath(BSTR path, ITKVGroupTree** subtree) final;

private:
    /// Gives this tree a new root that holds only the node, and returns the tree.
    ComPtr<ITKVGroupTree> MakeSubtree(ITKVGroupTreeNode& node);

    void Walk(PropertyWalk& walk) final;
};

}  // namespace lumora
