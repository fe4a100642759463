#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "persistence/ExactNumbers.h"
#include "persistence/TextForms.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

/// The conversion as OLE Automation makes it in the document's locale, which `ConvertXmlValue` must match wherever
/// that keeps the value, as it does for every value below.
HRESULT Reference(const VARIANT& value, VARTYPE type, Variant& converted) {
    return VariantChangeTypeEx(&converted, const_cast<VARIANT*>(&value), kXmlLocale, 0, type);
}

void CheckSameAsReference(const Variant& value, VARTYPE type) {
    Variant expected;
    const HRESULT expectedResult = Reference(value, type, expected);
    Variant converted;
    const HRESULT result = Raised([&] { converted = ConvertXmlValue(value, type); });
    CHECK_HR(result, expectedResult);
    if (FAILED(result)) return;
    REQUIRE(converted.vt == expected.vt);
    switch (type) {
        case VT_BSTR: CHECK(std::wstring_view(converted.bstrVal) == std::wstring_view(expected.bstrVal)); break;
        case VT_R8:
            CHECK(std::memcmp(&converted.dblVal, &expected.dblVal, sizeof(double)) == 0);  // minus zero too
            break;
        case VT_I1: CHECK(converted.cVal == expected.cVal); break;
        case VT_I2: CHECK(converted.iVal == expected.iVal); break;
        default: CHECK(converted.lVal == expected.lVal);
    }
}

}  // namespace

TEST_CASE("numbers convert to and from text exactly as in the document's locale") {
    for (const wchar_t* text :
         {L"0",          L"7",           L"-7",  L"240",  L"007",   L"-0", L"999999999", L"-999999999",
          L"2147483648", L"99999999999", L"200", L"-129", L"40000", L"+5", L" 5",        L"5 ",
          L"1.5",        L"1,000",       L"",    L"-",    L"12a",   L"1e3"}) {
        CAPTURE(std::wstring(text));
        for (const VARTYPE type : {VT_I1, VT_I2, VT_I4, VT_R8}) CheckSameAsReference(Variant(Bstr(text)), type);
    }
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double number : {0.0, 1.0, -1.0, 3.0, 240.0, 1250.75, -0.5, 2147483647.0, 2147483648.0, -2147483648.0,
                                -2147483649.0, 1e15, 1e20, 1e-5, infinity, std::nan("")}) {
        CAPTURE(number);
        CheckSameAsReference(Variant(number), VT_BSTR);
    }
    for (const LONG number : {LONG(0), LONG(-5), LONG(123), LONG_MIN, LONG_MAX}) {
        CAPTURE(number);
        CheckSameAsReference(Variant(number), VT_BSTR);
    }
}

TEST_CASE("a decimal's own text refuses a scale that no decimal has, rather than write before its buffer") {
    DECIMAL value{};
    value.Lo64 = 1;
    value.scale = 28;
    CHECK(ScaledDecimalText(value).View() == L"0.0000000000000000000000000001");
    for (const BYTE scale : {BYTE(29), BYTE(255)}) {
        value.scale = scale;
        CHECK_HR(Raised([&] { ScaledDecimalText(value); }), E_INVALIDARG);
    }
}

}  // namespace lumora::test
