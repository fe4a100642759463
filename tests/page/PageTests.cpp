/*
 * Puts pages through cloning, saving, loading and reading. FullPage fills in nested objects, group
 * identifiers and a shared border, so comparing with it reaches below the page itself, and calling
 * it again gives the expected state once the first page has changed. Equality looks at content, so
 * whether two objects hold the same border is asked separately, by identity. The later tests start
 * from an empty page instead.
 */
#include <optional>

#include "persistence/XmlDocuments.h"
#include "tests/page/Samples.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

ComPtr<ITKVRuntimeBorder> DoubleBorder() {
    const auto border = Create<ITKVRuntimeBorder>(CLSID_RuntimeBorder);
    CheckHResult(border->put_TopLineStyle(kvLineStyleDouble));
    return border;
}

ReportObject Framed(const wchar_t* name, const ComPtr<ITKVRuntimeBorder>& border) {
    const auto object = Create<ITKVReportObjectInstance>(CLSID_TextObjectInstance);
    CheckHResult(Query<ITKVReportObjectInstanceEx>(object)->setReportObjectName(name));
    CheckHResult(object->put_Border(border.Get()));
    return object;
}

/// The first two objects share a border, and the third has an equal one.
Page FullPage() {
    const auto shared = DoubleBorder();
    const Page page = PageWith({Framed(L"A", shared), Framed(L"B", shared), Framed(L"C", DoubleBorder())});
    CheckHResult(ObjectAt(page, 2)->put_ReportPartBookmark(BookmarkOfPart(L"Totals").Get()));
    // The angle brackets need escaping in XML text, and the page number below is negative, so a
    // round trip that loses either gives an unequal page.
    CheckHResult(page->put_ReportName(Bstr(L"Sales <2003>").Get()));
    CheckHResult(page->put_LastPageNumber(-1));
    CheckHResult(page->put_DrillDownContext(NewGroupID(L"North").Get()));

    const auto footer = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    CheckHResult(footer->put_Kind(kvAreaKindGroupFooter));
    CheckHResult(footer->put_GroupTreeNodeID(NewGroupID(L"South").Get()));
    CheckHResult(GET(page, SectionInstances)->Add(footer.Get()));

    const auto line = Create<ITKVLineObjectInstance>(CLSID_LineObjectInstance);
    CheckHResult(line->put_LineColor(0x80000008));
    CheckHResult(GET(page, LineObjectInstances)->Add(line.Get()));
    const auto box = Create<ITKVBoxObjectInstance>(CLSID_BoxObjectInstance);
    CheckHResult(box->put_TopClosed(VARIANT_TRUE));
    CheckHResult(GET(page, BoxObjectInstances)->Add(box.Get()));

    const auto context = Create<ITKVSubreportContext>(CLSID_SubreportContext);
    CheckHResult(context->put_ContainingGroupInfo(NewGroupID(L"West").Get()));
    CheckHResult(page->put_SubreportContext(context.Get()));
    return page;
}

// Compares COM identity: two separate borders with equal content give false.
bool ShareBorder(const Page& page, LONG a, LONG b) {
    return IsSameObject(GET(ObjectAt(page, a), Border).Get(), GET(ObjectAt(page, b), Border).Get());
}

/// Whether a getter overwrites the caller's variable with null.
template <class Holder, class Held>
bool WritesNull(const ComPtr<Holder>& holder, HRESULT (STDMETHODCALLTYPE Holder::*getter)(Held**)) {
    // The non-null marker tells a getter that writes null from one that returns S_OK and writes
    // nothing. It is a raw pointer, since a smart pointer would try to release the marker.
    auto* held = reinterpret_cast<Held*>(1);
    return (*holder.*getter)(&held) == S_OK && !held;
}

}  // namespace

TEST_CASE("a deep clone of a page goes its own way, and a shallow one follows the page") {
    const Page page = FullPage();
    const Page deep = CloneOf(page), shallow = CloneOf(page, false);
    CHECK(Equal(deep, page));
    CHECK(Equal(shallow, page));

    // The name sits below object 2, in the part of its bookmark. The shallow clone holds the same
    // part and sees Totals become Other, while the deep clone still equals a newly built page.
    CHECK_OK(GET(GET(ObjectAt(page, 2), ReportPartBookmark), ReportPartID)->put_Name(Bstr(L"Other").Get()));
    CHECK_FALSE(Equal(deep, page));
    CHECK(Equal(deep, FullPage()));
    CHECK(Equal(shallow, page));
}

TEST_CASE("a page loads back equal, and its borders are shared as far as the context tells them apart") {
    constexpr LONG kAllFlags = kvXmlOmitNullValues | kvXmlUseContentIds | kvXmlOmitCurrentVersion;
    // No flags means no context at all, which is not the same as a context with flags 0. Without
    // one, even A and B load with separate borders. With flags 0 they share one and C has its own.
    // With kvXmlUseContentIds C joins them, because its border is equal.
    const struct {
        std::optional<LONG> flags;
        bool sharedStaysShared;
        bool equalBecomesShared;
    } cases[] = {
        {std::nullopt, false, false}, {0, true, false}, {kvXmlUseContentIds, true, true}, {kAllFlags, true, true}};

    for (const auto& sample : cases) {
        CAPTURE(sample.flags.value_or(-1));
        // Saving and loading each get a context of their own, so sharing survives only through
        // what the element records.
        const auto newContext = [&] { return sample.flags ? NewContext(*sample.flags) : nullptr; };
        const Element saved = SaveToElement(FullPage().Get(), newContext().Get());
        for (const Element& element : {saved, Reparse(saved)}) {
            const Page loaded = NewPage();
            REQUIRE_OK(LoadFromElement(loaded.Get(), element, newContext().Get()));
            CHECK(Equal(loaded, FullPage()));
            CHECK(ShareBorder(loaded, 0, 1) == sample.sharedStaysShared);
            CHECK(ShareBorder(loaded, 0, 2) == sample.equalBecomesShared);
        }
    }
}

TEST_CASE("a bad document fails the load and leaves the page usable") {
    // Each text goes into a start tag that pageAround leaves open, so it supplies the rest of the
    // tag and perhaps a child. DebugInformation and LineObjectInstance are known classes but no
    // report objects, hence E_NOINTERFACE. 4294967296 is 2 to the power 32, one more than an
    // unsigned 32-bit width can hold.
    const struct {
        const wchar_t* object;
        HRESULT result;
    } cases[] = {
        {L"xsi:type='KorvelReports12.NoSuchClass'>", CO_E_CLASSSTRING},
        {L"xsi:type='KorvelReports12.DebugInformation'>", E_NOINTERFACE},
        {L"xsi:type='KorvelReports12.LineObjectInstance'>", E_NOINTERFACE},
        {L"xsi:type='KorvelReports12.TextObjectInstance' id='first'>", DISP_E_TYPEMISMATCH},
        {L"xsi:type='KorvelReports12.TextObjectInstance'><Width>wide</Width>", DISP_E_TYPEMISMATCH},
        {L"xsi:type='KorvelReports12.TextObjectInstance'><Width>4294967296</Width>", DISP_E_OVERFLOW},
        {L"xsi:type='KorvelReports12.FieldObjectInstance'><RawData VariantType='Matrix'>1</RawData>", E_UNEXPECTED},
    };
    const auto pageAround = [](const std::wstring& object) {
        return L"<Page xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>"
               L"<SectionInstances xsi:type='KorvelReports12.SectionInstances'>"
               L"<SectionInstance xsi:type='KorvelReports12.SectionInstance'>"
               L"<ReportObjectInstances xsi:type='KorvelReports12.ReportObjectInstances'><ReportObjectInstance " +
               object + L"</ReportObjectInstance></ReportObjectInstances></SectionInstance></SectionInstances></Page>";
    };
    const Page page = FullPage();
    // Every load goes into the same page, so each case starts from what the failed one before it
    // left.
    const auto load = [&](const std::wstring& text) {
        return Raised([&] { LoadFromXmlText(Query<IXmlPersistable>(page).Get(), NewContext().Get(), Bstr(text)); });
    };
    for (const auto& bad : cases) {
        CAPTURE(bad.object);
        CHECK_HR(load(pageAround(bad.object)), bad.result);
        // The load fails inside the sections, so the name from FullPage must still stand, and the
        // page must still clone and compare.
        CHECK(GET(page, ReportName) == L"Sales <2003>");
        CHECK(Equal(CloneOf(page), page));
    }
    CHECK(FAILED(load(pageAround(L"><Unclosed>"))));

    CHECK_OK(load(pageAround(L"xsi:type='KorvelReports12.TextObjectInstance'><Width>5</Width>")));
    CHECK(GET(ObjectAt(page, 0), Width) == 5);
}

TEST_CASE("a page makes its collections when they are asked for, even in vain, or compared") {
    // A collection counts as made when its element in a save has attributes. Saving makes none
    // itself, or the checks for the box collection below would fail.
    const auto isMade = [](const Page& page, const wchar_t* collection) {
        return !Attributes(Child(SaveToElement(page.Get()), collection)).empty();
    };
    const Page page = NewPage(), clone = CloneOf(page);
    // The collection is made although the call is refused, so even a failed getter changes the
    // page.
    CHECK_HR(page->get_SectionInstances(nullptr), E_POINTER);
    CHECK(isMade(page, L"SectionInstances"));
    CHECK_FALSE(isMade(page, L"BoxObjectInstances"));
    CHECK_FALSE(isMade(clone, L"BoxObjectInstances"));

    // Comparing makes the missing collections on both sides, so it must come after the checks for
    // their absence.
    CHECK(Equal(page, clone));
    CHECK(isMade(page, L"BoxObjectInstances"));
    CHECK(isMade(clone, L"BoxObjectInstances"));
}

TEST_CASE("a context that is not there is handed out as null") {
    CHECK(WritesNull(NewPage(), &ITKVPageObjectInstance::get_DrillDownContext));
    CHECK(WritesNull(NewPage(), &ITKVPageObjectInstance::get_SubreportContext));
    CHECK(WritesNull(Create<ITKVSubreportContext>(CLSID_SubreportContext),
                     &ITKVSubreportContext::get_ContainingGroupInfo));
}

TEST_CASE("a page hands back the printer information as it got it, all of it or none") {
    // The defaulted comparison takes the driver by address, so the page must return the very
    // pointer it was given.
    struct Printer {
        LPCWSTR driver;
        KvPaperOrientationEnum orientation;
        KvPaperSizeEnum size;
        ULONG width, length;
        VARIANT_BOOL useDefault, useDefaultSettings;
        bool operator==(const Printer&) const = default;
    };
    // The output at position nullArgument is passed as null; -1 matches no position, so all seven
    // are read.
    const auto read = [](const Page& page, Printer& into, int nullArgument = -1) {
        const auto out = [&](int argument, auto& value) { return argument == nullArgument ? nullptr : &value; };
        return page->getPrinterInfo(out(0, into.driver), out(1, into.orientation), out(2, into.size),
                                    out(3, into.width), out(4, into.length), out(5, into.useDefault),
                                    out(6, into.useDefaultSettings));
    };
    const Page page = NewPage();
    // The flags 1 and 2 differ from VARIANT_TRUE, which is -1, so a page that normalised them
    // would fail the comparison.
    const Printer given{L"winspool", kvPaperOrientationLandscape, kvPaperSizeA4, 2100, 2970, 1, 2};
    CHECK_OK(page->setPrinterInfo(given.driver, given.orientation, given.size, given.width, given.length,
                                  given.useDefault, given.useDefaultSettings));
    Printer got{};
    // One output at a time is null, and the other six must stay unwritten, which the zeroed struct
    // after the loop confirms.
    for (int argument = 0; argument < 7; ++argument) CHECK_HR(read(page, got, argument), E_POINTER);
    CHECK((got == Printer{}));
    CHECK_OK(read(page, got));
    CHECK((got == given));
    // The struct still holds the original's values here, so zeros prove that the clone wrote empty
    // information over them.
    CHECK_OK(read(CloneOf(page), got));
    CHECK((got == Printer{}));
}

TEST_CASE("a page holds a view context and debug information, which a clone lacks") {
    const Page page = NewPage();
    const auto attached = Query<IDebugAndViewContext>(page);
    const auto view = Create<IKVViewContext>(CLSID_ViewContext);
    const auto debug = Create<IKVDebugInformation>(CLSID_DebugInformation);
    CHECK_OK(attached->put_ViewContext(view.Get()));
    CHECK_OK(attached->put_DebugInformation(debug.Get()));
    CHECK(GET(attached, ViewContext).Get() == view.Get());
    CHECK(GET(attached, DebugInformation).Get() == debug.Get());

    // Even a shallow clone, which shares the page's objects, starts without these two.
    const auto ofClone = Query<IDebugAndViewContext>(CloneOf(page, false));
    CHECK_FALSE(GET(ofClone, ViewContext));
    CHECK_FALSE(GET(ofClone, DebugInformation));
}

}  // namespace lumora::test
