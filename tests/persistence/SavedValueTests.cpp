#include <cfloat>
#include <cmath>
#include <cstring>

#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

constexpr double kHalfMillisecond = 0.5 / 86'400'000;

Variant Single(float number) {
    Variant value;
    value.vt = VT_R4;
    value.fltVal = number;
    return value;
}

Variant Currency(LONGLONG units) {
    Variant value;
    value.vt = VT_CY;
    value.cyVal.int64 = units;
    return value;
}

Variant Decimal(ULONGLONG low, BYTE scale, bool negative = false, ULONG high = 0) {
    Variant value;
    value.decVal.Lo64 = low;
    value.decVal.Hi32 = high;
    value.decVal.scale = scale;
    value.decVal.sign = negative ? DECIMAL_NEG : 0;
    value.vt = VT_DECIMAL;  // after the decimal, whose first bytes it shares
    return value;
}

Variant Date(DATE date) {
    Variant value(date);
    value.vt = VT_DATE;
    return value;
}

/// The date that the platform makes of whole fields.
DATE DateOf(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME time{year, month, 0, day, hour, minute, second, 0};
    DATE date = 0;
    REQUIRE(SystemTimeToVariantTime(&time, &date));
    return date;
}

bool SameValue(const VARIANT& a, const VARIANT& b) {
    if (a.vt != b.vt) return false;
    if (a.vt == VT_BSTR) return std::wstring_view(a.bstrVal, SysStringLen(a.bstrVal)) == ViewOf(b.bstrVal);
    if (a.vt == VT_DECIMAL) return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
    return std::memcmp(&a.cyVal, &b.cyVal, sizeof(CY)) == 0;
}

std::wstring Show(const VARIANT& value) {
    Variant text;
    if (FAILED(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), 2057, 0, VT_BSTR))) return L"?";
    return L"type " + std::to_wstring(value.vt) + L": " + std::wstring(ViewOf(text.bstrVal));
}

/// What a new object of the class makes of the parsed text of the object's save, and the text of one element.
template <class Interface>
std::pair<ComPtr<Interface>, std::wstring> SavedAndLoaded(const ComPtr<Interface>& object, REFCLSID clsid,
                                                          const wchar_t* element) {
    const Element saved = SaveToElement(object.Get());
    const auto loaded = Create<Interface>(clsid);
    CHECK_OK(LoadFromElement(loaded.Get(), Reparse(saved)));
    return {loaded, ChildText(saved, element)};
}

}  // namespace

TEST_CASE("a save keeps every number, date and text that it is given, and writes the platform's text where that does") {
    const struct {
        Variant value;
        std::wstring text;
        Variant loaded{};   // VT_EMPTY for the value itself
        bool whole = true;  // or only within half a millisecond
    } cases[] = {
        // Doubles that the platform's text keeps, and those it rounded.
        {Variant(1.5), L"1.5"},
        {Variant(0.1), L"0.1"},
        {Variant(100.0), L"100"},
        {Variant(1e21), L"1E+21"},
        {Variant(1e-7), L"1E-07"},
        {Variant(0.00015), L"0.00015"},
        {Variant(123456789012345.0), L"123456789012345"},
        {Variant(1e-300), L"1E-300"},
        {Variant(1.0 / 3), L"0.3333333333333333"},
        {Variant(-2.0 / 3), L"-0.6666666666666666"},
        {Variant(0.1 + 0.2), L"0.30000000000000004"},
        {Variant(123456789.12345679), L"123456789.12345679"},
        {Variant(9.223372036854776e18), L"9.223372036854776E+18"},
        {Variant(1234567890123456.7), L"1.2345678901234568E+15"},
        {Variant(DBL_MAX), L"1.7976931348623157E+308"},
        {Variant(-DBL_MIN), L"-2.2250738585072014E-308"},
        // A single comes back as the double that it is.
        {Single(0.1f), L"0.10000000149011612", Variant(double(0.1f))},
        {Single(1.5f), L"1.5", Variant(1.5)},
        // Currency at both ends of its range.
        {Currency(12'345'000), L"1234.5"},
        {Currency(INT64_MIN), L"-922337203685477.5808"},
        {Currency(INT64_MAX), L"922337203685477.5807"},
        {Currency(INT64_MAX - 1), L"922337203685477.5806"},
        // Decimals with their scale; one without keeps the platform's text.
        {Decimal(150, 2), L"1.50"},
        {Decimal(10, 1), L"1.0"},
        {Decimal(125'000, 2), L"1250.00"},
        {Decimal(125, 3, true), L"-0.125"},
        {Decimal(0, 2, true), L"-0.00"},
        {Decimal(~0ULL, 28, false, ~0UL), L"7.9228162514264337593543950335"},
        {Decimal(~0ULL, 0, true, ~0UL), L"-79228162514264337593543950335"},
        {Decimal(150, 0), L"150"},
        // Dates to the millisecond, before 1899 too; a whole second as before.
        {Date(45000 + 45296.789 / 86400), L"2023-3-15T12:34:56.789", {}, false},
        {Date(45000 + 45296.005 / 86400), L"2023-3-15T12:34:56.5", {}, false},
        {Date(45000 + (86400 - 0.0004) / 86400), L"2023-3-16T0:0:0.0", Date(45001), false},
        {Date(-1.25 - 0.25 / 86400), L"1899-12-29T6:0:0.250", {}, false},
        {Date(DateOf(2003, 7, 4, 13, 5, 9)), L"2003-7-4T13:5:9.0"},
        // Every line break.
        {Variant(Bstr(L"a\r\nb")), L"a\r\nb"},
        {Variant(Bstr(L"a\rb")), L"a\rb"},
        {Variant(Bstr(L"end\r")), L"end\r"},
        {Variant(Bstr(L"a\nb\n")), L"a\nb\n"},
    };
    for (const auto& [value, text, loaded, whole] : cases) {
        CAPTURE(Show(value));
        const Variant& expected = loaded.vt == VT_EMPTY ? value : loaded;
        const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
        REQUIRE_OK(field->put_RawData(value));
        const auto [copy, saved] = SavedAndLoaded(field, CLSID_FieldObjectInstance, L"RawData");
        CHECK(saved == text);

        const Variant back = GET(copy, RawData);
        if (whole) {
            CHECK(SameValue(back, expected));
            CHECK(Equal(copy, field));
        } else {
            REQUIRE(back.vt == VT_DATE);
            CHECK(std::abs(back.date - expected.date) <= kHalfMillisecond);
        }
        CHECK(SavedAndLoaded(copy, CLSID_FieldObjectInstance, L"RawData").second == text);

        if (value.vt != VT_R8) continue;
        const auto format = Create<ITKVIndentAndSpacingFormat>(CLSID_RuntimeIndentAndSpacingFormat);
        REQUIRE_OK(format->put_LineSpacing(value.dblVal));
        const auto [spacing, spacingText] = SavedAndLoaded(format, CLSID_RuntimeIndentAndSpacingFormat, L"LineSpacing");
        CHECK(spacingText == text);
        const double spacingBack = GET(spacing, LineSpacing);
        CHECK(std::memcmp(&spacingBack, &value.dblVal, sizeof(double)) == 0);
        CHECK(Equal(spacing, format));
    }
}

TEST_CASE("a load reads plain decimal numbers exactly, and other numbers as the platform does") {
    const struct {
        const wchar_t *type, *text;
        Variant value;
    } cases[] = {
        {L"Double", L"0.333333333333333", Variant(0.333333333333333)},
        {L"Double", L"+.5e1", Variant(5.0)},
        {L"Double", L"1,000", Variant(1000.0)},
        {L"Double", L" 7", Variant(7.0)},
        {L"Double", L"2.2250738585072011e-308", Variant(2.2250738585072011e-308)},
        {L"Double", L"0.1000000000000000055511151231257827021181583404541015625", Variant(0.1)},
        {L"Currency", L"-922337203685477.5808", Currency(INT64_MIN)},
        {L"Decimal", L"007.10", Decimal(710, 2)},
        {L"Decimal", L"-.5", Decimal(5, 1, true)},
    };
    for (const auto& [type, text, value] : cases) {
        CAPTURE(std::wstring(type) + L" " + text);
        const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
        REQUIRE_OK(LoadFromElement(field.Get(), ParseElement(std::wstring(L"<Field><RawData VariantType='") + type +
                                                             L"'>" + text + L"</RawData></Field>")));
        CHECK(SameValue(GET(field, RawData), value));
    }
    const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
    for (const wchar_t* text : {L"1.79769313486232E+308", L"1e999"}) {
        CAPTURE(std::wstring(text));
        CHECK_HR(LoadFromElement(field.Get(), ParseElement(std::wstring(L"<Field><RawData VariantType='Double'>") +
                                                           text + L"</RawData></Field>")),
                 DISP_E_OVERFLOW);
    }
    for (const wchar_t* date : {L"2023-3-15T12:34:56.1000", L"2023-3-15T12:34:56.-1"}) {
        CAPTURE(std::wstring(date));
        CHECK_HR(LoadFromElement(field.Get(), ParseElement(std::wstring(L"<Field><RawData xsi:type='dateTime'>") +
                                                           date + L"</RawData></Field>")),
                 DISP_E_TYPEMISMATCH);
    }
}

}  // namespace lumora::test
