#include "brix_util/fieldutil.h"
#include "tests/support/Checks.h"

namespace lumora::test {

TEST_CASE("field value types have a VARTYPE, a width and a class") {
    const struct {
        LONG code;
        VARTYPE varType;
        int width;
        bool numeric, dateTime, simple;
        LONG codeOfVarType;
    } cases[] = {
        {0, VT_I1, 1, true, false, true, 0},         {5, VT_UI4, 4, true, false, true, 5},
        {7, VT_R8, 8, true, false, true, 6},         {8, VT_BOOL, 2, false, false, true, 8},
        {10, VT_DATE, 4, false, true, true, 15},     {11, VT_BSTR, 512, false, false, true, 11},
        {13, VT_BSTR, 0, false, false, false, 11},   {18, VT_DECIMAL, 8, true, false, true, 16},
        {19, VT_ERROR, 0, false, false, false, 255}, {22, VT_ARRAY | VT_UI1, 0, false, false, false, 14},
        {23, VT_ERROR, 0, false, false, false, 255}, {-1, VT_ERROR, 0, false, false, false, 255},
    };
    for (const auto& expected : cases) {
        CAPTURE(expected.code);
        const ValueType type{expected.code};
        CHECK(FieldValueTypeToVarType(type) == expected.varType);
        CHECK(ValueTypeByteWidth(type) == expected.width);
        CHECK(IsNumericValueType(type) == expected.numeric);
        CHECK(IsDateTimeValueType(type) == expected.dateTime);
        CHECK(IsSimpleValueType(type) == expected.simple);
        CHECK(VarTypeToFieldValueType(expected.varType) == ValueType{expected.codeOfVarType});
    }
    CHECK(AreValueTypesCompatible(ValueType::kInt32, ValueType::kDecimal));
    CHECK(AreValueTypesCompatible(ValueType::kDate, ValueType::kDateTime));
    CHECK(AreValueTypesCompatible(ValueType::kBlob, ValueType::kBlob));
    CHECK_FALSE(AreValueTypesCompatible(ValueType::kBoolean, ValueType::kInt32));
    CHECK_FALSE(AreValueTypesCompatible(ValueType::kTransientMemo, ValueType::kPersistentMemo));
}

TEST_CASE("a text becomes a field's value") {
    Variant value;
    CHECK_HR(TextToFieldValue(ValueType::kInt16, L"70000", &value, 0), DISP_E_OVERFLOW);
    CHECK_OK(TextToFieldValue(ValueType::kBitmap, L"1", &value, 0));
    CHECK(value.vt == VT_EMPTY);
    CHECK_OK(TextToFieldValue(ValueType::kCurrency, L"2.5", &value, 0));
    CHECK(value.vt == VT_R8);
    CHECK(value.dblVal == 2.5);
}

TEST_CASE("a field's name tells its kind") {
    const std::pair<const wchar_t*, LONG> cases[] = {
        {L"{Customer.Name}", 1},
        {L"{@Total}", 2},
        {L"{%Expr}", 2},
        {L"{?Region}", 3},
        {L"pagenumber", 4},
        {L"GroupSelection", 4},
        {L"Sum ({Orders.Amount})", 5},
        {L"GroupName ({Customer.Country})", 6},
        {L"{#RunTotal}", 7},
        {L"Amount)", 0},
        {L") Total (", 0},
        {L"{", 0},
        {L"", 0},
        {nullptr, 0},
    };
    for (const auto& [name, kind] : cases) {
        INFO(Narrow(ViewOf(name)));
        CHECK(ClassifyFieldName(name) == FieldDefinitionKind{kind});
    }
}

}  // namespace lumora::test
