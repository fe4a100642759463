/*
 * Tests the searches of a group tree by numeric path, by names and by identifier. A hit does not
 * build a second tree: it gives the searched tree a new root with the found node below it, so most
 * tests build a fresh World for each search or check that a failed one left the outline unchanged.
 * The nodes keep their raw paths, counted from the original root.
 */
#include "tests/grouptree/Groups.h"
#include "tests/support/ClassOverride.h"
#include "tests/support/Nesting.h"

namespace lumora::test {
namespace {

template <ULONG... indexes>
Node NodeWithPath(const wchar_t* name, std::initializer_list<Node> subgroups = {}) {
    // Each list of indexes has a static array of its own, so the pointer stays valid however long
    // the node lives. At least one index is needed, as C++ has no array of length zero.
    static constexpr ULONG kIndexes[] = {indexes...};
    const Node node = NewNode(name, subgroups);
    CheckHResult(Query<ITKVGroupTreeNodeEx>(node)->setGroupPath(sizeof...(indexes), kIndexes));
    return node;
}

Tree TreeOf(const Node& root) {
    const Tree tree = Create<ITKVGroupTree>(CLSID_GroupTree);
    CheckHResult(tree->put_TreeRoot(root.Get()));
    return tree;
}

// World in the form that OutlineOf gives it, which leaves out the root's own name.
constexpr wchar_t kWholeTree[] = L"Asia(Japan) Europe(France(Paris) Italy)";

Tree World() {
    // Each raw path repeats the node's position from the root: Europe is {1}, France {1, 0}, Paris
    // {1, 0, 0} and Italy {1, 1}.
    const Node france = NodeWithPath<1, 0>(L"France", {NodeWithPath<1, 0, 0>(L"Paris")});
    return TreeOf(NewNode(L"World", {NodeWithPath<0>(L"Asia", {NodeWithPath<0, 0>(L"Japan")}),
                                     NodeWithPath<1>(L"Europe", {france, NodeWithPath<1, 1>(L"Italy")})}));
}

VARIANT Reference(VARTYPE type, void* target) {
    VARIANT reference{};
    // The result only points at the target and owns nothing, so the target must outlive it and it
    // must not be cleared.
    reference.vt = VT_BYREF | type;
    reference.byref = target;
    return reference;
}

HRESULT PathSearchResult(const Tree& tree, const VARIANT& path) {
    return Raised([&] { FindByPath(tree, path); });
}

HRESULT NameSearchResult(const Tree& tree, const std::wstring& path) {
    return Raised([&] { FindByNames(tree, path); });
}

}  // namespace

TEST_CASE("a search turns the tree itself into the subtree, in which the old paths still hold") {
    const Tree tree = World();
    // Fetched before the search, since Europe can no longer be reached from the tree afterwards.
    const Node europe = NodeAt(tree, {1});
    Tree subtree;
    Node parent;
    CHECK_OK(tree->FindSubtreeByArrayPathEx(PathOf({1, 0}), subtree.Put(), parent.Put()));
    CHECK(subtree.Get() == tree.Get());
    CHECK(parent.Get() == europe.Get());
    CHECK(GET(NodeAt(tree, {}), GroupName) == L"Korvel Report SubGroup Root");
    CHECK(OutlineOf(tree) == L"France(Paris)");

    // Asia's {0} went with the old root. Paris is still found by its full {1, 0, 0}, although it
    // now lies only two steps below the root.
    CHECK_FALSE(FindByPath(tree, PathOf({0})));
    CHECK(OutlineOf(FindByPath(tree, PathOf({1, 0, 0}))) == L"Paris");
}

TEST_CASE("a search that finds nothing hands out null and leaves the tree alone") {
    const Tree tree = World();
    for (const Variant& path : {PathOf({}), PathOf({2}), PathOf({0, 0, 0})}) {
        // Both start as borrowed pointers that are not null, so the check fails if the search
        // leaves them unwritten. Null results also mean that there is nothing to release.
        ITKVGroupTree* subtree = tree.Get();
        ITKVGroupTreeNode* parent = NodeAt(tree, {}).Get();
        CHECK_OK(tree->FindSubtreeByArrayPathEx(path, &subtree, &parent));
        CHECK_FALSE((subtree || parent));
    }
    CHECK_FALSE(FindByNames(tree, L"Asia\\France"));
    // The original would find Asia by {0}. Its clone does not, so a path search needs nodes whose
    // raw paths have been set.
    CHECK_FALSE(FindByPath(CloneOf(tree), PathOf({0})));
    CHECK(OutlineOf(tree) == kWholeTree);
}

TEST_CASE("the first match in pre-order wins") {
    // Deep and the second twin both have the path {1}. Deep comes first because the search enters
    // Twin before it goes on to Twin's sibling.
    const Node deep = NodeWithPath<0>(L"Twin", {NodeWithPath<1>(L"Deep")});
    const Node root = NewNode(L"Root", {deep, NodeWithPath<1>(L"twin")});
    CHECK(OutlineOf(FindByPath(TreeOf(root), PathOf({1}))) == L"Deep");
    CHECK(OutlineOf(FindByNames(TreeOf(root), L"twin")) == L"Twin(Deep)");
}

TEST_CASE("a path of names ignores case and empty elements") {
    for (const wchar_t* path : {L"Europe\\France", L"\\Europe\\\\France\\", L"EUROPE\\france"}) {
        CHECK(OutlineOf(FindByNames(World(), path)) == L"France(Paris)");
    }
    // A path without any names stands for the root, which then appears below the new root and so
    // is part of the outline.
    for (const wchar_t* path : {L"", L"\\\\"}) {
        CHECK(OutlineOf(FindByNames(World(), path)) == L"World(" + std::wstring(kWholeTree) + L")");
    }
}

TEST_CASE("a search by identifier goes by its VARIANT path") {
    const Tree tree = World();
    const NodeID identifier = CALL(NodeAt(tree, {1, 1}), GetGroupInfo);
    Tree subtree;
    // The identifier has Italy's raw path {1, 1} but no VARIANT path yet, so there is nothing to
    // search by. Once {0} is put, that one decides and Asia is found.
    CHECK_HR(tree->FindSubtreeByNodeID(identifier.Get(), subtree.Put()), E_FAIL);
    CHECK_OK(identifier->put_GroupPath(PathOf({0})));
    CHECK_OK(tree->FindSubtreeByNodeID(identifier.Get(), subtree.Put()));
    CHECK(OutlineOf(subtree) == L"Asia(Japan)");
}

TEST_CASE("a numeric path is a vector of 32-bit integers, also by reference, and nothing else") {
    Variant path = PathOf({1, 1});
    // Three forms lead to the same array: a reference to the array pointer, a reference to a
    // VARIANT that holds the array, and a reference to a VARIANT that is itself a reference.
    VARIANT byReference = Reference(VT_ARRAY | VT_I4, &path.parray);
    for (const VARIANT& good : {byReference, Reference(VT_VARIANT, &path), Reference(VT_VARIANT, &byReference)}) {
        CHECK(OutlineOf(FindByPath(World(), good)) == L"Italy");
    }
    // A search that left the array locked would keep its owner from destroying it.
    CHECK(path.parray->cLocks == 0);

    const Tree tree = World();
    // Among these, the array of VT_R4 has elements as wide as VT_I4, so the element size alone
    // does not decide.
    for (const Variant& bad : {Variant(), Variant(LONG(1)), Variant(Bstr(L"0")), ArrayOf(VT_I4, {1, 1}),
                               ArrayOf(VT_I2, {2}), ArrayOf(VT_R4, {1}), ArrayOf(VT_VARIANT, {1})}) {
        CHECK_HR(PathSearchResult(tree, bad), E_FAIL);
    }
    SAFEARRAY* none = nullptr;
    Variant bytes = ArrayOf(VT_UI1, {1});
    // The VARIANT claims VT_I4 each time, but there is no array pointer, no array, or an array of
    // bytes. The last one shows that the array's own element type counts too.
    for (SAFEARRAY** bad : {static_cast<SAFEARRAY**>(nullptr), &none, &bytes.parray}) {
        CHECK_HR(PathSearchResult(tree, Reference(VT_ARRAY | VT_I4, bad)), E_FAIL);
    }
    CHECK_HR(PathSearchResult(tree, Reference(VT_VARIANT, nullptr)), E_FAIL);
}

TEST_CASE("searches refuse null arguments with E_FAIL") {
    const Tree tree = World();
    Tree subtree;
    CHECK_HR(tree->FindSubtreeByNodeID(nullptr, subtree.Put()), E_FAIL);
    CHECK_HR(tree->FindSubtreeByArrayPath(PathOf({0}), nullptr), E_FAIL);
    CHECK_HR(tree->FindSubtreeByArrayPathEx(PathOf({0}), subtree.Put(), nullptr), E_FAIL);
    CHECK_HR(tree->FindSubtreeByBSTRPath(nullptr, subtree.Put()), E_FAIL);
    CHECK_HR(tree->FindSubtreeByBSTRPath(Bstr(L"Asia").Get(), nullptr), E_FAIL);
    CHECK(OutlineOf(tree) == kWholeTree);
}

TEST_CASE("a gap in the tree ahead of the wanted node fails the search") {
    const Node wanted = NodeWithPath<1>(L"Wanted");
    const Node withoutCollection = NewNode(L"Root");
    CHECK_OK(withoutCollection->put_SubGroupNodes(nullptr));
    // Whether a gap matters depends on whether the search has to use it. A path search goes down
    // into the node without a collection and fails, while a name search passes it by because
    // "Root" is not "Wanted". With a nameless node it is the other way round: paths ignore the
    // name, but a name cannot be compared with null.
    const struct {
        Node root;
        HRESULT byPath, byName;
    } cases[] = {
        {nullptr, E_POINTER, E_POINTER},
        {withoutCollection, E_FAIL, E_FAIL},
        {NewNode(L"Root", {nullptr, wanted}), E_FAIL, E_FAIL},
        {NewNode(L"Root", {withoutCollection, wanted}), E_FAIL, S_OK},
        {NewNode(L"Root", {NewNode(nullptr), wanted}), S_OK, E_UNEXPECTED},
    };
    for (const auto& [root, byPath, byName] : cases) {
        // Each search gets a new tree around the same nodes, because a hit replaces the root that
        // the tree holds.
        CHECK_HR(PathSearchResult(TreeOf(root), PathOf({1})), byPath);
        CHECK_HR(NameSearchResult(TreeOf(root), L"Wanted"), byName);
    }
    CHECK_FALSE(FindByNames(TreeOf(nullptr), L"\\"));
}

TEST_CASE("a search that cannot make the tree's new root fails and leaves the tree as it was") {
    const Tree tree = World();
    const Node europe = NodeAt(tree, {1});
    // Comes after World, whose nodes need this class themselves. While it stands no collection of
    // nodes can be made, and so no new root.
    const ClassOverride missing(CLSID_GroupTreeNodes, []() -> ComPtr<IUnknown> { RaiseError(E_ACCESSDENIED); });
    CHECK_HR(PathSearchResult(tree, PathOf({1})), E_ACCESSDENIED);
    CHECK_HR(NameSearchResult(tree, L"Europe"), E_ACCESSDENIED);
    CHECK(OutlineOf(tree) == kWholeTree);

    // A node cannot be had without its collection, whether activated or cloned.
    Node node = europe;
    CHECK_HR(
        CoCreateInstance(CLSID_GroupTreeNode, nullptr, CLSCTX_INPROC_SERVER, IID_ITKVGroupTreeNode, node.PutVoid()),
        E_ACCESSDENIED);
    CHECK_FALSE(node);
    CHECK_HR(europe->Clone(VARIANT_TRUE, node.Put()), E_ACCESSDENIED);
    CHECK_FALSE(node);
}

TEST_CASE("a search through nodes that hold each other stops at the nesting limit") {
    OnOneMegabyteStack([] {
        // The node becomes its own subgroup. It has no raw path, so {0} never matches and the
        // search keeps going down into the same node.
        const Node ring = NewNode(L"R");
        CHECK_OK(ring->AddSubgroup(ring.Get()));
        const Tree tree = TreeOf(ring);
        CheckTooDeep(PathSearchResult(tree, PathOf({0})));

        std::wstring endless;
        // Every name matches the ring again, so the search by names goes one level deeper with
        // each of them.
        for (int i = 0; i < 100'000; ++i) endless += L"R\\";
        CheckTooDeep(NameSearchResult(tree, endless));
        // Breaks the circle of references, without which the node would keep itself alive.
        CHECK_OK(ring->put_SubGroupNodes(nullptr));
    });
}

}  // namespace lumora::test
