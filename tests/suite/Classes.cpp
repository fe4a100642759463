#include "idl/Persistence.h"
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

Iids StandInTable(REFIID dual) {
    return {dual, IID_IDispatch, IID_IXmlPersistable, IID_ISupportErrorInfo, IID_ICloneHelper};
}

const ClassRows kRows{
    {LUMORA_CLASS(ReportPartID), .interfaces = StandInTable(IID_ITKVReportPartID), .carried = L"Name DataContext"},

    {LUMORA_CLASS(ReportPartBookmark), .interfaces = StandInTable(IID_ITKVReportPartBookmark),
     .carried = L"ReportURI ReportPartID"},
};

}  // namespace
}  // namespace lumora::test
