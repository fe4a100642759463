#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

const ClassRows kRows{
    {LUMORA_CLASS(GroupTreeNodeID), .interfaces = PersistentTable({IID_ITKVGroupTreeNodeID, IID_ITKVGroupTreeNodeIDEx}),
     .carried = L"GroupName", .notImplemented = L"GroupName GroupNamePath",
     .distinguish = [](IUnknown* object) { Query<ITKVGroupTreeNodeIDEx>(object)->setGroupName(L"North"); }},
};

}  // namespace
}  // namespace lumora::test
