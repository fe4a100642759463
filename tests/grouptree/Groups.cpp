/*
 * Builds group trees and paths for the tests, runs searches on them, and turns the results into
 * short texts to compare. Failures inside a helper are raised, so callers handle only values.
 */
#include "tests/grouptree/Groups.h"

namespace lumora::test {

Node NewNode(const wchar_t* name, std::initializer_list<Node> subgroups) {
    const Node node = Create<ITKVGroupTreeNode>(CLSID_GroupTreeNode);
    CheckHResult(node->put_GroupName(Bstr(name).Get()));
    for (const Node& subgroup : subgroups) CheckHResult(node->AddSubgroup(subgroup.Get()));
    return node;
}

Variant ArrayOf(VARTYPE elementType, std::initializer_list<ULONG> counts) {
    std::vector<SAFEARRAYBOUND> bounds;
    // The 1 is the lower bound, so code that assumes indexes from 0 would miss the first element.
    for (const ULONG count : counts) bounds.push_back({count, 1});
    Variant array;
    array.vt = VT_ARRAY | elementType;
    array.parray = SafeArrayCreate(elementType, UINT(bounds.size()), bounds.data());
    return array;
}

Variant PathOf(const std::vector<ULONG>& indexes) {
    Variant path = ArrayOf(VT_I4, {ULONG(indexes.size())});
    // VT_I4 elements and ULONG are both 32 bits wide, so the indexes can be copied straight into
    // the array's data.
    std::ranges::copy(indexes, static_cast<ULONG*>(path.parray->pvData));
    return path;
}

std::wstring Outline(const Node& node) {
    const ComPtr subgroups = GET(node, SubGroupNodes);
    std::wstring outline;
    for (LONG index = 0; index < GET(subgroups, Count); ++index) {
        const Node subgroup = ItemAt(subgroups, index);
        if (index > 0) outline += L" ";
        outline += subgroup ? GET(subgroup, GroupName) : L"-";
        // Leaves get no parentheses: A with A1 below it gives "A(A1)", while B alone stays "B".
        if (subgroup && CALL(subgroup, GetNumberOfLoadedSubgroups) > 0) outline += L"(" + Outline(subgroup) + L")";
    }
    return outline;
}

std::wstring OutlineOf(const Tree& tree) {
    return tree ? Outline(GET(tree, TreeRoot)) : L"<null>";
}

Node NodeAt(const Tree& tree, std::initializer_list<LONG> positions) {
    Node node = GET(tree, TreeRoot);
    // Without positions the loop does not run, and the root itself comes back.
    for (const LONG position : positions) node = ItemAt(GET(node, SubGroupNodes), position);
    return node;
}

Tree FindByPath(const Tree& tree, const VARIANT& path) {
    Tree subtree;
    PassOnFailure(tree->FindSubtreeByArrayPath(path, subtree.Put()));
    return subtree;
}

Tree FindByNames(const Tree& tree, const std::wstring& path) {
    Tree subtree;
    PassOnFailure(tree->FindSubtreeByBSTRPath(Bstr(path).Get(), subtree.Put()));
    return subtree;
}

bool Match(const NodeID& a, const NodeID& b) {
    // 1 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE, so a result that was never written does
    // not pass for a match.
    VARIANT_BOOL matched = 1;
    CheckHResult(a->MatchID(b.Get(), &matched));
    return matched == VARIANT_TRUE;
}

}  // namespace lumora::test
