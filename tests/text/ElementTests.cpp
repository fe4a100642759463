/*
 * Checks how text elements keep their two flag arrays, IsWhiteSpace and NeedsToJoinTheNext, and
 * how elements are filled from raw run records. ElementWith packs a plain vector into a SAFEARRAY
 * of VT_BOOL and FlagsOf unpacks one again, so the cases can compare vectors. They go from
 * comparison through saving and loading to single records and then linked lists of them. The
 * records only point at buffers local to the test, so those must outlive each conversion.
 */
#include "lumora/text/ElementRecords.h"
#include "lumora/text/FlagArrays.h"
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using TextElement = ComPtr<ITKVRuntimeParagraphTextElement>;
using Flags = std::vector<VARIANT_BOOL>;

TextElement NewTextElement() {
    return Create<ITKVRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement);
}

// A firstIndex other than 0 gives an array with the same entries but another lower bound, which
// the cases use as an array that does not qualify as a flag array. A SAFEARRAY vector keeps its
// entries in one block, so they can be copied straight to pvData.
TextElement ElementWith(const Flags& whiteSpace, LONG firstIndex = 0) {
    Variant array;
    array.parray = SafeArrayCreateVector(VT_BOOL, firstIndex, ULONG(whiteSpace.size()));
    array.vt = VT_ARRAY | VT_BOOL;
    std::ranges::copy(whiteSpace, static_cast<VARIANT_BOOL*>(array.parray->pvData));
    const TextElement element = NewTextElement();
    CheckHResult(element->put_IsWhiteSpace(array));
    return element;
}

// The type is required, not just checked, because the lines below follow parray, which means
// nothing for another type.
Flags FlagsOf(const Variant& array) {
    REQUIRE(array.vt == (VT_ARRAY | VT_BOOL));
    REQUIRE(array.parray->rgsabound[0].lLbound == 0);
    const auto* first = static_cast<const VARIANT_BOOL*>(array.parray->pvData);
    return Flags(first, first + array.parray->rgsabound[0].cElements);
}

}  // namespace

TEST_CASE("text elements compare their flag arrays entry by entry") {
    const TextElement element = ElementWith({0, -1, 0});
    CHECK(Equal(element, CloneOf(element)));
    // Entries count as true or false, not as numbers, so 5 equals -1.
    CHECK(Equal(element, ElementWith({0, 5, 0})));
    // Each of the others differs in one way: the last flag, the length, the lower bound, or having
    // no array at all. Both directions are compared, since either side may be the one without an
    // array.
    for (const TextElement& other :
         {ElementWith({0, -1, -1}), ElementWith({0, -1}), ElementWith({0, -1, 0}, 1), NewTextElement()}) {
        CHECK_FALSE(Equal(element, other));
        CHECK_FALSE(Equal(other, element));
    }

    // IsWhiteSpace stays the same here, so only NeedsToJoinTheNext can make the two differ.
    const TextElement joined = CloneOf(element);
    CHECK_OK(joined->put_NeedsToJoinTheNext(GET(element, IsWhiteSpace)));
    CHECK_FALSE(Equal(joined, element));
    CHECK(Equal(joined, CloneOf(joined)));
}

TEST_CASE("a flag array is saved as digits and loads back") {
    // Each entry becomes one digit, and any non-zero value is written as 1, so 0, 5, -1 gives 011.
    const Element saved = SaveToElement(ElementWith({0, 5, -1}).Get());
    CHECK(ChildText(saved, L"IsWhiteSpace") == L"011");
    CHECK(Attributes(Child(saved, L"IsWhiteSpace")) == L"VariantType=BooleanArray");

    // An empty array has to come back as an empty array and not as VT_EMPTY, which FlagsOf would
    // refuse.
    for (const Flags& flags : {Flags{0, -1, -1}, Flags{}, Flags(5000, -1)}) {
        const TextElement loaded = NewTextElement();
        CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(ElementWith(flags).Get()))));
        CHECK(FlagsOf(GET(loaded, IsWhiteSpace)) == flags);
        CHECK(GET(loaded, NeedsToJoinTheNext).vt == VT_EMPTY);
    }
}

TEST_CASE("what is no flag array is not saved or loaded as one") {
    CHECK_HR(Raised([] { SaveToElement(ElementWith({-1}, 1).Get()); }), DISP_E_TYPEMISMATCH);

    // One element is the target of all the loads, so its old value shows whether a refused load
    // changed anything.
    const TextElement element = ElementWith({-1});
    const auto load = [&](const std::wstring& type, const std::wstring& text) {
        const std::wstring xml = L"<E><IsWhiteSpace VariantType='" + type + L"'>" + text + L"</IsWhiteSpace></E>";
        return LoadFromElement(element.Get(), ParseElement(xml));
    };
    for (const wchar_t* text : {L"012", L"0 1", L"true", L"-1"})
        CHECK_HR(load(L"BooleanArray", text), DISP_E_TYPEMISMATCH);
    CHECK(FlagsOf(GET(element, IsWhiteSpace)) == Flags{-1});

    // The VariantType attribute decides what is loaded: digits that would pass as flags become a
    // string here.
    CHECK_OK(load(L"String", L"01"));
    CHECK(GET(element, IsWhiteSpace).vt == VT_BSTR);
}

TEST_CASE("elements are filled from a run's record") {
    const auto fontColor = Create<ITKVRuntimeFontColor>(CLSID_RuntimeFontColor);
    wchar_t text[] = L"ab ";
    BYTE joins[] = {0, 5, 0}, spaces[] = {0, 0, 1};
    _KVParagraphElement record{nullptr, false, 1, 40, text, 3, joins, spaces, fontColor.Get(), 0};

    const TextElement element = NewTextElement();
    // Starts from the wrong kind to show that filling the element sets it.
    CHECK_OK(element->put_Kind(kvRuntimeParagraphElementKindField));
    InitFromElementRecord(*element, record);
    CHECK(GET(element, Kind) == kvRuntimeParagraphElementKindText);
    CHECK(GET(element, FontColor).Get() == fontColor.Get());
    CHECK(GET(element, Text) == L"ab ");
    CHECK(GET(element, CharacterSpacing) == 40);
    CHECK(GET(element, RightToLeftReading) == VARIANT_TRUE);
    // Bytes turn into VARIANT_BOOL values, so both 5 and 1 arrive as -1.
    CHECK(FlagsOf(GET(element, NeedsToJoinTheNext)) == Flags{0, -1, 0});
    CHECK(FlagsOf(GET(element, IsWhiteSpace)) == Flags{0, 0, -1});

    // A value of 2 reads as false although 1 read as true. The missing flag array makes the call
    // raise, but the fields checked below have been written by then, so a failure leaves the
    // element partly filled.
    record.RightToLeftReading = 2;
    record.pText = nullptr;
    record.pIsWhiteSpace = nullptr;
    CHECK_HR(Raised([&] { InitFromElementRecord(*element, record); }), E_FAIL);
    CHECK(GET(element, RightToLeftReading) == VARIANT_FALSE);
    CHECK(GET(element, Text) == L"<null>");

    // The record still lacks its flag array and is not marked as a tab, yet it fills a tab
    // element: the kind follows from the element's class, and a tab needs no flags.
    const auto tab = Create<ITKVRuntimeParagraphTabElement>(CLSID_RuntimeParagraphTabElement);
    CHECK_OK(tab->put_Kind(kvRuntimeParagraphElementKindText));
    InitFromElementRecord(*tab, record);
    CHECK(GET(tab, Kind) == kvRuntimeParagraphElementKindTab);
    CHECK(GET(tab, FontColor).Get() == fontColor.Get());

    Variant none;
    // A negative length counts as zero and gives an empty array.
    CHECK_OK(BoolBytesToVariantArray(joins, -3, none.Put()));
    CHECK(FlagsOf(none).empty());
    CHECK_HR(BoolBytesToVariantArray(joins, 3, nullptr), E_FAIL);
}

TEST_CASE("a list of runs becomes elements of their kinds in its order, or fails as a whole") {
    wchar_t text[] = L"a";
    BYTE flags[] = {0};
    _KVParagraphElement run{nullptr, false, 0, 0, text, 1, flags, flags, nullptr, 0};
    const _KVParagraphElement tab{&run, true, 0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0};

    const auto elements = ElementsFromRecords(&tab);
    REQUIRE(GET(elements, Count) == 2);
    ComPtr<ITKVRuntimeParagraphElement> first, second;
    REQUIRE_OK(elements->get_Item(0, first.Put()));
    REQUIRE_OK(elements->get_Item(1, second.Put()));
    CHECK(Query<ITKVRuntimeParagraphTabElement>(first));
    CHECK(GET(Query<ITKVRuntimeParagraphTextElement>(second), Text) == L"a");
    CHECK(GET(ElementsFromRecords(nullptr), Count) == 0);

    // The bad record is the second one, so the failure comes after a tab that could be converted,
    // and still no list is returned.
    run.pIsWhiteSpace = nullptr;
    CHECK_HR(Raised([&] { ElementsFromRecords(&tab); }), E_FAIL);
}

}  // namespace lumora::test
