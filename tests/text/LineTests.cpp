/*
 * Checks what tab units, lines, paragraphs and text objects hand out when their data is borrowed,
 * not offered or not yet made. Runs and visual orders are raw pointers into memory owned by the
 * caller, so clones drop them. Collections are made on first use, which the cases observe by
 * saving the object before and after.
 */
#include "tests/support/LateBound.h"
#include "tests/support/Xml.h"
#include "tests/text/TextFixtures.h"

namespace lumora::test {

TEST_CASE("a tab unit never reports more of its order than the array holds") {
    // The unit borrows this array, so the pointer it returns is compared and not just the entries.
    // With three entries a run count of 2 is reported as it is, 4 is cut to 3, and -1 also gives
    // 3.
    const LONG order[] = {2, 0, 1};
    const auto unit = NewTabUnit(nullptr, order);
    const auto raw = Query<ITKVTabUnitEx>(unit);
    ULONG count = 0;
    const LONG* entries = nullptr;
    for (const auto& [runCount, reported] : {std::pair<LONG, ULONG>{2, 2}, {3, 3}, {4, 3}, {-1, 3}}) {
        CHECK_OK(unit->put_RunCount(runCount));
        CHECK_OK(raw->getVisualToLogical(&count, &entries));
        CHECK(count == reported);
        CHECK(entries == order);
    }
    CHECK_HR(raw->getVisualToLogical(nullptr, &entries), E_POINTER);
    CHECK_HR(raw->getVisualToLogical(&count, nullptr), E_POINTER);

    // The clone has no order, and its count is then not cut either. Code that reads the entries
    // must test the pointer, as the count alone may say 7.
    CHECK_OK(unit->put_RunCount(7));
    CHECK_OK(Query<ITKVTabUnitEx>(CloneOf(unit))->getVisualToLogical(&count, &entries));
    CHECK(count == 7);
    CHECK(entries == nullptr);
}

TEST_CASE("a line's runs are neither copied nor compared") {
    auto run = TextRun(L"x");
    const auto line = NewLine(&run);
    const auto clone = CloneOf(line, false);
    CHECK(RunsOf(line) == &run);
    CHECK(RunsOf(clone) == nullptr);
    CHECK(Equal(line, clone));
}

TEST_CASE("what a tab unit does not offer leaves the caller nothing to release") {
    const auto unit = Create<ITKVTabUnit>(CLSID_TabUnit);
    const auto earlier = Create<ITKVRuntimeParagraphElements>(CLSID_RuntimeParagraphElements);
    // This pointer holds no reference of its own. Had the refused call left it in place, a caller
    // that releases what it got back would take away the reference held by earlier.
    ITKVRuntimeParagraphElements* elements = earlier.Get();
    CHECK_HR(unit->get_ParagraphElements(&elements), E_NOTIMPL);
    CHECK(elements == nullptr);
    // Null gets the same E_NOTIMPL here, whereas the order below answers E_POINTER.
    CHECK_HR(unit->get_ParagraphElements(nullptr), E_NOTIMPL);

    VARIANT order{};
    order.vt = VT_UNKNOWN;
    CHECK_HR(unit->get_VisualToLogical(&order), E_NOTIMPL);
    CHECK(order.vt == VT_EMPTY);
    CHECK_HR(unit->get_VisualToLogical(nullptr), E_POINTER);
}

TEST_CASE("paragraphs, lines and text objects make their collections when asked, even in vain, or compared") {
    const struct {
        CLSID clsid;
        const wchar_t* collection;
    } cases[] = {{CLSID_RuntimeParagraph, L"TabStops"},
                 {CLSID_RuntimeParagraph, L"TextLines"},
                 {CLSID_TextLine, L"TabUnits"},
                 {CLSID_TextObjectInstance, L"Paragraphs"},
                 {CLSID_StringFieldObjectInstance, L"Paragraphs"}};
    for (const auto& [clsid, collection] : cases) {
        INFO("collection ", collection);
        // A collection that exists is saved with attributes even when it is empty, and one not
        // made yet has none.
        const auto isMade = [&](const LateBound& object) {
            return !Attributes(Child(SaveToElement(object.Object()), collection)).empty();
        };
        // Two objects are needed because a collection, once made, would hide whether comparing
        // makes it too.
        const LateBound asked(Create<IDispatch>(clsid).Get()), compared(Create<IDispatch>(clsid).Get());
        CHECK_FALSE(isMade(asked));
        const std::vector properties = asked.Properties();
        const auto property = std::ranges::find(properties, collection, &PropertyInfo::name);
        REQUIRE(property != properties.end());
        // The call fails for want of an out pointer, but the collection has been made by then.
        CHECK_HR(asked.CallGetter(*property, nullptr), E_POINTER);
        CHECK(isMade(asked));

        // Comparing makes the collection on both sides, not only on the one that was asked.
        const LateBound other(Create<IDispatch>(clsid).Get());
        CHECK(compared.Equals(other));
        CHECK(isMade(compared));
        CHECK(isMade(other));
    }
    const auto paragraph = Create<ITKVRuntimeParagraph>(CLSID_RuntimeParagraph);
    CHECK(Equal(paragraph, Create<ITKVRuntimeParagraph>(CLSID_RuntimeParagraph)));
    // The format object, unlike the collections, is still absent after a comparison.
    CHECK_FALSE(GET(paragraph, IndentAndSpacingFormat));
}

}  // namespace lumora::test
