#include "tests/page/Samples.h"
#include "tests/support/Xml.h"

namespace lumora::test {

TEST_CASE("a section without a name path of its own answers with its group's") {
    const auto section = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    const auto raw = Query<ITKVSectionInstanceEx>(section);
    const auto checkPath = [&](const std::wstring& expected) {
        CHECK(GET(section, GroupNamePath) == expected);
        CHECK(ViewOf(CALL(raw, getGroupNamePath)) == expected);
    };
    CHECK(CALL(raw, getGroupNamePath) == nullptr);

    const auto group = NewGroupID(L"North");
    CHECK_OK(Query<ITKVGroupTreeNodeIDEx>(group)->setGroupNamePath(L"/Region[North]"));
    CHECK_OK(section->put_GroupTreeNodeID(group.Get()));
    checkPath(L"/Region[North]");
    CHECK_OK(section->put_GroupNamePath(Bstr(L"/Own").Get()));
    checkPath(L"/Own");
    CHECK_OK(raw->setGroupNamePath(L""));
    checkPath(L"");
    CHECK_OK(section->put_GroupNamePath(Bstr(L"").Get()));
    checkPath(L"/Region[North]");

    INFO("a load does not read the path, and leaves it");
    const Element saved = SaveToElement(section.Get());
    CHECK_OK(raw->setGroupNamePath(L"/Borrowed"));
    CHECK_OK(LoadFromElement(section.Get(), saved));
    checkPath(L"/Borrowed");
}

TEST_CASE("subreport contexts match by name, index, page number and the path of their group") {
    using Context = ComPtr<ITKVSubreportContext>;
    const auto make = [](const wchar_t* name, LONG index, LONG pageNumber, const ComPtr<ITKVGroupTreeNodeID>& group) {
        const Context context = Create<ITKVSubreportContext>(CLSID_SubreportContext);
        CheckHResult(context->put_SubreportName(Bstr(name).Get()));
        CheckHResult(context->put_SubreportIndex(index));
        CheckHResult(context->put_PageNumber(pageNumber));
        CheckHResult(context->put_ContainingGroupInfo(group.Get()));
        return context;
    };
    const auto match = [](const Context& a, const Context& b) {
        VARIANT_BOOL matched = 1;
        CheckHResult(a->MatchSubreport(b.Get(), &matched));
        return matched == VARIANT_TRUE;
    };
    const Context plain = make(L"Orders", 1, 2, nullptr);
    CHECK(match(plain, make(L"Orders", 1, 2, nullptr)));
    CHECK(match(make(nullptr, 1, 2, nullptr), make(L"", 1, 2, nullptr)));
    CHECK_FALSE(match(plain, make(L"orders", 1, 2, nullptr)));
    CHECK_FALSE(match(plain, make(L"Orders", 9, 2, nullptr)));
    CHECK_FALSE(match(plain, make(L"Orders", 1, 9, nullptr)));

    const ULONG path[] = {0, 3}, otherPath[] = {0, 4};
    const Context grouped = make(L"Orders", 1, 2, NewGroupID(L"North", path));
    CHECK(match(grouped, make(L"Orders", 1, 2, NewGroupID(L"Renamed", path))));
    CHECK_FALSE(match(grouped, make(L"Orders", 1, 2, NewGroupID(L"North", otherPath))));
    CHECK_FALSE(match(grouped, plain));
    CHECK_FALSE(match(plain, grouped));

    VARIANT_BOOL matched;
    CHECK_HR(plain->MatchSubreport(nullptr, &matched), E_POINTER);
    CHECK_HR(plain->MatchSubreport(plain.Get(), nullptr), E_POINTER);
}

}  // namespace lumora::test
