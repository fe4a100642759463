#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

Iids AreaTable(REFIID dual) {
    return PersistentTable({dual, IID_ITKVGridAreaInstance});
}

std::wstring AreaCarries(const std::wstring& own) {
    return L"OffsetX OffsetY Width Height BackgroundColor " + own;
}

const ClassRows kRows{
    {LUMORA_CLASS(GridRowInstance), .interfaces = AreaTable(IID_ITKVGridRowInstance),
     .carried = AreaCarries(L"RowNumber IsGrandTotalRow")},

    {LUMORA_CLASS(GridColumnInstance), .interfaces = AreaTable(IID_ITKVGridColumnInstance),
     .carried = AreaCarries(L"ColumnNumber IsGrandTotalColumn")},

    {LUMORA_CLASS(GridLabelInstance), .interfaces = AreaTable(IID_ITKVGridLabelInstance),
     .carried = AreaCarries(L"StartRowNumber EndRowNumber StartColumnNumber EndColumnNumber HasText"),
     .defaults = {{L"HasText", L"True"}}},

    {LUMORA_CLASS(GridAreaInstances), .interfaces = PersistentTable({IID_ITKVGridAreaInstances}),
     .itemElement = L"GridAreaInstance"},

    {LUMORA_CLASS(GridLineInstance), .interfaces = DrawingObjectTable(IID_ITKVGridLineInstance),
     .carried = DrawingObjectCarries(L"GridLineType"), .defaults = {{L"LineStyle", L"1"}, {L"GridLineType", L"-1"}}},

    {LUMORA_CLASS(GridLineInstances), .interfaces = PersistentTable({IID_ITKVGridLineInstances}),
     .itemElement = L"GridLineInstance"},

    {LUMORA_CLASS(CrossTabObjectInstance), .interfaces = ReportObjectTable({IID_ITKVCrossTabObjectInstance}),
     .carried = ReportObjectCarries(L"GridAreas GridLines InGridReportObjectInstances"),
     .defaults = ReportObjectDefaults(
         kvObjectInstanceKindCrossTabObject,
         {{L"GridAreas", L"<object>"}, {L"GridLines", L"<object>"}, {L"InGridReportObjectInstances", L"<object>"}})},

    {LUMORA_CLASS(OlapObjectInstance), .interfaces = ReportObjectTable({IID_ITKVOlapObjectInstance}),
     .carried = ReportObjectCarries(L"SectionHeadingInstance GridObjectInstance"),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindOlapObject)},

    {LUMORA_CLASS(OlapSectHeadObjectInstance), .interfaces = ReportObjectTable({IID_ITKVOlapSectHeadObjectInstance}),
     .carried = ReportObjectCarries(L"InSectHeadObjectInstances"),
     .defaults =
         ReportObjectDefaults(kvObjectInstanceKindOlapSectionHead, {{L"InSectHeadObjectInstances", L"<object>"}})},
};

}  // namespace
}  // namespace lumora::test
