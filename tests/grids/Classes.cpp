#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

const ClassRows kRows{
    {LUMORA_CLASS(OlapSectHeadObjectInstance), .interfaces = ReportObjectTable({IID_ITKVOlapSectHeadObjectInstance}),
     .carried = ReportObjectCarries(L"InSectHeadObjectInstances"),
     .defaults =
         ReportObjectDefaults(kvObjectInstanceKindOlapSectionHead, {{L"InSectHeadObjectInstances", L"<object>"}})},
};

}  // namespace
}  // namespace lumora::test
