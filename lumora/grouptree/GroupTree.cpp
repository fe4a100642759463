#include "lumora/grouptree/GroupTree.h"

#include "lumora/grouptree/GroupSearch.h"
#include "lumora/grouptree/GroupTreeNode.h"
#include "lumora/grouptree/PathArgument.h"

namespace lumora {

HRESULT GroupTree::FindSubtreeByNodeID(ITKVGroupTreeNodeID* identifier, ITKVGroupTree** subtree) {
    if (subtree) *subtree = nullptr;
    if (!identifier || !subtree) return E_FAIL;
    Variant path;
    const HRESULT result = identifier->get_GroupPath(path.Put());
    return FAILED(result) ? result : FindSubtreeByArrayPath(path, subtree);
}

HRESULT GroupTree::FindSubtreeByArrayPath(VARIANT path, ITKVGroupTree** subtree) {
    ComPtr<ITKVGroupTreeNode> parent;
    return FindSubtreeByArrayPathEx(path, subtree, parent.Put());
}

HRESULT GroupTree::FindSubtreeByArrayPathEx(VARIANT path, ITKVGroupTree** subtree, ITKVGroupTreeNode** parent) {
    if (subtree) *subtree = nullptr;
    if (parent) *parent = nullptr;
    if (!subtree || !parent) return E_FAIL;
    return Guarded([&] {
        const LockedArray array = LockPathArgument(path);
        if (array.Elements().empty()) return;
        FoundGroup found = FindSubtreeNodeByPath(TreeRoot_, array.Elements());
        if (!found.node) return;
        *subtree = MakeSubtree(*found.node).Detach();
        *parent = found.parent.Detach();
    });
}

HRESULT GroupTree::FindSubtreeByBSTRPath(BSTR path, ITKVGroupTree** subtree) {
    if (subtree) *subtree = nullptr;
    if (!path || !subtree) return E_FAIL;
    return Guarded([&] {
        if (const ComPtr found = FindNodeByNamePath(TreeRoot_, path)) *subtree = MakeSubtree(*found).Detach();
    });
}

ComPtr<ITKVGroupTree> GroupTree::MakeSubtree(ITKVGroupTreeNode& node) {
    const Ref<GroupTreeNode> root = Make<GroupTreeNode>();
    root->setGroupName(L"Korvel Report SubGroup Root");
    CheckHResult(root->AddSubgroup(&node));
    TreeRoot_ = root;
    return GetTypedInterface();
}

void GroupTree::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(IsHierarchicalTree));
    walk(LUMORA_PROPERTY(TreeRoot));
}

}  // namespace lumora
