/*
 * Tests tree nodes and the identifiers they hand out. Both know a path in two forms: a raw one,
 * set as count and indexes through the Ex interfaces, which comparisons use, and a VARIANT one,
 * which is only stored and read back here. The tests also cover who owns names and paths, what a
 * clone takes along, and how null names, null entries and missing collections behave.
 */
#include "tests/grouptree/Groups.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

// The two paths differ only in the second index. Callers choose how many indexes count, so {3, 1}
// and {3, 1, 4} both come from kPath.
constexpr ULONG kPath[] = {3, 1, 4};
constexpr ULONG kOtherPath[] = {3, 2, 4};

NodeID NewID(const wchar_t* name, ULONG count, const ULONG* indexes) {
    const auto raw = Create<ITKVGroupTreeNodeIDEx>(CLSID_GroupTreeNodeID);
    CheckHResult(raw->setGroupName(name));
    CheckHResult(raw->setGroupPath(count, indexes));
    return Query<ITKVGroupTreeNodeID>(raw);
}

/// Asks through both interfaces, which must agree.
bool HasPath(const Node& node, const std::vector<ULONG>& indexes) {
    // The start values cannot pass by accident: if neither call wrote its result, 1 would be
    // compared with -2. A true answer is -1 in the one form and 1 in the other, hence the minus
    // sign.
    VARIANT_BOOL equal = 1;
    char rawEqual = 2;
    CHECK_OK(node->IsEqualByPath(PathOf(indexes), &equal));
    CHECK_OK(Query<ITKVGroupTreeNodeEx>(node)->IsEqualByPath(ULONG(indexes.size()), indexes.data(), &rawEqual));
    CHECK(equal == -rawEqual);
    return equal == VARIANT_TRUE;
}

}  // namespace

TEST_CASE("identifiers match by level and raw path, and are equal by name") {
    const NodeID north = NewID(L"North", 2, kPath);
    CHECK(Match(north, NewID(L"South", 2, kPath)));
    CHECK_FALSE(Match(north, NewID(L"North", 2, kOtherPath)));
    CHECK_FALSE(Match(north, NewID(L"North", 3, kPath)));

    const NodeID root = NewID(L"North", 0, kPath);
    // At level 0 there is no raw path to match, so an identifier does not even match itself.
    CHECK_FALSE(Match(root, root));
    // Equality looks at the name alone, and exactly: levels 2 and 0 make no difference, but
    // "north" is not "North".
    CHECK(Equal(north, root));
    CHECK_FALSE(Equal(north, NewID(L"north", 2, kPath)));

    VARIANT_BOOL matched;
    CHECK_HR(north->MatchID(nullptr, &matched), E_POINTER);
    CHECK_HR(north->MatchID(north.Get(), nullptr), E_POINTER);
}

TEST_CASE("an identifier's clone has a name of its own and nothing else") {
    std::wstring name = L"North";
    const NodeID identifier = NewID(name.c_str(), 2, kPath);
    CHECK_OK(Query<ITKVGroupTreeNodeIDEx>(identifier)->setGroupNamePath(L"/North"));
    CHECK(GET(identifier, GroupNamePath) == L"/North");

    const NodeID clone = CloneOf(identifier);
    // Changing the caller's buffer shows through in the identifier, which keeps the pointer it was
    // given. The clone still reads "North" and so has a copy.
    name[0] = L'W';
    CHECK(GET(identifier, GroupName) == L"Worth");
    CHECK(GET(clone, GroupName) == L"North");
    CHECK(GET(clone, GroupLevel) == 0);
    CHECK(GET(clone, GroupNamePath) == L"<null>");
}

TEST_CASE("a level beyond the raw path makes no comparison read past it") {
    // The third index lies in memory and would match, but was never handed over.
    const NodeID whole = NewID(L"", 3, kPath);
    // Two ways for the level to exceed the path: two indexes handed over and the level then raised
    // to 3, or a count of 3 with a null pointer.
    for (const NodeID& stretched : {NewID(L"", 2, kPath), NewID(L"", 3, nullptr)}) {
        CHECK_OK(stretched->put_GroupLevel(3));
        CHECK_FALSE(Match(stretched, whole));
        CHECK_FALSE(Match(whole, stretched));
    }

    const Node node = NewNode(L"North");
    CHECK_OK(Query<ITKVGroupTreeNodeEx>(node)->setGroupPath(2, kPath));
    CHECK_OK(node->put_GroupLevel(3));
    CHECK_FALSE(HasPath(node, {3, 1, 4}));
    CHECK_FALSE(Match(CALL(node, GetGroupInfo), whole));
    // A lower level shortens the path that is compared: of {3, 1}, only {3} is left.
    CHECK_OK(node->put_GroupLevel(1));
    CHECK(HasPath(node, {3}));
}

TEST_CASE("a node compares its raw path, never its VARIANT path") {
    const Node node = NewNode(L"North");
    const auto raw = Query<ITKVGroupTreeNodeEx>(node);
    char rawEqual = 0;
    // A node without a path equals a path of no indexes, provided that the pointer is not null.
    // The VARIANT form refuses an empty array instead.
    CHECK_OK(raw->IsEqualByPath(0, kPath, &rawEqual));
    CHECK(rawEqual == 1);
    CHECK_HR(raw->IsEqualByPath(0, nullptr, &rawEqual), E_INVALIDARG);
    VARIANT_BOOL equal;
    CHECK_HR(node->IsEqualByPath(PathOf({}), &equal), E_FAIL);
    CHECK_HR(node->IsEqualByPath(ArrayOf(VT_I2, {2}), &equal), E_FAIL);

    // The VARIANT path changes neither the level nor the answer, even though it holds the very
    // indexes that are asked for.
    CHECK_OK(node->put_GroupPath(PathOf({3, 1})));
    CHECK(GET(node, GroupLevel) == 0);
    CHECK_FALSE(HasPath(node, {3, 1}));

    CHECK_OK(raw->setGroupPath(2, kPath));
    CHECK(HasPath(node, {3, 1}));
    CHECK_FALSE(HasPath(node, {3, 2}));
    CHECK_FALSE(HasPath(node, {3}));
    // Setting the raw path has not touched the VARIANT path put earlier.
    CHECK(GET(node, GroupPath).vt == (VT_ARRAY | VT_I4));
}

TEST_CASE("a VARIANT path that cannot be copied is refused and leaves the old one") {
    // Generic, because nodes and identifiers share the property but no common interface here.
    const auto check = [](const auto& group) {
        VARIANT invalid{};
        // No VARIANT can have this type, so copying it fails. The old array's type then shows that
        // the value was not cleared before the copy.
        invalid.vt = VT_TYPEMASK;
        CHECK_OK(group->put_GroupPath(PathOf({7})));
        CHECK_HR(group->put_GroupPath(invalid), DISP_E_BADVARTYPE);
        CHECK(GET(group, GroupPath).vt == (VT_ARRAY | VT_I4));
    };
    check(NewNode(L"North"));
    check(NewID(L"North", 0, nullptr));
}

TEST_CASE("a node compares its name whatever the case, and cannot without one") {
    VARIANT_BOOL equal = VARIANT_FALSE;
    char rawEqual = 0;
    const Node node = NewNode(L"North");
    const auto raw = Query<ITKVGroupTreeNodeEx>(node);
    CHECK_OK(raw->IsEqualByName(L"NORTH", &rawEqual));
    CHECK(rawEqual == 1);
    CHECK_HR(raw->IsEqualByName(nullptr, &rawEqual), E_POINTER);
    // A null BSTR counts as an empty string when it is the argument. A null name on the node
    // itself is different: nothing can be compared with it, not even an empty text.
    CHECK_OK(NewNode(L"")->IsEqualByName(nullptr, &equal));
    CHECK(equal == VARIANT_TRUE);

    CHECK_OK(node->put_GroupName(nullptr));
    CHECK_HR(node->IsEqualByName(nullptr, &equal), E_UNEXPECTED);
    CHECK_HR(raw->IsEqualByName(L"", &rawEqual), E_UNEXPECTED);
}

TEST_CASE("a node that is given its own string keeps it where it is") {
    const Node node = NewNode(L"North");
    const auto raw = Query<ITKVGroupTreeNodeEx>(node);
    LPCWSTR before = nullptr, after = nullptr;
    CHECK_OK(raw->getGroupName(&before));
    // The argument is the node's own buffer. A setter that freed the old name before copying the
    // new one would read freed memory, and one that copied first would move the string.
    CHECK_OK(node->put_GroupName(const_cast<BSTR>(before)));
    CHECK_OK(raw->getGroupName(&after));
    CHECK(bool(before == after));
}

TEST_CASE("a node's identifier outlasts its name, its path and the node") {
    std::vector<ULONG> indexes{3, 1};
    Node node = NewNode(L"North");
    CHECK_OK(Query<ITKVGroupTreeNodeEx>(node)->setGroupPath(2, indexes.data()));
    CHECK_OK(node->put_GroupPath(PathOf(indexes)));
    const NodeID identifier = CALL(node, GetGroupInfo);

    CHECK_OK(node->put_GroupName(Bstr(L"South").Get()));
    node = NewNode(L"Other");
    // The same number of elements reuses the vector's memory, so a path that still pointed there
    // would now read {9, 9} and the match with {3, 1} below would fail.
    indexes.assign({9, 9});
    CHECK(GET(identifier, GroupName) == L"North");
    // The identifier takes over the name and the raw path, but not the VARIANT path.
    CHECK(GET(identifier, GroupPath).vt == VT_EMPTY);
    CHECK(Match(identifier, NewID(L"", 2, kPath)));
}

TEST_CASE("subgroups are reached by position, and null entries survive a clone and XML") {
    const Node node = NewNode(L"Root", {NewNode(L"A", {NewNode(L"A1")}), nullptr, NewNode(L"B")});
    CHECK(CALL(node, GetNumberOfLoadedSubgroups) == 3);
    CHECK(GET(CALL(node, GetLastSubgroup), GroupName) == L"B");
    CHECK_FALSE(CALL(NewNode(L"Leaf"), GetLastSubgroup));
    Node subgroup;
    CHECK_OK(node->GetNthSubgroup(1, subgroup.Put()));
    CHECK_FALSE(subgroup);
    // Positions start at 0, and null entries count: 1 is the null entry and succeeds, 3 is the
    // first one past the end.
    CHECK_HR(node->GetNthSubgroup(3, subgroup.Put()), DISP_E_BADINDEX);

    CHECK(Outline(CloneOf(node)) == L"A(A1) - B");
    const Node loaded = NewNode(nullptr);
    CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(node.Get())));
    CHECK(Outline(loaded) == L"A(A1) - B");

    // Without its collection a node has no count, not even 0, and cannot take a subgroup until it
    // is given one.
    CHECK_OK(node->put_SubGroupNodes(nullptr));
    LONG count;
    CHECK_HR(node->GetNumberOfLoadedSubgroups(&count), E_FAIL);
    CHECK_HR(node->GetNthSubgroup(0, subgroup.Put()), E_FAIL);
    CHECK_HR(node->GetLastSubgroup(subgroup.Put()), E_FAIL);
    CHECK_HR(node->AddSubgroup(loaded.Get()), E_FAIL);
}

TEST_CASE("a document that names a collection again inside itself fails the load, and leaves nothing alive") {
    // The inner SubGroupNodes repeats id 1 while the outer element of that id is still being read.
    const Element element = ParseElement(
        L"<Node><SubGroupNodes xsi:type='KorvelReports12.GroupTreeNodes' id='1'>"
        L"<GroupTreeNode xsi:type='KorvelReports12.GroupTreeNode' id='2'>"
        L"<SubGroupNodes xsi:type='KorvelReports12.GroupTreeNodes' id='1'/>"
        L"</GroupTreeNode></SubGroupNodes></Node>");
    CHECK_HR(LoadFromElement(NewNode(nullptr).Get(), element, NewContext().Get()), E_FAIL);
    CHECK(TakeErrorDescription().find(L"An object is named inside itself") != std::wstring::npos);
}

TEST_CASE("a node's flags keep their bits, but copy and compare as true or false") {
    const Node node = NewNode(L"North");
    // 1 is neither VARIANT_TRUE nor VARIANT_FALSE. The getter returns it as it was put, a compare
    // treats it like the default of true, and a clone gets a plain VARIANT_TRUE.
    CHECK_OK(node->put_IsVisible(1));
    CHECK(GET(node, IsVisible) == 1);
    CHECK(Equal(node, NewNode(L"North")));
    CHECK(GET(CloneOf(node), IsVisible) == VARIANT_TRUE);
}

}  // namespace lumora::test
