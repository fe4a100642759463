#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

const ClassRows kRows{
    {LUMORA_CLASS(RuntimeBorder), .interfaces = PersistentTable({IID_ITKVRuntimeBorder}),
     .carried = L"OverriddenInfo LeftLineStyle RightLineStyle TopLineStyle BottomLineStyle BackgroundColor "
                L"BorderColor HasDropShadow EnableTightHorizontal",
     .defaults = {{L"BackgroundColor", L"16777215"}, {L"BorderColor", L"16777215"}}},

    {LUMORA_CLASS(ReportObjectInstances), .interfaces = PersistentTable({IID_ITKVReportObjectInstances}),
     .itemElement = L"ReportObjectInstance"},
};

}  // namespace
}  // namespace lumora::test
