#include "lumora/grouptree/GroupSearch.h"

#include "lumora/core/NestingGuard.h"
#include "lumora/grouptree/GroupTreeNode.h"

namespace lumora {
namespace {

using Node = ComPtr<ITKVGroupTreeNode>;

constexpr wchar_t kNameSeparator = L'\\';

/// The subgroups of a node, for as long as a search is on their level.
class Level {
public:
    explicit Level(ITKVGroupTreeNode* parent) {
        if (!parent) RaiseError(E_POINTER, L"The group tree has no root");
        subgroups_ = SubgroupsOf(*parent);
        CheckHResult(subgroups_->get_Count(&count_));
    }

    /// Null after the last.
    Node Next() {
        if (next_ >= count_) return nullptr;
        Node subgroup;
        CheckHResult(subgroups_->get_Item(next_++, subgroup.Put()));
        if (!subgroup) RaiseError(E_FAIL, L"The group tree holds a null node");
        return subgroup;
    }

private:
    NestingGuard nesting_;
    ComPtr<ITKVGroupTreeNodes> subgroups_;
    LONG count_ = 0;
    LONG next_ = 0;
};

bool HasPath(ITKVGroupTreeNode& node, PathIndexes path) {
    const auto raw = Query<ITKVGroupTreeNodeEx>(&node);
    if (!raw) RaiseError(E_NOINTERFACE);
    char equal = 0;
    CheckHResult(raw->IsEqualByPath(ULONG(path.size()), path.data(), &equal));
    return equal != 0;
}

bool HasName(ITKVGroupTreeNode& node, const Bstr& name) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    CheckHResult(node.IsEqualByName(name.Get(), &equal));
    return equal != VARIANT_FALSE;
}

}  // namespace

FoundGroup FindSubtreeNodeByPath(Node start, PathIndexes path) {
    Level level(start.Get());
    while (const Node subgroup = level.Next()) {
        if (HasPath(*subgroup, path)) return {subgroup, start};
        if (FoundGroup below = FindSubtreeNodeByPath(subgroup, path); below.node) return below;
    }
    return {};
}

Node FindNodeByNamePath(Node start, std::wstring_view path) {
    const size_t begin = path.find_first_not_of(kNameSeparator);
    if (begin == path.npos) return start;
    const size_t end = std::min(path.find(kNameSeparator, begin), path.size());
    const Bstr name(path.substr(begin, end - begin));

    Level level(start.Get());
    while (const Node subgroup = level.Next()) {
        if (HasName(*subgroup, name)) return FindNodeByNamePath(subgroup, path.substr(end));
    }
    return nullptr;
}

}  // namespace lumora
