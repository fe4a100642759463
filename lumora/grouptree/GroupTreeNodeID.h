#pragma once

#include <vector>

#include "lumora/grouptree/GroupWithPath.h"

namespace lumora {

/// Names a group of the report without holding its node. Scripts can read its name and name path but not set them.
class GroupTreeNodeID : public GroupWithPath<ITKVGroupTreeNodeID, ITKVGroupTreeNodeIDEx> {
public:
    STDMETHODIMP get_GroupName(BSTR* out) final { return CopyBstrOut(GroupName_.Get(), out); }
    STDMETHODIMP put_GroupName(BSTR) final { return E_NOTIMPL; }
    STDMETHODIMP getGroupName(LPCWSTR* out) final { return GetValue(GroupName_.Get(), out); }
    STDMETHODIMP setGroupName(LPCWSTR name) final { return BorrowText(GroupName_, name); }

    LUMORA_BORROWED_TEXT(GroupNamePath)

    /// Compares the raw paths. Identifiers of level 0 never match.
    STDMETHODIMP MatchID(ITKVGroupTreeNodeID* other, VARIANT_BOOL* matched) final;

    /// Takes copies of a node's name and path, which the node may free before the identifier goes.
    void Identify(const wchar_t* name, const RawGroupPath& path);

private:
    static PathIndexes IndexesOf(ITKVGroupTreeNodeID& identifier);

    void Walk(PropertyWalk& walk) final;

    Text GroupName_;
    std::vector<ULONG> ownIndexes_;
};

}  // namespace lumora
