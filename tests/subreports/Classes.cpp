#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

Iids SubreportTable(Iids first) {
    first.insert(first.end(), {IID_ITKVSubreportObjectInstanceBase, IID_ITKVSubreportObjectInstanceBaseEx});
    return ReportObjectTable(first);
}

std::wstring SubreportCarries(const std::wstring& own) {
    return ReportObjectCarries(L"SubreportName TabText FontColor " + own);
}

void GivePage(IUnknown* subreport) {
    const auto page = Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
    CheckHResult(Query<ITKVSubreportObjectInstance>(subreport)->put_SubreportPageObject(page.Get()));
}

const ClassRows kRows{
    {LUMORA_CLASS(SubreportObjectInstance), .interfaces = SubreportTable({IID_ITKVSubreportObjectInstance}),
     .carried = SubreportCarries(L"SubreportPageObject"),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindSubreportObject, {{L"SubreportPageObject", L"<object>"}}),
     .prepare = GivePage},

    {LUMORA_CLASS(OnDemandSubreportObjectInstance),
     .interfaces = SubreportTable({IID_ITKVOnDemandSubreportObjectInstance, IID_ITKVOnDemandSubreportObjectInstanceEx}),
     .carried = SubreportCarries(L"OnDemandSubreportDisplayString OnDemandSubreportIndex"),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindSubreportObject)},
};

}  // namespace
}  // namespace lumora::test
