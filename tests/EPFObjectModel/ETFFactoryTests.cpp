/*
 * Feeds hand-built ETF records to the group tree factory and compares the resulting tree, or the
 * error, with what is expected. Builders near the top chain records onto a writer, Read passes
 * them to the factory as one variant, and the cases look at the tree as an outline, by position or
 * by path. Record order matters: the header comes first, and flags and visibility apply to the
 * groups read after them. Later cases check that results outlive their source, that a failed call
 * leaves the factory usable, and that the deepest permitted tree still works.
 */
#include "tests/grouptree/Groups.h"
#include "tests/support/EtfWriter.h"
#include "tests/support/LateBound.h"
#include "tests/support/Nesting.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Factory = ComPtr<ITKVETFFactory>;

Factory NewFactory() {
    return Create<ITKVETFFactory>(CLSID_ETFFactory);
}

// The default argument is evaluated at each call, so a Read without a factory gets a fresh one
// that is gone when it returns. Pass a factory to check what one call leaves behind for the next.
Tree Read(const RecordWriter& records, const Factory& factory = NewFactory()) {
    Tree tree;
    PassOnFailure(factory->GetGroupTree(records.AsVariant(), tree.Put()));
    return tree;
}

EtfWriter WithHeader() {
    return EtfWriter().Header();
}

// Four records, so a record appended to this is number 5 in error messages. The 5 and the 7 are
// child counts stated by the data; they need not match the subgroups that follow.
EtfWriter Europe() {
    return EtfWriter().Header(5).Group(L"Europe", {0}, 7).Group(L"France", {0, 0}).Group(L"Italy", {0, 1});
}

/// Groups inside each other, each named "G".
EtfWriter NestedGroups(size_t depth, WORD levels = 31, DWORD visibleLevels = 0xFFFFFFFF) {
    // The header is record 1 and the group of level n is record n + 1, so the group of level 251
    // is named as record 252.
    EtfWriter records = EtfWriter().Header(1, levels, visibleLevels);
    for (size_t level = 1; level <= depth; ++level) records.Group(L"G", EtfWriter::Path(level, 0));
    return records;
}

/// The same tree as a flat list that the fix-up nests.
EtfWriter NestedMembers(WORD depth) {
    EtfWriter records = WithHeader();
    // Each member is a sibling under the root, with its index also serving as its level: depth 3
    // writes paths 0, 1, 2 with levels 0, 1, 2, which nest into a chain of three.
    for (WORD level = 0; level < depth; ++level) records.Member(L"G", {level}, level);
    return records;
}

/// Members A, B, C ... under the root, with these levels in their hierarchy.
EtfWriter Members(std::initializer_list<WORD> levels) {
    EtfWriter records = WithHeader();
    DWORD index = 0;
    for (const WORD level : levels) {
        // The index gives both the letter and the path, so the third level in the list belongs to
        // C at path 2. The temporary string lives until the call returns.
        records.Member(std::wstring(1, wchar_t(L'A' + index)).c_str(), {index}, level);
        ++index;
    }
    return records;
}

/// One digit for each level of a chain of groups.
std::string Visibility(const Tree& tree) {
    std::string digits;
    // The root gives the first digit, so a chain of three groups gives four. Following the last
    // subgroup reaches every group only because these trees have no branches.
    for (Node node = GET(tree, TreeRoot); node; node = CALL(node, GetLastSubgroup)) {
        digits += GET(node, IsVisible) == VARIANT_TRUE ? '1' : '0';
    }
    return digits;
}

}  // namespace

TEST_CASE("ETF data becomes a tree that can be searched") {
    // The second header comes after the root exists and does not change its child count: the root
    // still reports 5, not 9.
    const Tree tree = Read(Europe().Header(9).Member(L"Asia", {1}, 0, 2));
    CHECK(OutlineOf(tree) == L"Europe(France Italy) Asia");
    CHECK(GET(tree, IsHierarchicalTree) == VARIANT_FALSE);

    const Node root = NodeAt(tree, {});
    CHECK(GET(root, GroupName) == L"Korvel Report Group Root");
    CHECK(GET(root, GroupLevel) == 0);
    CHECK(GET(root, NumberOfChildren) == 5);
    CHECK(GET(NodeAt(tree, {0}), NumberOfChildren) == 7);
    CHECK(GET(NodeAt(tree, {0, 1}), GroupLevel) == 2);
    CHECK(GET(NodeAt(tree, {0, 1}), GroupPath).vt == VT_EMPTY);
    CHECK(OutlineOf(FindByPath(tree, PathOf({0, 1}))) == L"Italy");
}

TEST_CASE("ETF data without a header record gives a tree without a root") {
    // Three ways to lack a header: no records at all, an end record that stops the reading before
    // the header, and a tag that is not known. Each call succeeds, but the tree has no root.
    for (const EtfWriter& records : {EtfWriter(), EtfWriter().Add(EtfWriter::kEnd).Header(), EtfWriter().Add(399)}) {
        CHECK_FALSE(GET(Read(records), TreeRoot));
    }
}

TEST_CASE("groups are placed by their paths, and hierarchies are nested") {
    const RecordWriter junk = RecordWriter().DWord(0xFFFFFFFF);
    // A path counts the gaps that earlier records left, while the outline shows the groups without
    // them. With A at 2, the indexes 0 and 1 are gaps; B asks for 0, is appended at 3 instead, and
    // B1 must therefore use the path 3, 0. The limit on gaps is for the whole tree: 3,000,000
    // before A and 1,000,000 before A1 make exactly 4,000,000.
    const struct {
        const char* what;
        EtfWriter records;
        const wchar_t* outline;
    } cases[] = {
        {"gaps close", WithHeader().Group(L"A", {1}).Group(L"B", {4}).Group(L"B1", {4, 2}).Group(L"A1", {1, 0}),
         L"A(A1) B(B1)"},
        {"a taken index appends", WithHeader().Group(L"A", {0}).Group(L"B", {0}).Group(L"B1", {1, 0}), L"A B(B1)"},
        {"a gap is not filled later", WithHeader().Group(L"A", {2}).Group(L"B", {0}).Group(L"B1", {3, 0}), L"A B(B1)"},
        {"a negative index appends", WithHeader().Group(L"A", {0}).Group(L"B", {0x80000000}), L"A B"},
        {"as many gaps as allowed", WithHeader().Group(L"A", {3'000'000}).Group(L"A1", {3'000'000, 1'000'000}),
         L"A(A1)"},
        {"other records", WithHeader().Add(1, junk).Add(406, junk).Add(403, junk).Group(L"A", {0}), L"A"},
        {"a hierarchy", Members({0, 1, 1, 2, 0}), L"A(B C(D)) E"},
        {"the first stays, whatever its level", Members({3, 1, 4}), L"A(B C)"},
        {"a gap is no previous sibling", WithHeader().Member(L"A", {1}, 1).Member(L"B", {3}, 1), L"A(B)"},
        {"members follow a group's own subgroups, and bring theirs",
         Members({0, 1}).Group(L"A1", {0, 5}).Group(L"B1", {1, 0}).Member(L"B2", {1, 1}, 1), L"A(A1 B(B1(B2)))"},
        {"the descent passes ordinary subgroups", Members({0, 2}).Group(L"A1", {0, 0}).Member(L"A2", {0, 0, 0}, 1),
         L"A(A1(A2(B)))"},
    };
    // In the cases with levels, a member moves below the member before it, as deep as its level
    // asks. Levels 0, 1, 1, 2, 0 put B and C under A, D under C, and leave E beside A. The first
    // sibling has nothing to move under and stays, so with levels 3, 1, 4 both B and C end up
    // below A.
    for (const auto& test : cases) {
        INFO(std::string(test.what));
        CHECK(OutlineOf(Read(test.records)) == test.outline);
    }

    // NodeAt goes by the nested position, so C is at 0, 0, 0. FindByPath still goes by the path in
    // the record, so B is found at 1 although it now lies inside A.
    const Tree hierarchy = Read(Members({0, 1, 2}));
    CHECK(GET(NodeAt(hierarchy, {0, 0, 0}), LevelInHierarchy) == 2);
    CHECK(OutlineOf(FindByPath(hierarchy, PathOf({1}))) == L"B(C)");
}

TEST_CASE("the last header says which levels are visible") {
    // Bit n of the mask stands for level n, and the root shows as visible even though bit 0 is
    // clear. Mask 0b0100 thus hides levels 1 and 3 and shows level 2.
    CHECK(Visibility(Read(NestedGroups(3, 3, 0b0100))) == "1010");
    // A level beyond the header's count is hidden, whatever the mask says: with a count of 2,
    // level 3 gives 0.
    CHECK(Visibility(Read(NestedGroups(3, 2))) == "1110");
    // The mask has 32 bits, so levels 0 to 31 can be visible; levels 32 to 34 are hidden although
    // the header counts 40 levels.
    CHECK(Visibility(Read(NestedGroups(34, 40))) == std::string(32, '1') + "000");
    // Visibility is settled as a group is read. The first group keeps the 1 it got under the first
    // header, and the second header's empty mask hides just the group after it.
    CHECK(Visibility(Read(NestedGroups(1).Header(1, 2, 0).Group(L"G", {0, 0}))) == "110");
}

TEST_CASE("node flags hold for the groups that follow until they are changed or ended") {
    EtfWriter records = WithHeader();
    records.Group(L"", {0}).NodeFlags(EtfWriter::kHierarchical).Group(L"", {1});
    // This record has a word but no flags after it, and it changes nothing: group 2 gets the same
    // two digits as group 1. A NodeFlags(0), as before group 5, does clear the hierarchical flag.
    records.Add(EtfWriter::kNodeFlags, RecordWriter().Word(0)).Group(L"", {2});
    records.EndOfNodeFlags().Group(L"", {3});
    records.NodeFlags(0xFF).Group(L"", {4}).NodeFlags(0).Group(L"", {5});
    const Tree tree = Read(records);

    std::string needQuery, hierarchical;
    for (LONG index = 0; index < 6; ++index) {
        needQuery += GET(NodeAt(tree, {index}), IsNewQueryNeededForChildren) == VARIANT_TRUE ? '1' : '0';
        hierarchical += GET(NodeAt(tree, {index}), IsHierarchicalGroup) == VARIANT_TRUE ? '1' : '0';
    }
    // Digit n belongs to group n. Groups 0 and 3 are outside any flags and need no query; 0xFF in
    // front of group 4 also switches the query off, so the flag says that none is needed.
    CHECK(needQuery == "011001");
    CHECK(hierarchical == "011010");
    CHECK(GET(tree, IsHierarchicalTree) == VARIANT_TRUE);
}

TEST_CASE("a call of the ETF factory inherits nothing from the one before") {
    const Factory factory = NewFactory();
    // The first call leaves node flags without an end record and a view context, the state that
    // could leak into the second call on the same factory.
    const Tree first = Read(Europe().NodeFlags(EtfWriter::kHierarchical).ViewContext(L"Sales"), factory);
    const Tree second = Read(WithHeader().Group(L"Asia", {0}), factory);
    CHECK(OutlineOf(first) == L"Europe(France Italy)");
    CHECK(OutlineOf(second) == L"Asia");
    CHECK(GET(second, IsHierarchicalTree) == VARIANT_FALSE);
    CHECK(GET(NodeAt(second, {0}), IsHierarchicalGroup) == VARIANT_FALSE);
    CHECK_FALSE(GET(Query<IDebugAndViewContext>(second), ViewContext));
}

TEST_CASE("each object of a group tree stays valid alone, without tree, factory or data") {
    // Of two view contexts the last one counts, hence the check for "Sales" below.
    const EtfWriter records = Europe().ViewContext(L"Replaced").ViewContext(L"Sales").DebugInformation(L"noon");

    // A read for each, so that none of them lives off what another keeps.
    const Node node = NodeAt(Read(records), {0, 1});
    // The tree returned by Read is a temporary that is released at the end of the statement, so
    // the identifier has to hold whatever it needs by itself.
    const NodeID identifier = CALL(NodeAt(Read(records), {0, 1}), GetGroupInfo);
    const ComPtr context = GET(Query<IDebugAndViewContext>(Read(records)), ViewContext);
    const ComPtr information = GET(Query<IDebugAndViewContext>(Read(records)), DebugInformation);
    const Tree shallowClone = CloneOf(Read(records), false);

    CHECK(GET(node, GroupName) == L"Italy");
    CHECK(GET(identifier, GroupName) == L"Italy");
    CHECK(Match(identifier, CALL(node, GetGroupInfo)));
    CHECK(GET(context, ReportName) == L"Sales");
    CHECK(GET(information, DataDateTimeStamp) == L"noon");
    CHECK(OutlineOf(FindByPath(shallowClone, PathOf({0, 1}))) == L"Italy");
}

TEST_CASE("a bad ETF record is named, and the factory reads on afterwards") {
    constexpr WORD kNode = EtfWriter::kNode;
    // The description is searched for as a part of the message, so an entry may give just its
    // telling piece. Note the neighbours: a path through a gap fails with E_FAIL, one past the
    // last subgroup with DISP_E_BADINDEX. The last entry is flat in its records; its group exceeds
    // 250 levels only once the members are nested.
    const struct {
        EtfWriter records;
        HRESULT result;
        const wchar_t* description;
    } cases[] = {
        {EtfWriter().Group(L"A", {0}), E_FAIL, L"record 1 (tag 401) comes before the header"},
        {EtfWriter().Add(EtfWriter::kHeader, RecordWriter().Word(1).DWord(1)), E_FAIL, L"record 1 (tag 400) is cut"},
        {WithHeader().Add(EtfWriter::kNodeFlags), E_FAIL, L"record 2 (tag 402) is cut"},
        {WithHeader().Add(EtfWriter::kViewContext, RecordWriter().String(L"0")), E_FAIL, L"record 2 (tag 404) is cut"},
        {WithHeader().Add(EtfWriter::kDebugInformation), E_FAIL, L"record 2 (tag 405) is cut"},
        {WithHeader().Add(kNode, EtfWriter::GroupValues(L"A", {0}).Word(1)), E_FAIL, L"record 2 (tag 401) is cut"},
        {WithHeader().Add(kNode, EtfWriter::GroupValues(L"A", {0}).Cut(5)), E_FAIL,
         L"(tag 401) has a path that cannot"},
        {WithHeader().Group(L"A", {}), E_FAIL, L"record 2 (tag 401) is a group of level 0"},
        {WithHeader().Group(L"A", {1}).Group(L"B", {0, 0}), E_FAIL,
         L"record 3 (tag 401) has a path that leads through"},
        {Europe().Group(L"B", {0, 2, 0}), DISP_E_BADINDEX, L"record 5 (tag 401) has a path that leads beyond"},
        {Europe().Group(L"B", {0xFFFFFFFF, 0}), DISP_E_BADINDEX, L"record 5 (tag 401) has a path that leads beyond"},
        {Members({0, 1, 3, 0}), E_FAIL, L"record 4 (tag 401) skips a level"},
        {WithHeader().Group(L"A", {0x7FFFFFFF}), E_FAIL, L"more than 4,000,000"},
        {WithHeader().Group(L"A", {3'000'000}).Group(L"A1", {3'000'000, 1'000'001}), E_FAIL, L"more than 4,000,000"},
        {NestedGroups(251), E_FAIL, L"record 252 (tag 401) makes the group tree deeper"},
        {NestedMembers(251), E_FAIL, L"record 252 (tag 401) makes the group tree deeper"},
        {NestedMembers(250).Group(L"G", {249, 0}), E_FAIL, L"record 252 (tag 401) makes the group tree deeper"},
    };
    const Factory factory = NewFactory();
    const Tree stale = Read(Europe());
    for (const auto& test : cases) {
        INFO(test.description);
        // A borrowed pointer, not null, so that the check for null below proves that the failing
        // call cleared it. Releasing it in the call would damage stale, which is still compared in
        // each round.
        ITKVGroupTree* tree = stale.Get();
        CHECK_HR(factory->GetGroupTree(test.records.AsVariant(), &tree), test.result);
        CHECK_FALSE(tree);
        CHECK(TakeErrorDescription().find(test.description) != std::wstring::npos);
        // The same factory must read good data after each failure, with nothing of the bad records
        // in the result.
        CHECK(Equal(Read(Europe(), factory), stale));
    }
}

TEST_CASE("the ETF factory takes a vector of bytes, also as scripts pass it, and nothing else") {
    const Factory factory = NewFactory();
    Variant data = Europe().AsVariant();
    Variant reference;
    // The reference points at data without owning it, so data has to outlive the call.
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &data;
    const Variant result = LateBound(factory.Get()).Call(L"GetGroupTree", {reference});
    CHECK(OutlineOf(Query<ITKVGroupTree>(result.pdispVal)) == L"Europe(France Italy)");

    Tree tree;
    // Nothing at all, a plain number, a vector of the wrong element type, and bytes in two
    // dimensions.
    for (const Variant& bad : {Variant(), Variant(LONG(1)), ArrayOf(VT_I4, {8}), ArrayOf(VT_UI1, {8, 8})}) {
        CHECK_HR(factory->GetGroupTree(bad, tree.Put()), E_INVALIDARG);
    }
    CHECK_HR(factory->GetGroupTree(data, nullptr), E_POINTER);
}

TEST_CASE("the deepest tree that can be read can be cloned, compared, saved, loaded and searched") {
    const Tree nested = Read(NestedGroups(250));
    const Tree hierarchy = Read(NestedMembers(250));
    // Reading is done outside; the operations in here have to get through 250 levels within one
    // megabyte of stack.
    OnOneMegabyteStack([&] {
        const Tree clone = CloneOf(nested);
        CHECK(Equal(clone, nested));
        const Tree loaded = Create<ITKVGroupTree>(CLSID_GroupTree);
        CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(nested.Get())));
        CHECK(Equal(loaded, nested));

        std::wstring names;
        // Lower case on purpose: the groups are named "G", so the search by names must ignore
        // case.
        for (int level = 0; level < 250; ++level) names += L"\\g";
        CHECK(OutlineOf(FindByNames(loaded, names)) == L"G");
        CHECK(OutlineOf(FindByPath(nested, PathOf(std::vector<ULONG>(250, 0)))) == L"G");
        // Path 249 is the last member in the flat records and the innermost group after nesting,
        // so its outline is a lone "G".
        CHECK(OutlineOf(FindByPath(hierarchy, PathOf({249}))) == L"G");
    });
}

}  // namespace lumora::test
