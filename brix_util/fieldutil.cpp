/*
 * Maps the report engine's value types to VARTYPEs and back, and classifies field names by their
 * syntax. StorageOf is the single table behind the type functions: the conversion to VARTYPE, the
 * byte width and the numeric, date and simple tests all derive from it, so an edit there changes
 * them together. ClassifyFieldName works apart from the types, by testing a name's prefix, the
 * list of special names and its parentheses in turn.
 */
#include "brix_util/fieldutil.h"

#include <algorithm>

#include "brix_util/VariantParsing.h"
#include "brix_util/tqbstr.h"
#include "brix_util/variantutil.h"

namespace lumora {
namespace {

// Being constexpr, it can serve as a case label below.
constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

// The two members are independent: kDate travels as a VT_DATE, whose DATE has 8 bytes, yet has a
// byteWidth of 4.
struct Storage {
    VARTYPE varType;
    int byteWidth;
};

Storage StorageOf(ValueType type) noexcept {
    using enum ValueType;
    switch (type) {
        case kInt8: return {VT_I1, 1};
        case kUInt8: return {VT_UI1, 1};
        case kInt16: return {VT_I2, 2};
        case kUInt16: return {VT_UI2, 2};
        case kInt32: return {VT_I4, 4};
        case kUInt32: return {VT_UI4, 4};
        case kNumber:
        case kCurrency: return {VT_R8, 8};
        // A DECIMAL has a 96-bit integer part, enough for any 64-bit integer, signed or not.
        case kDecimal:
        case kInt64:
        case kUInt64: return {VT_DECIMAL, 8};
        case kBoolean: return {VT_BOOL, 2};
        case kDate:
        case kTime: return {VT_DATE, 4};
        case kDateTime: return {VT_DATE, 8};
        case kString: return {VT_BSTR, 512};
        case kTransientMemo:
        // Memos are strings in a VARIANT, but their width of 0 makes IsSimpleValueType false for
        // them.
        case kPersistentMemo: return {VT_BSTR, 0};
        case kBlob:
        case kBitmap:
        case kIcon:
        case kPicture: return {kByteArray, 0};
        // Also takes kOle, kChart, kSameAsInput and numbers outside the enumeration.
        default: return {VT_ERROR, 0};
    }
}

/// The kind that the character behind a name's opening brace stands for.
FieldDefinitionKind KindOfSigil(wchar_t sigil) noexcept {
    switch (sigil) {
        case L'#': return FieldDefinitionKind::kRunningTotal;
        case L'%':
        case L'@': return FieldDefinitionKind::kFormula;
        case L'?': return FieldDefinitionKind::kParameter;
        default: return FieldDefinitionKind::kDatabase;
    }
}

bool IsSpecialFieldName(const wchar_t* name) noexcept {
    return std::ranges::any_of(SpecialFieldNames,
                               [&](const SpecialField& field) { return CompareBstr(name, field.name, true); });
}

}  // namespace

VARTYPE FieldValueTypeToVarType(ValueType type) noexcept {
    return StorageOf(type).varType;
}

// A round trip can change the type: kCurrency goes out as VT_R8 and returns as kNumber, kTime
// returns as kDateTime, and kInt64 as kDecimal.
ValueType VarTypeToFieldValueType(VARTYPE type) noexcept {
    using enum ValueType;
    switch (type) {
        case VT_I1: return kInt8;
        case VT_UI1: return kUInt8;
        case VT_I2: return kInt16;
        case VT_UI2: return kUInt16;
        case VT_I4: return kInt32;
        case VT_UI4: return kUInt32;
        case VT_R4:
        case VT_R8: return kNumber;
        case VT_CY: return kCurrency;
        case VT_BOOL: return kBoolean;
        case VT_BSTR: return kString;
        case VT_DECIMAL: return kDecimal;
        case VT_DATE: return kDateTime;
        case kByteArray: return kBlob;
        default: return kUnknown;
    }
}

HRESULT TextToFieldValue(ValueType type, const wchar_t* text, VARIANT* out, LCID locale) noexcept {
    // For blobs, pictures and VT_ERROR types TextToVariant takes its default case: it returns S_OK
    // and leaves `*out` as it was.
    return TextToVariant(FieldValueTypeToVarType(type), text, out, locale);
}

bool IsNumericValueType(ValueType type) noexcept {
    return IsNumericVarType(FieldValueTypeToVarType(type));
}

bool IsDateTimeValueType(ValueType type) noexcept {
    return FieldValueTypeToVarType(type) == VT_DATE;
}

bool IsSimpleValueType(ValueType type) noexcept {
    return ValueTypeByteWidth(type) != 0;
}

bool AreValueTypesCompatible(ValueType a, ValueType b) noexcept {
    // kDate and kTime match each other because both map to VT_DATE.
    return a == b || (IsNumericValueType(a) && IsNumericValueType(b)) ||
           (IsDateTimeValueType(a) && IsDateTimeValueType(b));
}

int ValueTypeByteWidth(ValueType type) noexcept {
    return StorageOf(type).byteWidth;
}

FieldDefinitionKind ClassifyFieldName(const wchar_t* name) noexcept {
    const std::wstring_view text = ViewOf(name);
    // "{@Total}" is a formula and "{Orders.Id}" a database field. The length test protects
    // text[1]; a lone "{" ends as kNone.
    if (text.size() >= 2 && text.front() == L'{') return KindOfSigil(text[1]);
    // Must precede the parentheses test, which would take "GroupName ({Orders.Id})" for a summary.
    if (text.starts_with(L"GroupName (")) return FieldDefinitionKind::kGroupName;
    if (IsSpecialFieldName(name)) return FieldDefinitionKind::kSpecial;
    // "Sum ({Orders.Amount})" passes. The closing parenthesis is sought from the opening one on,
    // so ")(" does not, and without any "(" the search starts at npos and finds nothing.
    if (text.find(L')', text.find(L'(')) != text.npos) return FieldDefinitionKind::kSummary;
    return FieldDefinitionKind::kNone;
}

}  // namespace lumora
