/*
 * Checks through the COM interface when a string field format creates, shares, drops or keeps its
 * state. Saving serves as the probe for the indent format, because a save leaves an absent one
 * absent while the getter would create it. Each case starts from fresh objects, so none depends on
 * another.
 */
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Format = ComPtr<ITKVStringFieldFormat>;

Format NewFormat() {
    return Create<ITKVStringFieldFormat>(CLSID_RuntimeStringFieldFormat);
}

/// The class of the indent format that a save writes; empty for none.
std::wstring IndentFormatSaved(const Format& format) {
    return Attribute(Child(SaveToElement(format.Get()), L"IndentAndSpacingFormat"), L"xsi:type");
}

}  // namespace

TEST_CASE("a string field format makes its indent format when it is read or compared, never when it is saved") {
    const Format format = NewFormat();
    CHECK(IndentFormatSaved(format) == L"");
    // The call fails, yet it still creates the indent format, as the next save shows.
    CHECK_HR(format->get_IndentAndSpacingFormat(nullptr), E_POINTER);
    CHECK(IndentFormatSaved(format) == L"KorvelReports12.RuntimeIndentAndSpacingFormat");
    const auto made = GET(format, IndentAndSpacingFormat);
    CHECK(made.Get() == GET(format, IndentAndSpacingFormat).Get());
    CHECK(GET(made, LineSpacing) == 1.0);

    const Format other = NewFormat();
    // Only `format` holds an indent format so far; the compare gives `other` one too, so comparing
    // changes what is saved.
    CHECK(Equal(other, format));
    CHECK(IndentFormatSaved(other) != L"");
}

TEST_CASE(
    "a copy of a string field format shares or clones its indent format, and an absent one empties the target's") {
    const Format source = NewFormat();
    const auto indent = GET(source, IndentAndSpacingFormat);
    for (const bool deep : {true, false}) {
        const Format target = NewFormat();
        CHECK_OK(source->CopyTo(target.Get(), ToVariantBool(deep)));
        // Deep gives a distinct object, shallow the very same one.
        CHECK(IsSameObject(GET(target, IndentAndSpacingFormat).Get(), indent.Get()) == !deep);
    }

    const Format target = NewFormat();
    // Holding the old object keeps its address from being reused, which could make the new one
    // look identical below.
    const auto held = GET(target, IndentAndSpacingFormat);
    CHECK_OK(NewFormat()->CopyTo(target.Get(), VARIANT_TRUE));
    CHECK(IndentFormatSaved(target) == L"");
    CHECK_FALSE(IsSameObject(GET(target, IndentAndSpacingFormat).Get(), held.Get()));
}

TEST_CASE("a string field format loads missing elements as false or zero, and keeps unknown names") {
    const Format format = NewFormat();
    CHECK_OK(format->put_TextFormat(kvTextFormatHTMLText));
    CHECK_OK(format->put_ReadingOrder(kvReadingOrderRightToLeft));
    CHECK_OK(format->put_CharacterSpacing(4));
    // CharacterSpacing falls from 4 to 0 for want of an element, whereas the equally absent
    // TextFormat keeps its value, as does ReadingOrder with its unknown name.
    CHECK_OK(LoadFromElement(format.Get(), ParseElement(L"<F><ReadingOrder>Upwards</ReadingOrder></F>")));
    CHECK(GET(format, EnableWordWrap) == VARIANT_FALSE);
    CHECK(GET(format, CharacterSpacing) == 0);
    CHECK(GET(format, TextFormat) == kvTextFormatHTMLText);
    CHECK(GET(format, ReadingOrder) == kvReadingOrderRightToLeft);

    // VARIANT_TRUE is -1, so the 1 put here must come back normalized.
    CHECK_OK(format->put_EnableWordWrap(1));
    CHECK(GET(format, EnableWordWrap) == VARIANT_TRUE);
}

}  // namespace lumora::test
