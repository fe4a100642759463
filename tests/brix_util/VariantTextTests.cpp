#include "brix_util/VariantFormatting.h"
#include "brix_util/VariantParsing.h"
#include "brix_util/variantutil.h"
#include "tests/brix_util/TestStrings.h"
#include "tests/brix_util/TestVariants.h"

namespace lumora::test {
namespace {

constexpr DATE kMidnight = 38345;  // 24 December 2004
constexpr DATE kEvening = kMidnight + 0.75;

std::wstring Text(const VARIANT& value, LCID locale, DateMode mode = DateMode::kDateAndTime) {
    Bstr text;
    CHECK_OK(VariantToBSTR(value, text.Put(), locale, mode));
    return std::wstring(text.View());
}

}  // namespace

TEST_CASE("a text becomes a value of the type asked for") {
    const Variant abc(Bstr(L"abc"));
    const struct {
        const wchar_t* text;
        VARIANT value;
        LCID locale = kInvariantForms;
    } cases[] = {
        {L"-128", Typed(VT_I1, -128)},
        {L"255", Typed(VT_UI1, 255)},
        {L"65535", Typed(VT_UI2, 65535)},
        {L"4294967295", Typed(VT_UI4, -1)},
        {L"1.5", Typed(VT_R4, 1.5f)},
        {L"1,5", Typed(VT_R8, 1.5), kGerman},
        {L"1.25", Decimal(125, 2)},
        {L"2004-12-24T18:0:0.0", Typed(VT_DATE, kEvening)},
        {L"2004-12-24", Typed(VT_DATE, kMidnight)},
        {L"12/24/2004", Typed(VT_DATE, kMidnight), kEnglish},
        {L"abc", abc},
        {nullptr, Typed(VT_BSTR, BSTR{})},
        {L"Yes", Typed(VT_BOOL, VARIANT_TRUE)},
        {L"2.5", Typed(VT_BOOL, VARIANT_TRUE)},
        {L"No", Typed(VT_BOOL, VARIANT_FALSE)},
        {L"0.0", Typed(VT_BOOL, VARIANT_FALSE)},
        {L"true", Typed(VT_BOOL, VARIANT_TRUE), kEnglish},
    };
    for (const auto& expected : cases) {
        CAPTURE(expected.text);
        Variant value;
        CHECK_OK(TextToVariant(expected.value.vt, expected.text, &value, expected.locale));
        CHECK(value.vt == expected.value.vt);
        CHECK(VariantEquals(value, expected.value));
    }
}

TEST_CASE("a text that does not fit its type leaves the value alone") {
    const struct {
        VARTYPE type;
        const wchar_t* text;
        HRESULT result;
        VARTYPE typeAfterwards = VT_I8;
    } cases[] = {
        {VT_UI1, L"300", DISP_E_OVERFLOW},
        {VT_I1, L"128", DISP_E_OVERFLOW},
        {VT_I2, L"70000", DISP_E_OVERFLOW},
        {VT_UI2, L"-1", DISP_E_OVERFLOW},
        {VT_I4, L"2147483648", DISP_E_OVERFLOW},
        {VT_R4, L"1e39", DISP_E_OVERFLOW},
        {VT_DECIMAL, L"x", DISP_E_TYPEMISMATCH},
        {VT_R8, nullptr, E_POINTER},
        {VT_BOOL, L"maybe", DISP_E_TYPEMISMATCH, VT_BOOL},
        {VT_DATE, L"", E_FAIL, VT_DATE},
        {VT_DATE, L"soon", E_FAIL, VT_DATE},
        {VT_DATE, L"2004-13-1", E_FAIL, VT_DATE},
        {VT_DATE, L"2004-65543-9", E_FAIL, VT_DATE},
        {VT_CY, L"1", S_OK},
        {VT_BYREF | VT_I4, L"1", S_OK},
    };
    for (const auto& expected : cases) {
        CAPTURE(expected.text);
        VARIANT value = Typed(VT_I8, 42LL);
        CHECK_HR(TextToVariant(expected.type, expected.text, &value, kInvariantForms), expected.result);
        CHECK(value.vt == expected.typeAfterwards);
        CHECK(value.llVal == 42);
    }
}

TEST_CASE("a date's text splits into calendar fields") {
    SYSTEMTIME fields{};
    CHECK_OK(TextToSystemTime(L"9/7/2004 18:05", &fields, kInvariantForms));
    wchar_t text[24];
    CHECK_OK(DateTimeToText(kInvariantForms, fields, DateMode::kDateOnly, text));
    CHECK(ViewOf(text) == L"2004-7-9T18:5:0.0");
    CHECK_HR(TextToSystemTime(L"soon", &fields, kEnglish), DISP_E_TYPEMISMATCH);
}

TEST_CASE("a value is written in the invariant form or in a locale's") {
    const struct {
        VARIANT value;
        std::wstring_view invariant, german;
    } cases[] = {
        {Typed(VT_I1, -5), L"-5", L"-5,00"},
        {Typed(VT_UI2, -1), L"65535", L"65.535,00"},
        {Typed(VT_R8, 1234.5), L"1234.5", L"1.234,50"},
        {Typed(VT_R8, 1e20), L"1E+20", L"1E+20"},
        {Decimal(125, 2), L"1.25", L"1,25"},
        {Typed(VT_DATE, kEvening), L"2004-12-24T18:0:0.0", L"24.12.2004 18:00:00"},
        {Typed(VT_DATE, kMidnight), L"2004-12-24T0:0:0.0", L"24.12.2004"},
        {Typed(VT_NULL, 0), L"", L""},
    };
    for (const auto& expected : cases) {
        CHECK(Text(expected.value, kInvariantForms) == expected.invariant);
        CHECK(Text(expected.value, kGerman) == expected.german);
    }
    CHECK(Text(Typed(VT_DATE, kEvening), kGerman, DateMode::kDateOnly) == L"24.12.2004");
    CHECK(Text(Typed(VT_DATE, kEvening), kGerman, DateMode::kTimeOnly) == L"18:00:00");
    CHECK(Text(Typed(VT_CY, 15000LL), kGerman) == L"1,5");
    CHECK(Text(Typed(VT_UI4, -1), kInvariantForms) == L"4294967295");
    CHECK(Text(Typed(VT_BOOL, 7), kInvariantForms) == L"1");
    CHECK(Text(Variant(Bstr(std::wstring(300, L'x'))), kGerman).size() == 300);
}

TEST_CASE("writing a value keeps to the buffer and reports what fails") {
    wchar_t text[4];
    const auto write = [&](const VARIANT& value, LCID locale) {
        return VariantToText(value, text, locale, DateMode::kDateAndTime);
    };
    CHECK_OK(write(Variant(Bstr(L"abcdef")), kInvariantForms));
    CHECK(ViewOf(text) == L"abc");
    CHECK_OK(write(Typed(VT_DATE, kEvening), kInvariantForms));
    CHECK(ViewOf(text) == L"200");
    CHECK_HR(write(Variant(12345L), kGerman), HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
    CHECK(ViewOf(text) == L"");
    CHECK_HR(write(Variant(), kGerman), E_INVALIDARG);
    CHECK_HR(write(Typed(VT_DATE, 1e10), kGerman), DISP_E_TYPEMISMATCH);
    CHECK_HR(VariantToText(Variant(1L), {}, kGerman, DateMode::kDateAndTime), E_POINTER);
}

TEST_CASE("a locale's own words for true and false are read and written once they are named") {
    VARIANT_BOOL flag = VARIANT_TRUE;
    CHECK_HR(TextToBool(L"denied", &flag, kEnglish), DISP_E_TYPEMISMATCH);
    CHECK_HR(TextToBool(L"", &flag, kEnglish), DISP_E_TYPEMISMATCH);

    SetBooleanTextIds(kAffirmedId, kDeniedId);
    CHECK_OK(TextToBool(L"denied", &flag, kEnglish));
    CHECK(flag == VARIANT_FALSE);
    CHECK(Text(Typed(VT_BOOL, VARIANT_TRUE), kEnglish) == L"Affirmed");
    SetBooleanTextIds(0, 0);
}

}  // namespace lumora::test
