#include "lumora/grouptree/GroupTreeNode.h"

#include "brix_util/Activation.h"
#include "lumora/grouptree/GroupTreeNodeID.h"
#include "lumora/grouptree/PathArgument.h"

namespace lumora {

ComPtr<ITKVGroupTreeNodes> SubgroupsOf(ITKVGroupTreeNode& node) {
    ComPtr<ITKVGroupTreeNodes> subgroups;
    CheckHResult(node.get_SubGroupNodes(subgroups.Put()));
    if (!subgroups) RaiseError(E_FAIL, L"The group tree node has no collection of subgroups");
    return subgroups;
}

GroupTreeNode::GroupTreeNode() {
    CheckHResult(Activate(CLSID_GroupTreeNodes, CLSCTX_INPROC_SERVER, SubGroupNodes_));
}

HRESULT GroupTreeNode::GetGroupInfo(ITKVGroupTreeNodeID** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const auto identify = [&] {
        Ref<GroupTreeNodeID> identifier = Make<GroupTreeNodeID>();
        identifier->Identify(GroupName_.Get(), rawPath_);
        *out = identifier.Detach();
    };
    return Guarded(identify, E_OUTOFMEMORY);
}

HRESULT GroupTreeNode::IsEqualByPath(VARIANT path, VARIANT_BOOL* equal) {
    if (!equal) return E_POINTER;
    *equal = VARIANT_FALSE;
    return Guarded([&] {
        const LockedArray array = LockPathArgument(path);
        const PathIndexes indexes = array.Elements();
        if (indexes.empty()) RaiseError(E_FAIL, L"The group path is empty");
        *equal = ToVariantBool(rawPath_.Matches({ULONG(indexes.size()), indexes}));
    });
}

HRESULT GroupTreeNode::IsEqualByPath(ULONG count, const ULONG* indexes, char* equal) {
    if (!equal) return E_POINTER;
    if (!indexes) return E_INVALIDARG;
    *equal = rawPath_.Matches(RawGroupPath::Borrowing(count, indexes));
    return S_OK;
}

bool GroupTreeNode::HasName(const wchar_t* name) const {
    if (!GroupName_.Get()) RaiseError(E_UNEXPECTED, L"The group tree node has no name");
    return CompareBstr(GroupName_.Get(), name, /*ignoreCase=*/true);
}

HRESULT GroupTreeNode::IsEqualByName(BSTR name, VARIANT_BOOL* equal) {
    if (!equal) return E_POINTER;
    return Guarded([&] { *equal = ToVariantBool(HasName(name)); });
}

HRESULT GroupTreeNode::IsEqualByName(LPCWSTR name, char* equal) {
    if (!name || !equal) return E_POINTER;
    return Guarded([&] { *equal = HasName(name); });
}

HRESULT GroupTreeNode::GetNumberOfLoadedSubgroups(LONG* out) {
    if (!out) return E_POINTER;
    return Guarded([&] { CheckHResult(SubgroupsOf(*this)->get_Count(out)); });
}

HRESULT GroupTreeNode::GetNthSubgroup(LONG index, ITKVGroupTreeNode** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] { CheckHResult(SubgroupsOf(*this)->get_Item(index, out)); });
}

HRESULT GroupTreeNode::GetLastSubgroup(ITKVGroupTreeNode** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] {
        const ComPtr subgroups = SubgroupsOf(*this);
        LONG count = 0;
        CheckHResult(subgroups->get_Count(&count));
        if (count > 0) CheckHResult(subgroups->get_Item(count - 1, out));
    });
}

HRESULT GroupTreeNode::AddSubgroup(ITKVGroupTreeNode* subgroup) {
    return Guarded([&] { return SubgroupsOf(*this)->Add(subgroup); });
}

void GroupTreeNode::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(GroupName));
    walk(LUMORA_PROPERTY(IsVisible));
    walk(LUMORA_PROPERTY(NumberOfChildren));
    walk(LUMORA_PROPERTY(SubGroupNodes));
    walk(LUMORA_PROPERTY(IsHierarchicalGroup));
    walk(LUMORA_PROPERTY(IsNewQueryNeededForChildren));
    walk(LUMORA_PROPERTY(LevelInHierarchy));
    walk(LUMORA_PROPERTY(IsNodeExpanded));
    walk(LUMORA_PROPERTY(IsDrillDownNode));
}

}  // namespace lumora
