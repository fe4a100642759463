#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "idl/Persistence.h"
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

HRESULT LoadRawData(const ComPtr<ITKVFieldObjectInstance>& field, const wchar_t* type, const std::wstring& text) {
    return LoadFromElement(field.Get(), ParseElement(std::wstring(L"<Field><RawData VariantType='") + type + L"'>" +
                                                     text + L"</RawData></Field>"));
}

/// The "VariantType" of a date or a double.
const wchar_t* TypeName(const Variant& value) {
    return value.vt == VT_DATE ? L"DateTime" : L"Double";
}

/// How a loaded value must match what was saved.
enum class Back {
    kWhole,    // the expected value to the bit, and the copy equals its source
    kRounded,  // the expected value to the bit, which differs from the source
    kNear,     // within half a millisecond of the expected date
};

/// Puts the value as a field's `RawData`, a double also as a format's `LineSpacing` and a string also as the field's
/// `ToolTipText`. Each is saved as the text, and comes back as `expected` does when loaded and saved again.
void CheckKept(const Variant& value, const std::wstring& text, const Variant& expected, Back back) {
    CAPTURE(Show(value));
    const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
    REQUIRE_OK(field->put_RawData(value));
    const auto [copy, saved] = SavedAndLoaded(field, CLSID_FieldObjectInstance, L"RawData");
    CHECK(saved == text);

    const Variant loaded = GET(copy, RawData);
    if (back == Back::kNear) {
        REQUIRE(loaded.vt == VT_DATE);
        CHECK(std::abs(loaded.date - expected.date) <= kHalfMillisecond);
    } else {
        CHECK(SameValue(loaded, expected));
        CHECK(Equal(copy, field) == (back == Back::kWhole));
    }
    CHECK(SavedAndLoaded(copy, CLSID_FieldObjectInstance, L"RawData").second == text);

    if (value.vt == VT_R8) {
        const auto format = Create<ITKVIndentAndSpacingFormat>(CLSID_RuntimeIndentAndSpacingFormat);
        REQUIRE_OK(format->put_LineSpacing(value.dblVal));
        const auto [spacing, spacingText] = SavedAndLoaded(format, CLSID_RuntimeIndentAndSpacingFormat, L"LineSpacing");
        CHECK(spacingText == text);
        const double spacingBack = GET(spacing, LineSpacing);
        CHECK(std::memcmp(&spacingBack, &value.dblVal, sizeof(double)) == 0);
        CHECK(Equal(spacing, format));
    } else if (value.vt == VT_BSTR) {
        REQUIRE_OK(field->put_ToolTipText(value.bstrVal));
        const auto [tip, tipText] = SavedAndLoaded(field, CLSID_FieldObjectInstance, L"ToolTipText");
        CHECK(tipText == text);
        CHECK(GET(tip, ToolTipText) == ViewOf(value.bstrVal));
    }
}

/// A save that must fail, naming the property and the character.
void CheckRefusedSave(IUnknown* object, const wchar_t* property, const std::wstring& character) {
    CAPTURE(std::wstring(property));
    CHECK_HR(Query<IXmlPersistable>(object)->Save(NewElement().Get(), 1, nullptr), E_FAIL);
    CHECK(TakeErrorDescription() ==
          L"The text of " + std::wstring(property) + L" holds " + character + L", which XML cannot carry");
}

/// The x87 unit rounds to 64 bits while it lasts, as in a host built with MinGW, where the 32-bit DLL's reads once
/// rounded twice. Whatever the server does there, the control word must be as it was after each call.
class ExtendedPrecision {
public:
    ExtendedPrecision() {
        asm volatile("fnstcw %0" : "=m"(saved_));
        extended_ = saved_ | 0x0300;
        asm volatile("fldcw %0" : : "m"(extended_));
    }
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;
    ~ExtendedPrecision() { asm volatile("fldcw %0" : : "m"(saved_)); }

    bool Unchanged() const {
        std::uint16_t now = 0;
        asm volatile("fnstcw %0" : "=m"(now));
        return now == extended_;
    }

private:
    std::uint16_t saved_ = 0, extended_ = 0;
};

}  // namespace

TEST_CASE("a save keeps every number, date and text that it is given, and writes the platform's text where that does") {
    const struct {
        Variant value;
        std::wstring text;
        Variant loaded{};  // VT_EMPTY for the value itself
        Back back = Back::kWhole;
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
        {Date(45000 + 45296.789 / 86400), L"2023-3-15T12:34:56.789", {}, Back::kNear},
        {Date(45000 + 45296.005 / 86400), L"2023-3-15T12:34:56.5", {}, Back::kNear},
        {Date(45000 + (86400 - 0.0004) / 86400), L"2023-3-16T0:0:0.0", Date(45001), Back::kNear},
        {Date(-1.25 - 0.25 / 86400), L"1899-12-29T6:0:0.250", {}, Back::kNear},
        {Date(DateOf(2003, 7, 4, 13, 5, 9)), L"2003-7-4T13:5:9.0"},
        // Every line break.
        {Variant(Bstr(L"a\r\nb")), L"a\r\nb"},
        {Variant(Bstr(L"a\rb")), L"a\rb"},
        {Variant(Bstr(L"end\r")), L"end\r"},
        {Variant(Bstr(L"a\nb\n")), L"a\nb\n"},
    };
    for (const auto& [value, text, loaded, back] : cases) {
        CheckKept(value, text, loaded.vt == VT_EMPTY ? value : loaded, back);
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
        REQUIRE_OK(LoadRawData(field, type, text));
        CHECK(SameValue(GET(field, RawData), value));
    }
    const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
    for (const wchar_t* text : {L"1.79769313486232E+308", L"1e999"}) {
        CAPTURE(std::wstring(text));
        CHECK_HR(LoadRawData(field, L"Double", text), DISP_E_OVERFLOW);
    }
    for (const wchar_t* date : {L"2023-3-15T12:34:56.1000", L"2023-3-15T12:34:56.-1"}) {
        CAPTURE(std::wstring(date));
        CHECK_HR(LoadFromElement(field.Get(), ParseElement(std::wstring(L"<Field><RawData xsi:type='dateTime'>") +
                                                           date + L"</RawData></Field>")),
                 DISP_E_TYPEMISMATCH);
    }
}

TEST_CASE(
    "doubles and dates come back to the bit from either DLL in any host, and a save of a text that XML cannot "
    "carry fails") {
    enum Road {
        kKept,         // the value is saved as the text, and comes back as `loaded`, or as itself
        kLoaded,       // the text, loaded as the value's type, gives the value
        kLoadRefused,  // the text, loaded as the value's type, is refused
        kSaveRefused,  // a save of the string as a VARIANT or as a typed string fails, naming the character
    };
    const struct {
        Road road;
        Variant value;
        std::wstring text;
        Variant loaded{};
    } cases[] = {
        // Texts that the x87 unit at 64 bits read one unit off, and doubles whose platform's text it took for them.
        {kKept, Variant(4.605106737925217E+31), L"4.605106737925217E+31"},
        {kKept, Variant(1.62174618967585E+22), L"1.62174618967585E+22"},
        {kKept, Variant(2.120867594834927E+22), L"2.120867594834927E+22"},
        {kKept, Variant(2.32971902478215E+32), L"2.32971902478215E+32"},
        {kKept, Variant(5.154419840908622E+31), L"5.154419840908622E+31"},
        {kKept, Variant(6.128663121285697E+25), L"6.128663121285697E+25"},
        {kKept, Variant(4.44599655828887E+34), L"4.44599655828887E+34"},
        {kKept, Variant(3.07961676349558E+32), L"3.07961676349558E+32"},
        {kKept, Variant(6.544252714773329E+34), L"6.544252714773329E+34"},
        {kKept, Variant(6.600508580297677E+22), L"6.600508580297677E+22"},
        {kKept, Variant(4.5573464715665504e+25), L"4.5573464715665504E+25"},
        {kKept, Variant(-5.1137842294880495e+31), L"-5.1137842294880495E+31"},
        {kKept, Variant(3.5178940382051102e+22), L"3.5178940382051102E+22"},
        {kKept, Variant(9.452502961018771e+31), L"9.452502961018771E+31"},
        {kKept, Variant(3.0940452411821402e+25), L"3.0940452411821402E+25"},
        {kKept, Variant(-0.0), L"-0"},
        {kLoaded, Variant(-0.0), L"-0"},
        // Dates to the millisecond nearest their own value, an exact half up, and back to the nearest double.
        {kKept, Date(5.787037037037036e-09), L"1899-12-30T0:0:0.0", Date(0)},
        {kKept, Date(2.999999994212963), L"1900-1-1T23:59:59.999", Date(2.999999988425926)},
        {kKept, Date(0.42567404513888885), L"1899-12-30T10:12:58.237", Date(0.42567403935185183)},
        {kKept, Date(1.0 / 2048), L"1899-12-30T0:0:42.188", Date(0.0004882870370370371)},
        {kKept, Date(2958465.9999999944), L"9999-12-31T23:59:59.999", Date(2958465.9999999884)},
        {kKept, Date(1671274.9059259258), L"6475-10-15T21:44:32.0"},
        {kKept, Date(-100375.48467030092), L"1625-3-6T11:37:55.514"},
        // A date text may stop after any field, but not go on past the last.
        {kLoaded, Date(37806), L"2003-7-4"},
        {kLoaded, Date(37806.5), L"2003-7-4T12"},
        {kLoadRefused, Date(0), L"2003-7-4T13:5:9.250Z"},
        {kLoadRefused, Date(0), L"2003-7-4T13:5:9+02:00"},
        {kLoadRefused, Date(0), L"2003-7-4 13:5:9"},
        {kLoadRefused, Date(0), L"2003-7-4xyz"},
        {kLoadRefused, Date(0), L"2003-7-4T"},
        // Characters that XML 1.0 cannot carry, and those around them that it can.
        {kSaveRefused, Variant(Bstr(L"page\x0C")), L"U+000C"},
        {kSaveRefused, Variant(Bstr(L"\x01")), L"U+0001"},
        {kSaveRefused, Variant(Bstr(L"a\x1Fz")), L"U+001F"},
        {kSaveRefused, Variant(Bstr(L"a\xD800z")), L"U+D800"},
        {kSaveRefused, Variant(Bstr(L"a\xDC00")), L"U+DC00"},
        {kSaveRefused, Variant(Bstr(L"\xFFFE\xFFFE")), L"U+FFFE"},
        {kSaveRefused, Variant(Bstr(L"a\xFFFF")), L"U+FFFF"},
        {kKept, Variant(Bstr(L"a\tb\nc\rd\xD83D\xDE00z\xFFFDz\xFEFFz")), L"a\tb\nc\rd\xD83D\xDE00z\xFFFDz\xFEFFz"},
        {kKept, Variant(Bstr(L"a\xD7FF\xE000z")), L"a\xD7FF\xE000z"},
    };
    const ExtendedPrecision precision;
    for (const auto& [road, value, text, loaded] : cases) {
        CAPTURE(Show(value));
        CAPTURE(text);
        // A row that raises fails alone, and the rows after it still run.
        CHECK_OK(Raised([&] {
            const auto field = Create<ITKVFieldObjectInstance>(CLSID_FieldObjectInstance);
            switch (road) {
                case kKept:
                    CheckKept(value, text, loaded.vt == VT_EMPTY ? value : loaded,
                              loaded.vt == VT_EMPTY ? Back::kWhole : Back::kRounded);
                    break;
                case kLoaded:
                    REQUIRE_OK(LoadRawData(field, TypeName(value), text));
                    CHECK(SameValue(GET(field, RawData), value));
                    break;
                case kLoadRefused: CHECK_HR(LoadRawData(field, TypeName(value), text), DISP_E_TYPEMISMATCH); break;
                case kSaveRefused:
                    REQUIRE_OK(field->put_RawData(value));
                    CheckRefusedSave(field.Get(), L"RawData", text);
                    REQUIRE_OK(field->put_RawData(Variant()));
                    REQUIRE_OK(field->put_ToolTipText(value.bstrVal));
                    CheckRefusedSave(field.Get(), L"ToolTipText", text);
                    break;
            }
        }));
        CHECK(precision.Unchanged());
    }
}

}  // namespace lumora::test
