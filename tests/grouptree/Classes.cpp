/*
 * Describes the group tree's classes as rows of data: interfaces, carried properties, defaults
 * and, for the collection, the element name of its entries.
 */
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

// GroupTreeNodeID's `distinguish` sets the name through the raw interface, where an identifier
// keeps the caller's pointer. A string literal lasts for the whole run, so that pointer cannot
// dangle.
const ClassRows kRows{
    {LUMORA_CLASS(GroupTreeNodeID), .interfaces = PersistentTable({IID_ITKVGroupTreeNodeID, IID_ITKVGroupTreeNodeIDEx}),
     .carried = L"GroupName", .notImplemented = L"GroupName GroupNamePath",
     .distinguish = [](IUnknown* object) { Query<ITKVGroupTreeNodeIDEx>(object)->setGroupName(L"North"); }},

    {LUMORA_CLASS(GroupTreeNode), .interfaces = PersistentTable({IID_ITKVGroupTreeNode, IID_ITKVGroupTreeNodeEx}),
     .carried = L"GroupName IsVisible NumberOfChildren SubGroupNodes IsHierarchicalGroup IsNewQueryNeededForChildren "
                L"LevelInHierarchy IsNodeExpanded IsDrillDownNode",
     .defaults = {{L"IsVisible", L"True"}, {L"SubGroupNodes", L"<object>"}}},

    {LUMORA_CLASS(GroupTreeNodes), .interfaces = PersistentTable({IID_ITKVGroupTreeNodes}),
     .itemElement = L"GroupTreeNode"},

    {LUMORA_CLASS(GroupTree), .interfaces = PersistentTable({IID_ITKVGroupTree, IID_IDebugAndViewContext}),
     .carried = L"IsHierarchicalTree TreeRoot"},
};

}  // namespace
}  // namespace lumora::test
