/*
 * Checks which values, text lifetimes and null out-pointers the viewer's COM objects accept. The
 * text cases work on one object through two interfaces, the property interface and a raw one
 * queried from it, so that a text set on one side can be read on the other. The last case walks
 * each class's properties at run time and calls their getters late-bound.
 */
#include "tests/support/ClassTable.h"
#include "tests/support/Objects.h"

namespace lumora::test {

TEST_CASE("a view context refuses a negative level and a page before the first") {
    const auto context = Create<IKVViewContext>(CLSID_ViewContext);
    CHECK_OK(context->put_DrillDownLevel(0));
    CHECK_OK(context->put_ContainingPageNumber(1));
    CHECK_HR(context->put_DrillDownLevel(-1), E_INVALIDARG);
    CHECK_HR(context->put_ContainingPageNumber(0), E_INVALIDARG);
    CHECK(GET(context, DrillDownLevel) == 0);
    CHECK(GET(context, ContainingPageNumber) == 1);
}

TEST_CASE("a view context only borrows its texts") {
    const auto context = Create<IKVViewContext>(CLSID_ViewContext);
    const auto raw = Query<IViewContextEx>(context);
    wchar_t name[] = L"West";
    CHECK_OK(raw->setGroupName(name));
    // The raw setter kept the pointer, not the characters, so this write turns West into Best for
    // both getters. The buffer must therefore outlive every later read.
    name[0] = L'B';
    CHECK_HR(context->put_GroupName(nullptr), E_NOTIMPL);
    CHECK(GET(context, GroupName) == L"Best");
    CHECK(ViewOf(CALL(raw, getGroupName)) == L"Best");
}

TEST_CASE("the debug information's time stamp is the one given last, copied or borrowed") {
    const auto information = Create<IKVDebugInformation>(CLSID_DebugInformation);
    const auto raw = Query<IDebugInformationEx>(information);
    CHECK_OK(raw->setDataDateTimeStamp(L"first"));
    CHECK_OK(information->put_DataDateTimeStamp(Bstr(L"second").Get()));
    const wchar_t* own = CALL(raw, getDataDateTimeStamp);
    CHECK_OK(raw->setDataDateTimeStamp(L"third"));
    CHECK(GET(information, DataDateTimeStamp) == L"third");
    // The copy made for "second" must stay readable after the raw setter has switched the stamp to
    // "third", because own still points into it.
    CHECK(ViewOf(own) == L"second");
}

TEST_CASE("some of the viewer's getters call a null pointer an invalid argument") {
    const std::pair<CLSID, std::wstring> cases[] = {
        {CLSID_KVGridContent,
         L"Cursor Captions PageSize StartRecordNumber GridColumnCollection Groups "
         L"DisplayRecordNumber IsGridAlignedWithToolbar DisplayHyperlink"},
        {CLSID_Toolbar, L""},
        {CLSID_ToolbarSeparatorControl, L"IsClientSide IsLineSeparator"},
        {CLSID_ToolbarButtonControl, L"IsClientSide"},
        {CLSID_ToolbarTextBoxControl, L"IsClientSide IsMultiLine"},
        {CLSID_ToolbarComboBoxControl, L"IsClientSide MaxItemsPerMenu MenuNumber Left Top"},
    };
    // A getter named in the class's word list must answer E_INVALIDARG and any other E_POINTER, so
    // the empty list of CLSID_Toolbar expects E_POINTER throughout.
    for (const auto& [clsid, invalid] : cases) {
        const LateBound object(Create<IUnknown>(clsid).Get());
        for (const PropertyInfo& property : object.Properties()) {
            INFO("property ", property.name);
            CHECK_HR(object.CallGetter(property, nullptr), HasWord(invalid, property.name) ? E_INVALIDARG : E_POINTER);
        }
    }
}

}  // namespace lumora::test
