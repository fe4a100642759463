#pragma once

#include "lumora/grouptree/GroupWithPath.h"

namespace lumora {

/// One group of the report. `NumberOfChildren` counts the subgroups that the report announces, loaded or not.
class GroupTreeNode : public GroupWithPath<ITKVGroupTreeNode, ITKVGroupTreeNodeEx> {
public:
    /// Activates the collection through COM, so whoever makes many nodes opens an `ActivationScope`.
    GroupTreeNode();

    LUMORA_BORROWABLE_TEXT(GroupName)
    LUMORA_OBJECT(ITKVGroupTreeNodes, SubGroupNodes)
    LUMORA_VALUE(LONG, NumberOfChildren, 0)
    LUMORA_VALUE(LONG, LevelInHierarchy, 0)
    LUMORA_RAW_FLAG(IsVisible, true)
    LUMORA_RAW_FLAG(IsHierarchicalGroup, false)
    LUMORA_RAW_FLAG(IsNewQueryNeededForChildren, false)
    LUMORA_RAW_FLAG(IsNodeExpanded, false)
    LUMORA_RAW_FLAG(IsDrillDownNode, false)

    STDMETHODIMP GetGroupInfo(ITKVGroupTreeNodeID** out) final;

    STDMETHODIMP IsEqualByPath(VARIANT path, VARIANT_BOOL* equal) final;
    STDMETHODIMP IsEqualByPath(ULONG count, const ULONG* indexes, char* equal) final;

    /// These two ignore case.
    STDMETHODIMP IsEqualByName(BSTR name, VARIANT_BOOL* equal) final;
    STDMETHODIMP IsEqualByName(LPCWSTR name, char* equal) final;

    STDMETHODIMP GetNumberOfLoadedSubgroups(LONG* out) final;
    STDMETHODIMP GetNthSubgroup(LONG index, ITKVGroupTreeNode** out) final;
    STDMETHODIMP GetLastSubgroup(ITKVGroupTreeNode** out) final;
    STDMETHODIMP AddSubgroup(ITKVGroupTreeNode* subgroup) final;

private:
    bool HasName(const wchar_t* name) const;

    void Walk(PropertyWalk& walk) final;
};

/// The collection of anybody's node. Raises E_FAIL when it has none.
ComPtr<ITKVGroupTreeNodes> SubgroupsOf(ITKVGroupTreeNode& node);

}  // namespace lumora
