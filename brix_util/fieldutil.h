#pragma once

// The types of the values of a report's fields, and the syntax of their names.

#include <comdef.h>

namespace lumora {

/// A field value type as the report engine numbers it. The functions below take any number.
enum class ValueType : LONG {
    kInt8,
    kUInt8,
    kInt16,
    kUInt16,
    kInt32,
    kUInt32,
    kNumber,
    kCurrency,
    kBoolean,
    kDate,
    kTime,
    kString,
    kTransientMemo,
    kPersistentMemo,
    kBlob,
    kDateTime,
    kDecimal,
    kInt64,
    kUInt64,
    kBitmap = 20,
    kIcon,
    kPicture,
    kOle,
    kChart,
    kSameAsInput,
    kUnknown = 255,
};

enum class FieldDefinitionKind : LONG {
    kNone,
    kDatabase,
    kFormula,
    kParameter,
    kSpecial,
    kSummary,
    kGroupName,
    kRunningTotal
};

/// A field that the engine itself supplies.
struct SpecialField {
    LONG kind;
    const wchar_t* name;
    ValueType valueType;
};

inline constexpr SpecialField SpecialFieldNames[] = {
    {9, L"PageNumber", ValueType::kUInt32},       {11, L"TotalPageCount", ValueType::kUInt32},
    {19, L"PageNofM", ValueType::kString},        {12, L"ReportTitle", ValueType::kString},
    {13, L"ReportComments", ValueType::kString},  {16, L"FileName", ValueType::kString},
    {17, L"FileAuthor", ValueType::kString},      {18, L"FileCreationDate", ValueType::kDate},
    {2, L"PrintDate", ValueType::kDate},          {3, L"PrintTime", ValueType::kTime},
    {6, L"DataDate", ValueType::kDate},           {7, L"DataTime", ValueType::kTime},
    {4, L"ModificationDate", ValueType::kDate},   {5, L"ModificationTime", ValueType::kTime},
    {8, L"RecordNumber", ValueType::kUInt32},     {10, L"GroupNumber", ValueType::kUInt32},
    {14, L"RecordSelection", ValueType::kString}, {15, L"GroupSelection", ValueType::kString},
};

/// VT_ERROR for a type that no VARIANT holds.
VARTYPE FieldValueTypeToVarType(ValueType type) noexcept;

/// Where several types share a VARTYPE, the most general of them.
ValueType VarTypeToFieldValueType(VARTYPE type) noexcept;

/// `TextToVariant` with the type's VARTYPE.
HRESULT TextToFieldValue(ValueType type, const wchar_t* text, VARIANT* out, LCID locale) noexcept;

bool IsNumericValueType(ValueType type) noexcept;
bool IsDateTimeValueType(ValueType type) noexcept;

/// Numbers, dates and times, booleans and strings: the types that have a width.
bool IsSimpleValueType(ValueType type) noexcept;

/// Whether two types are the same, both numeric, or both a date or a time.
bool AreValueTypesCompatible(ValueType a, ValueType b) noexcept;

/// How many bytes the engine stores a value in; 0 when that is not fixed.
int ValueTypeByteWidth(ValueType type) noexcept;

/// What kind of field a name, which may be null, refers to in a report's formulas.
FieldDefinitionKind ClassifyFieldName(const wchar_t* name) noexcept;

}  // namespace lumora
