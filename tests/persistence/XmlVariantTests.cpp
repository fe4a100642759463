/*
 * Checks how a VARIANT turns into an element with a type attribute and text, and back. Typed and
 * Relabelled build the input, Written and ValueOf run one direction each, and the main table runs
 * both and then compares the XML of the loaded value with that of the first. The other cases cover
 * objects held in a VARIANT, values that cannot be written, and elements with missing or unfit
 * parts.
 */
#include <cmath>

#include "persistence/TextForms.h"
#include "persistence/XmlVariants.h"
#include "tests/persistence/Sample.h"

namespace lumora::test {
namespace {

// Goes through a real conversion, so the VARIANT holds a proper value of the type.
Variant Typed(double number, VARTYPE type) {
    return ConvertXmlValue(Variant(number), type);
}

/// A type, with the bits of a double and no conversion.
Variant Relabelled(double number, VARTYPE type) {
    // Gives types and values that need no conversion or would not survive one. A DATE is itself
    // stored as a double, so any number can pose as a date.
    Variant value(number);
    value.vt = type;
    return value;
}

Element Written(const VARIANT& value) {
    const Element parent = NewElement();
    WriteVariant(parent.Get(), L"Value", value, nullptr);
    return Child(parent, L"Value");
}

Variant ValueOf(const Element& element) {
    // Starts with a number, so that a reader that leaves the variable alone is noticed.
    Variant value(LONG(99));
    ReadVariantValue(element.Get(), value, NewSampleCreator().Get(), nullptr);
    return value;
}

}  // namespace

TEST_CASE("a VARIANT is written as its kind and text, and comes back as that kind") {
    // The loaded type is the one that the text calls for, not the one saved: 7 fits a LONG and
    // loads as VT_I4, while 4294967295 needs VT_UI4. In dates the fraction is the time of day even
    // below zero: -1.25 is one day before 1899-12-30, at 6:00.
    const struct {
        Variant value;
        const wchar_t *attributes, *text;
        VARTYPE loadedType;
    } cases[] = {
        {Variant(), L"VariantType=Nothing", L"", VT_EMPTY},
        {Relabelled(0, VT_NULL), L"VariantType=Null", L"", VT_NULL},
        {Typed(-7, VT_I2), L"VariantType=Integer", L"-7", VT_I4},
        {Typed(7, VT_UI4), L"VariantType=Integer", L"7", VT_I4},
        {Typed(4294967295, VT_UI4), L"VariantType=Integer", L"4294967295", VT_UI4},
        {Typed(1.5, VT_R4), L"VariantType=Double", L"1.5", VT_R8},
        {Typed(1234.25, VT_CY), L"VariantType=Currency", L"1234.25", VT_CY},
        {Typed(-0.125, VT_DECIMAL), L"VariantType=Decimal", L"-0.125", VT_DECIMAL},
        {Typed(1, VT_BOOL), L"VariantType=Boolean", L"-1", VT_BOOL},
        {Variant(Bstr(L"a<b")), L"VariantType=String", L"a<b", VT_BSTR},
        {Variant(Bstr()), L"VariantType=String", L"", VT_BSTR},
        {Typed(37806.75, VT_DATE), L"xsi:type=dateTime", L"2003-7-4T18:0:0.0", VT_DATE},
        {Typed(-1.25, VT_DATE), L"xsi:type=dateTime", L"1899-12-29T6:0:0.0", VT_DATE},
    };
    for (const auto& [value, attributes, text, loadedType] : cases) {
        const Element parent = NewElement();
        WriteVariant(parent.Get(), L"Value", value, nullptr);
        CHECK(Attributes(Child(parent, L"Value")) == attributes);
        CHECK(ChildText(parent, L"Value") == text);

        for (const Element& element : {parent, Reparse(parent)}) {
            Variant loaded;
            ReadVariant(element.Get(), L"Value", loaded, nullptr, nullptr);
            CHECK(loaded.vt == loadedType);
            // Types may widen on the way, so the values are compared by the XML that they produce.
            CHECK(XmlOf(Written(loaded)) == XmlOf(Written(value)));
        }
    }
}

TEST_CASE("an object in a VARIANT is written into the value's own element") {
    const Element element = Written(Variant(ComPtr<IUnknown>(NewSample(L"held"))));
    // The element carries both the kind and the object's own class and version, with no extra
    // level between.
    CHECK(Attributes(element) == L"VariantType=Object xsi:type=LumoraTests.Sample version=2");
    const Variant loaded = ValueOf(element);
    REQUIRE(loaded.vt == VT_UNKNOWN);
    CHECK(AsSample(Query<IXmlPersistable>(loaded.punkVal)).name.View() == L"held");

    const Element null = Written(Variant(ComPtr<IDispatch>()));
    CHECK(Attributes(null) == L"VariantType=Object");
    // A null object leaves no trace of its type and loads as an empty VARIANT, not as a null
    // pointer.
    CHECK(ValueOf(null).vt == VT_EMPTY);
}

TEST_CASE("a VARIANT that cannot be written adds nothing") {
    // All the failing writes share this parent, so the last check shows that none of them left an
    // element behind.
    const Element parent = NewElement();
    const auto write = [&](const Variant& value) {
        return Raised([&] { WriteVariant(parent.Get(), L"V", value, nullptr); });
    };
    CHECK_HR(write(Typed(1, VT_I8)), E_UNEXPECTED);
    CHECK(FAILED(write(Relabelled(0, VT_ERROR))));
    CHECK_HR(write(Relabelled(1e10, VT_DATE)), DISP_E_OVERFLOW);
    CHECK_HR(write(Relabelled(NAN, VT_DATE)), DISP_E_OVERFLOW);
    CHECK(ChildNames(parent).empty());
}

TEST_CASE("a VARIANT element may lack its type, its text or its time") {
    // Without a type the text is ignored and the value is Null, whereas a date type without text
    // gives an empty one.
    CHECK(ValueOf(ParseElement(L"<v>12</v>")).vt == VT_NULL);
    CHECK(ValueOf(ParseElement(L"<v xsi:type='DATETIME'/>")).vt == VT_EMPTY);
    // Either attribute may name the type, in any case, and a date without a time means midnight.
    CHECK(ValueOf(ParseElement(L"<v VariantType='datetime'>2003-07-04</v>")).date == 37806);

    Variant missing(LONG(1));
    ReadVariant(NewElement().Get(), L"Value", missing, nullptr, nullptr);
    CHECK(missing.vt == VT_EMPTY);
}

TEST_CASE("a VARIANT element with an unknown type or an unfit text fails") {
    const auto read = [](const std::wstring& type, const std::wstring& text) {
        const Element element = ParseElement(L"<v VariantType='" + type + L"'>" + text + L"</v>");
        return Raised([&] { ValueOf(element); });
    };
    CHECK_HR(read(L"Float", L"1"), E_UNEXPECTED);
    CHECK_HR(read(L"Double", L"many"), DISP_E_TYPEMISMATCH);
    // One more than the largest unsigned 32-bit number.
    CHECK_HR(read(L"Integer", L"4294967296"), DISP_E_OVERFLOW);
    // Each date breaks in its own way: no date at all, zeros, 30 February, hour 25, and a year
    // that is 65536 + 2003 and would pass as 2003 if cut to 16 bits.
    for (const wchar_t* date : {L"today", L"0-0-0T0:0:0.0", L"2003-2-30", L"2003-7-4T25:0:0", L"67539-7-4"}) {
        CAPTURE(date);
        CHECK_HR(read(L"DateTime", date), DISP_E_TYPEMISMATCH);
    }
}

}  // namespace lumora::test
