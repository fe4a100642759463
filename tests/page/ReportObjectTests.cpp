/*
 * Checks the behaviour that report objects, borders, sections and drawing objects have in common:
 * overridden bits, flags, bookmarks, texts, comparison, loading and enumerated names. Texts need
 * the most care, because an object can either borrow the caller's buffer through its raw interface
 * or own a copy, and some names end at the first zero while others keep their full length. Tests
 * therefore often write through one interface and read through the other, or compare addresses
 * instead of characters.
 */
#include <map>
#include <vector>

#include "tests/page/Samples.h"
#include "tests/support/LateBound.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

// A cross-tab object stands in wherever a test needs only the members that report objects share.
ReportObject NewObject() {
    return Create<ITKVReportObjectInstance>(CLSID_CrossTabObjectInstance);
}

/// Tries every property with its own bit alone and with all the others. One without a bit keeps the preset answer.
template <class Interface>
void CheckOverriddenBits(REFCLSID clsid, const std::map<LONG, LONG>& bits) {
    // Neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so an answer that was never written can be
    // recognised.
    constexpr VARIANT_BOOL kPreset = 77;
    const auto object = Create<Interface>(clsid);
    // Replaces the whole mask before asking. The query must succeed even for a property without a
    // bit, where it leaves the preset in place.
    const auto answer = [&](LONG property, LONG mask) {
        VARIANT_BOOL overridden = kPreset;
        CHECK_OK(object->put_OverriddenInfo(mask));
        CHECK_OK(object->IsPropertyOverridden(KvOverriddenPropertyEnum(property), &overridden));
        return overridden;
    };
    // The loop ends with kvOverriddenPropertyEnableUnderlaySection, so a property with a higher
    // number would not be tried.
    for (LONG property = 0; property <= kvOverriddenPropertyEnableUnderlaySection; ++property) {
        CAPTURE(property);
        if (bits.contains(property)) {
            CHECK(answer(property, bits.at(property)) == VARIANT_TRUE);
            // For bit 0x8 the mask is first 0x8 and then 0xFFFFFFF7. The second catches a getter
            // that tests a wrong or additional bit.
            CHECK(answer(property, ~bits.at(property)) == VARIANT_FALSE);
        } else {
            // A mask of -1 has every bit set, so an unchanged preset means that no bit at all
            // answers for this property.
            CHECK(answer(property, -1) == kPreset);
        }
    }
    CHECK_HR(object->IsPropertyOverridden(kvOverriddenPropertyFont, nullptr), E_POINTER);
}

}  // namespace

// The layouts differ by class: kvOverriddenPropertyStyleSheetName is 0x20 in a report object but
// 0x400 in a section, and a border has no bit for it. A mask is therefore meaningful only to the
// class it was made for.
TEST_CASE("report objects, borders and sections each read their own overridden bits") {
    CheckOverriddenBits<ITKVReportObjectInstance>(CLSID_CrossTabObjectInstance,
                                                  {{kvOverriddenPropertyVisible, 0x1},
                                                   {kvOverriddenPropertyHorizontalAlignment, 0x8},
                                                   {kvOverriddenPropertyRotation, 0x10},
                                                   {kvOverriddenPropertyStyleSheetName, 0x20}});
    CheckOverriddenBits<ITKVRuntimeBorder>(CLSID_RuntimeBorder, {{kvOverriddenPropertyLeftLineStyle, 0x1},
                                                                 {kvOverriddenPropertyRightLineStyle, 0x2},
                                                                 {kvOverriddenPropertyTopLineStyle, 0x4},
                                                                 {kvOverriddenPropertyBottomLineStyle, 0x8},
                                                                 {kvOverriddenPropertyEnableTightHorizontal, 0x10},
                                                                 {kvOverriddenPropertyHasDropShadow, 0x40},
                                                                 {kvOverriddenPropertyBorderColor, 0x80},
                                                                 {kvOverriddenPropertyBackgroundColor, 0x100}});
    CheckOverriddenBits<ITKVSectionInstance>(CLSID_SectionInstance, {{kvOverriddenPropertyEnableUnderlaySection, 0x80},
                                                                     {kvOverriddenPropertyBackgroundColor, 0x100},
                                                                     {kvOverriddenPropertyStyleSheetName, 0x400}});
}

TEST_CASE("a 1 sets an ordinary flag but clears a highlight and an object's end") {
    const ReportObject object = NewObject();
    const auto section = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    // VARIANT_TRUE comes first, so the second pass finds the highlights set. Reading VARIANT_FALSE
    // after a 1 then shows that the 1 cleared them and was not merely ignored.
    for (const VARIANT_BOOL value : {VARIANT_TRUE, VARIANT_BOOL(1)}) {
        CHECK_OK(object->put_SplitAtTop(value));
        CHECK_OK(object->put_Highlight(value));
        CHECK_OK(object->put_HasObjectEnded(value));
        CHECK_OK(section->put_EnableUnderlaySection(value));
        CHECK_OK(section->put_Highlight(value));

        // True in the first pass and false in the second, because 1 is not the exact value -1. An
        // ordinary flag takes any of the two and reads back as VARIANT_TRUE.
        const VARIANT_BOOL exact = ToVariantBool(value == VARIANT_TRUE);
        CHECK(GET(object, SplitAtTop) == VARIANT_TRUE);
        CHECK(GET(object, Highlight) == exact);
        CHECK(GET(object, HasObjectEnded) == exact);
        CHECK(GET(section, EnableUnderlaySection) == VARIANT_TRUE);
        CHECK(GET(section, Highlight) == exact);
    }
}

TEST_CASE("a bookmark counts when its flag is set and its part has a name") {
    const struct {
        const char* what;
        ComPtr<ITKVReportPartBookmark> bookmark;
        bool counts;
    } cases[] = {
        {"named part", BookmarkOfPart(L"A"), true},
        {"empty name", BookmarkOfPart(L""), false},
        {"null name", BookmarkOfPart(nullptr), false},
        {"no part", Create<ITKVReportPartBookmark>(CLSID_ReportPartBookmark), false},
        {"no bookmark", nullptr, false},
    };
    // One object serves all the cases, so putting a null bookmark must also remove the one before
    // it.
    const ReportObject object = NewObject();
    for (const auto& sample : cases) {
        INFO(std::string(sample.what));
        CHECK_OK(object->put_ReportPartBookmark(sample.bookmark.Get()));
        // Exactly one of the two flags is set at a time, so an answer drawn from the wrong flag
        // would show.
        for (const bool drillDown : {false, true}) {
            CHECK_OK(object->put_HasBookmark(!drillDown));
            CHECK_OK(object->put_HasPartsDrilldown(drillDown));
            CHECK(CALL(object, HasReportPartBookmark) == ToVariantBool(sample.counts && !drillDown));
            CHECK(CALL(object, HasReportPartDrilldown) == ToVariantBool(sample.counts && drillDown));
        }
    }
    CHECK_HR(object->HasReportPartBookmark(nullptr), E_POINTER);

    // The loop leaves the drilldown flag set, and the named part is now back, a combination that
    // gave VARIANT_TRUE above. The clone nevertheless answers VARIANT_FALSE.
    CHECK_OK(object->put_ReportPartBookmark(cases[0].bookmark.Get()));
    CHECK(CALL(CloneOf(object), HasReportPartDrilldown) == VARIANT_FALSE);
}

TEST_CASE("an object without a text of its own shows none, and has a link only when that is not empty") {
    const ReportObject object = NewObject();
    // The same missing text reads as the literal "<null>" here and as a null pointer through the
    // raw interface.
    CHECK(CALL(object, GetObjectText) == L"<null>");
    CHECK(CALL(Query<ITKVReportObjectInstanceEx>(object), GetObjectText) == nullptr);
    CHECK(CALL(object, CanBeDrillDown) == VARIANT_FALSE);
    CHECK(CALL(object, HasHyperLink) == VARIANT_FALSE);
    CHECK_OK(object->put_HyperLink(Bstr(L"").Get()));
    CHECK(CALL(object, HasHyperLink) == VARIANT_FALSE);
    CHECK_OK(Query<ITKVReportObjectInstanceEx>(object)->setHyperLink(L"x"));
    CHECK(CALL(object, HasHyperLink) == VARIANT_TRUE);
}

TEST_CASE("a borrowed text stays borrowed through a save, while a clone and a load own theirs") {
    const ReportObject object = NewObject();
    const auto raw = Query<ITKVReportObjectInstanceEx>(object);
    wchar_t buffer[] = L"one";
    // The raw setters keep the address of the buffer, so it must stay alive while the object may
    // still read it.
    CHECK_OK(raw->setHyperLink(buffer));
    CHECK_OK(raw->setGroupName(buffer));
    CHECK_OK(raw->setGroupNamePath(buffer));
    // The clone and the element are both taken while the buffer says "one". Even a shallow clone
    // copies the text.
    const ReportObject clone = CloneOf(object, false);
    const Element saved = SaveToElement(object.Get());

    // Only the borrower sees this change: the object now reads "One", the clone still "one", and
    // so they become unequal.
    buffer[0] = L'O';
    CHECK(GET(object, HyperLink) == L"One");
    CHECK(GET(clone, HyperLink) == L"one");
    CHECK_FALSE(Equal(object, clone));

    // The loaded link replaces the borrowed pointer with a text of the object's own, so the
    // buffer's capital letter no longer shows.
    CHECK_OK(LoadFromElement(object.Get(), saved));
    CHECK(GET(object, HyperLink) == L"one");
    INFO("a load leaves the texts that it does not read");
    // The plus turns the array into a pointer, so this compares addresses. The group texts still
    // point at the buffer and were not copied.
    CHECK(CALL(raw, getGroupName) == +buffer);
    CHECK(CALL(raw, getGroupNamePath) == +buffer);
}

TEST_CASE("a text ends at its first zero, and may be put from the object's own copy") {
    const ReportObject object = NewObject();
    const auto raw = Query<ITKVReportObjectInstanceEx>(object);
    // The length of 8 takes in the zero and "rest"; only the 3 characters before the zero are
    // kept.
    CHECK_OK(object->put_ToolTipText(Bstr(std::wstring_view(L"tip\0rest", 8)).Get()));
    Bstr text;
    CHECK_OK(object->get_ToolTipText(text.Put()));
    CHECK(SysStringLen(text.Get()) == 3);

    // The address of the object's own copy. Borrowing another text must not free that copy, since
    // it is put back next and has to come out at the same address.
    const BSTR own = const_cast<BSTR>(CALL(raw, getToolTipText));
    CHECK_OK(raw->setToolTipText(L"borrowed"));
    CHECK_OK(object->put_ToolTipText(own));
    CHECK(CALL(raw, getToolTipText) == own);
    // This points into the object's own copy, one character past the start of "tip", so the new
    // text "ip" must be taken before the old one is freed. It has no length prefix of its own, so
    // its end can be found only by its zero.
    CHECK_OK(object->put_ToolTipText(own + 1));
    CHECK(GET(object, ToolTipText) == L"ip");
}

namespace {

/// What a host that measures a BSTR by its length sees of a name and of the names of the object's copies.
template <class Dual, class... Getters>
std::vector<std::wstring> WholeNamesOf(const ComPtr<Dual>& object, Getters... getters) {
    std::vector<std::wstring> names;
    for (const ComPtr<Dual>& copy : {object, CloneOf(object), CloneOf(object, false)}) {
        // The braces build one list, so all the getters must have the same type. Results come copy
        // by copy: the object, its deep clone, its shallow clone.
        for (const auto get : {getters...}) {
            Bstr name;
            CHECK_OK((*copy.*get)(name.Put()));
            names.emplace_back(name.Get(), SysStringLen(name.Get()));
        }
    }
    return names;
}

template <class Dual>
std::vector<std::wstring> DrawingNamesOf(REFCLSID clsid, const Bstr& name) {
    const auto object = Create<Dual>(clsid);
    CHECK_OK(object->put_ObjectName(name.Get()));
    CHECK_OK(object->put_StyleSheetName(name.Get()));
    return WholeNamesOf(object, &Dual::get_ObjectName, &Dual::get_StyleSheetName);
}

}  // namespace

TEST_CASE("the names of drawing objects and of subreport contexts are kept whole, zeros and all") {
    // 4 characters, a zero and 5 more make 10. Without the length the string would end after
    // "left".
    const std::wstring whole(L"left\0right", 10);
    const Bstr name(whole);
    // Two names, each read from the object and its two clones.
    const std::vector<std::wstring> sixTimes(6, whole);
    CHECK(DrawingNamesOf<ITKVLineObjectInstance>(CLSID_LineObjectInstance, name) == sixTimes);
    CHECK(DrawingNamesOf<ITKVBoxObjectInstance>(CLSID_BoxObjectInstance, name) == sixTimes);
    CHECK(DrawingNamesOf<ITKVGridLineInstance>(CLSID_GridLineInstance, name) == sixTimes);

    const auto context = Create<ITKVSubreportContext>(CLSID_SubreportContext);
    CHECK_OK(context->put_SubreportName(name.Get()));
    CHECK(WholeNamesOf(context, &ITKVSubreportContext::get_SubreportName) == std::vector<std::wstring>(3, whole));
    VARIANT_BOOL matched = VARIANT_FALSE;
    CHECK_OK(context->MatchSubreport(CloneOf(context).Get(), &matched));
    CHECK(matched == VARIANT_TRUE);

    INFO("a page's name still ends at its first zero");
    const auto page = Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
    CHECK_OK(page->put_ReportName(name.Get()));
    CHECK(WholeNamesOf(page, &ITKVPageObjectInstance::get_ReportName) == std::vector<std::wstring>(3, L"left"));
}

TEST_CASE("objects of different classes are unequal and do not copy") {
    // Both classes of a pair offer the same interface, so only the class can tell them apart. The
    // refused copy must leave the width of b at 0; then b gets the same width as a, so that this
    // difference cannot explain the inequality.
    const auto checkApart = [](const auto& a, const auto& b) {
        CHECK_OK(a->put_Width(5));
        CHECK_HR(a->CopyTo(b.Get(), VARIANT_TRUE), E_NOINTERFACE);
        CHECK(GET(b, Width) == 0);
        CHECK_OK(b->put_Width(5));
        CHECK_FALSE(Equal(a, b));
    };
    checkApart(Create<ITKVGridAreaInstance>(CLSID_GridRowInstance),
               Create<ITKVGridAreaInstance>(CLSID_GridColumnInstance));
    checkApart(Create<ITKVReportObjectInstance>(CLSID_OnDemandSubreportObjectInstance),
               Create<ITKVReportObjectInstance>(CLSID_SubreportObjectInstance));
}

TEST_CASE("the common members refuse null arguments") {
    const ReportObject object = NewObject();
    VARIANT_BOOL equal;
    CHECK_HR(object->Clone(VARIANT_TRUE, nullptr), E_POINTER);
    CHECK_HR(object->CopyTo(nullptr, VARIANT_TRUE), E_POINTER);
    CHECK_HR(object->Equals(nullptr, &equal), E_POINTER);
    CHECK_HR(object->Equals(object.Get(), nullptr), E_POINTER);
}

TEST_CASE("a load resets what the element lacks, but keeps an enumerated value without a known name") {
    const ReportObject object = NewObject();
    CHECK_OK(object->put_Width(5));
    CHECK_OK(object->put_Rotation(kvRotation90));
    // No name is known for 99, so it is saved as nil.
    CHECK_OK(object->put_Kind(KvObjectInstanceKindEnum(99)));
    CHECK(Attributes(Child(SaveToElement(object.Get()), L"Kind")) == L"xsi:nil=true");
    CHECK_OK(object->put_Border(Create<ITKVRuntimeBorder>(CLSID_RuntimeBorder).Get()));
    CHECK_OK(object->put_ReportPartBookmark(BookmarkOfPart(L"A").Get()));

    // Kind is absent and Rotate45 is an unknown name, so both properties keep their values, while
    // the absent width goes back to 0. The bookmark's element names a class that is no bookmark,
    // which leaves a null and does not fail the load.
    CHECK_OK(LoadFromElement(object.Get(),
                             ParseElement(L"<o><Rotation>Rotate45</Rotation><Highlight>TRUE</Highlight>"
                                          L"<ReportPartBookmark xsi:type='KorvelReports12.RuntimeBorder'/></o>")));
    CHECK(GET(object, Kind) == 99);
    CHECK(GET(object, Rotation) == kvRotation90);
    CHECK(GET(object, Width) == 0);
    CHECK(GET(object, Visible) == VARIANT_FALSE);
    CHECK(GET(object, Highlight) == VARIANT_TRUE);
    CHECK(GET(object, ToolTipText) == L"");
    CHECK_FALSE(GET(object, Border));
    CHECK_FALSE(GET(object, ReportPartBookmark));
}

TEST_CASE("enumerated values are saved by the names of their own tables") {
    // The number alone does not decide the name: 2 is Rotate270 for a rotation, Double for a line
    // style and PageHeader for a section's kind.
    const struct {
        const CLSID& clsid;
        const wchar_t* property;
        LONG value;
        const wchar_t* name;
    } cases[] = {
        {CLSID_OlapObjectInstance, L"Kind", 17, L"OlapSectionHeadInstance"},
        {CLSID_OlapObjectInstance, L"Rotation", 2, L"Rotate270"},
        {CLSID_RuntimeBorder, L"LeftLineStyle", 2, L"Double"},
        {CLSID_SectionInstance, L"Kind", 2, L"PageHeader"},
        {CLSID_LineObjectInstance, L"LineStyle", 4, L"Dotted"},
        {CLSID_GridLineInstance, L"GridLineType", -1, L"GridLineTypeUndefined"},
    };
    for (const auto& sample : cases) {
        const auto object = Create<IUnknown>(sample.clsid);
        // Setting the property by name lets one loop serve classes with different interfaces.
        CHECK_OK(LateBound(object.Get()).Put(sample.property, Variant(sample.value)));
        CHECK(ChildText(SaveToElement(object.Get()), sample.property) == sample.name);
    }
}

}  // namespace lumora::test
