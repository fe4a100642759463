#include "idl/Persistence.h"
#include "tests/support/Bytes.h"
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

Iids StandInTable(REFIID dual, Iids last = {}) {
    last.insert(last.begin(), {dual, IID_IDispatch, IID_IXmlPersistable, IID_ISupportErrorInfo, IID_ICloneHelper});
    return last;
}

const ClassRows kRows{
    {LUMORA_CLASS(ByteArray), .interfaces = StandInTable(IID_ITKVByteArray, {IID_IStream, IID_ISequentialStream}),
     .carried = L"Bytes",
     .distinguish = [](IUnknown* object) { FillByteArray(*Query<ITKVByteArray>(object), AsBytes("sample")); }},

    {LUMORA_CLASS(StringCollection), .interfaces = StandInTable(IID_IStringCollection), .itemElement = L"String",
     .distinguish = [](IUnknown* object) { LateBound(object).Call(L"Add", {Variant(Bstr(L"sample"))}); }},

    {LUMORA_CLASS(FieldFormat), .interfaces = StandInTable(IID_ITKVFieldFormat), .carried = L"StringFormat"},

    {LUMORA_CLASS(ReportPartID), .interfaces = StandInTable(IID_ITKVReportPartID), .carried = L"Name DataContext"},

    {LUMORA_CLASS(ReportPartBookmark), .interfaces = StandInTable(IID_ITKVReportPartBookmark),
     .carried = L"ReportURI ReportPartID"},
};

}  // namespace
}  // namespace lumora::test
