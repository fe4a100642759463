#pragma once

#include <deque>
#include <vector>

#include "lumora/EPFObjectModel/stream/RecordPlace.h"
#include "lumora/grouptree/GroupTreeNode.h"

namespace lumora {

/// A node of the read, and the nodes that the data has placed under it.
struct PlacedGroup {
    struct Slot {
        LONG index;
        PlacedGroup* group;
    };

    Ref<GroupTreeNode> node;
    RecordPlace record;
    LONG levelInHierarchy = 0;
    /// By rising index. The indexes between are the gaps.
    std::vector<Slot> slots{};

    // The fix-up fills these.
    size_t depth = 0;
    PlacedGroup* lastSubgroup = nullptr;
};

/// Where the nodes of a read belong. Records place a node by its path and may leave gaps; only the fix-up joins the
/// nodes, each straight to its final parent. So no placeholder is ever made and no node is ever moved.
class GroupPlacement {
public:
    explicit GroupPlacement(PlacedGroup root) { groups_.push_back(std::move(root)); }

    /// The group that all but the last index of a record's path lead to. Refuses the record when there is none.
    PlacedGroup& FindParentByPath(PathIndexes path, RecordPlace record);

    /// Puts a group at an index, or at the end when the parent's subgroups already reach that far.
    void Place(PlacedGroup& parent, LONG index, PlacedGroup group);

    /// Joins the nodes, nesting the flat lists of hierarchical groups, and gives the root.
    Ref<GroupTreeNode> FixUpLevels();

private:
    /// The root comes first.
    std::deque<PlacedGroup> groups_;
    LONG gaps_ = 0;
};

}  // namespace lumora
