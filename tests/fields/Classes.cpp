#include "idl/Persistence.h"
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

constexpr wchar_t kNumericTexts[] =
    L" FixedLeft FixedLeftReserve FixedRight FixedRightReserve LeftFill RightFill Prefix PrefixReserve Suffix "
    L"SuffixReserve";
constexpr wchar_t kCellNumbers[] = L" ColumnNumber RowNumber";

/// Completes the row of a field class, which gives only what the class adds to the field level.
ClassRow FieldRow(KvObjectInstanceKindEnum kind, ClassRow row) {
    row.interfaces.insert(row.interfaces.end(), {IID_ITKVFieldObjectInstance, IID_ITKVFieldObjectInstanceEx});
    row.interfaces = ReportObjectTable(row.interfaces);
    row.carried = ReportObjectCarries(
        L"FontColor FieldFormat FieldStrings RawData FieldName FieldHasRawValue IsConstantField IsPrintTimeField "
        L"LeftAlignFixedLeft RightAlignFixedRight AllowClipping FieldType FieldValueType" +
        row.carried);
    row.defaults =
        ReportObjectDefaults(kind, {{L"FieldType", L"1"}, {L"FieldValueType", L"255"}, {L"FieldStrings", L"<object>"}});
    row.notImplemented = L"FieldStrings";
    return row;
}

const ClassRows kRows{
    FieldRow(kvObjectInstanceKindFieldObject, {LUMORA_CLASS(FieldObjectInstance), .interfaces = {}}),

    FieldRow(kvObjectInstanceKindFieldObjectInGrid,
             {LUMORA_CLASS(FieldObjectInstanceInGrid), .interfaces = {IID_ITKVFieldObjectInstanceInGrid},
              .carried = kCellNumbers}),

    FieldRow(kvObjectInstanceKindNumericFieldObject,
             {LUMORA_CLASS(NumericFieldObjectInstance),
              .interfaces = {IID_ITKVNumericFieldObjectInstance, IID_ITKVNumericFieldObjectInstanceEx},
              .carried = kNumericTexts}),

    FieldRow(kvObjectInstanceKindNumericFieldObjectInGrid,
             {LUMORA_CLASS(NumericFieldObjectInstanceInGrid),
              .interfaces = {IID_ITKVNumericFieldObjectInstanceInGrid, IID_ITKVNumericFieldObjectInstance,
                             IID_ITKVNumericFieldObjectInstanceEx},
              .carried = std::wstring(kNumericTexts) + kCellNumbers}),

    {LUMORA_CLASS(RuntimeStringFieldFormat),
     .interfaces = {IID_ITKVStringFieldFormat, IID_IDispatch, IID_ISupportErrorInfo, IID_IXmlPersistable},
     .carried = L"MaxNumberOfLines CharacterSpacing TextFormat IndentAndSpacingFormat ReadingOrder EnableWordWrap",
     .defaults = {{L"IndentAndSpacingFormat", L"<object>"}, {L"EnableWordWrap", L"True"}}},
};

}  // namespace
}  // namespace lumora::test
