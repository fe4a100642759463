/*
 * Works out where the nodes of a group tree belong and joins them. FindParentByPath walks the
 * slots down from the root, and Place files a group under the parent found without touching the
 * nodes. FixUpLevels then adds each node to its final parent, in slot order. It has to run once,
 * after the last Place, since a second run would add the nodes again.
 */
#include "lumora/EPFObjectModel/grouptree/GroupPlacement.h"

#include "lumora/core/NestingGuard.h"

namespace lumora {
namespace {

constexpr LONG kMaxGaps = 4'000'000;
constexpr size_t kMaxDepth = 250;
// For 250 levels this is 1 + 2 * 251 = 503.
static_assert(1 + 2 * (kMaxDepth + 1) <= NestingGuard::kLimit,
              "a copy enters the tree, then a node and its collection for the root and for each level");

void CheckDepth(size_t depth, RecordPlace record) {
    if (depth > kMaxDepth) record.Refuse(L"makes the group tree deeper than 250 levels");
}

/// Counts the gaps too.
LONG SlotCount(const PlacedGroup& group) noexcept {
    // Slots at 0, 1 and 4 give 5, because the last slot has the highest index.
    return group.slots.empty() ? 0 : group.slots.back().index + 1;
}

PlacedGroup& SubgroupAt(const PlacedGroup& parent, LONG index, RecordPlace record) {
    // An index too large for a LONG arrives here as a negative number.
    if (index < 0 || index >= SlotCount(parent)) {
        record.Refuse(DISP_E_BADINDEX, L"has a path that leads beyond the groups read so far");
    }
    // The range check above guarantees a slot at or behind the index, so the result can be
    // dereferenced.
    const auto slot = std::ranges::lower_bound(parent.slots, index, {}, &PlacedGroup::Slot::index);
    if (slot->index != index) record.Refuse(L"has a path that leads through a group that was left out");
    return *slot->group;
}

/// A member of a hierarchy goes under its previous sibling, and on down the last subgroups until the levels meet.
PlacedGroup& FinalParent(PlacedGroup& parent, const PlacedGroup& group) {
    if (group.levelInHierarchy == 0 || !parent.lastSubgroup) return parent;
    PlacedGroup* above = parent.lastSubgroup;
    // With siblings of levels 0, 1 and 2, the third starts at the first: 2 - 0 is more than 1, so
    // it steps down to the second, where 2 - 1 ends the walk.
    while (group.levelInHierarchy - above->levelInHierarchy > 1) {
        above = above->lastSubgroup;
        if (!above) group.record.Refuse(L"skips a level of its hierarchy");
    }
    return *above;
}

void Join(PlacedGroup& parent, PlacedGroup& subgroup) {
    // Counted from the final parent, so nesting by hierarchy adds to the depth that the path alone
    // would give.
    subgroup.depth = parent.depth + 1;
    CheckDepth(subgroup.depth, subgroup.record);
    CheckHResult(parent.node->AddSubgroup(subgroup.node.Get()));
    parent.lastSubgroup = &subgroup;
}

void JoinSubgroups(PlacedGroup& parent) {
    for (const PlacedGroup::Slot& slot : parent.slots) {
        // Join comes first because the recursion needs this group's depth. Recursing before the
        // next slot puts a group's own subgroups ahead of later siblings that are nested under it.
        Join(FinalParent(parent, *slot.group), *slot.group);
        JoinSubgroups(*slot.group);
    }
}

}  // namespace

PlacedGroup& GroupPlacement::FindParentByPath(PathIndexes path, RecordPlace record) {
    // Also keeps size() - 1 below from wrapping around.
    if (path.empty()) record.Refuse(L"is a group of level 0");
    CheckDepth(path.size(), record);
    PlacedGroup* parent = &groups_.front();
    for (const ULONG index : path.first(path.size() - 1)) parent = &SubgroupAt(*parent, LONG(index), record);
    return *parent;
}

void GroupPlacement::Place(PlacedGroup& parent, LONG index, PlacedGroup group) {
    const LONG count = SlotCount(parent);
    // With 3 slots counted, index 5 leaves a gap of 2 and lands at 5, while index 1 leaves none
    // and is appended at 3.
    const LONG gap = index > count ? index - count : 0;
    // Comparing with what is left of the allowance avoids a sum that could overflow.
    if (gap > kMaxGaps - gaps_) group.record.Refuse(L"brings the groups left out to more than 4,000,000");
    gaps_ += gap;
    // A deque keeps its elements in place when it grows at the end, so the pointers in slots and
    // lastSubgroup stay valid.
    parent.slots.push_back({count + gap, &groups_.emplace_back(std::move(group))});
}

Ref<GroupTreeNode> GroupPlacement::FixUpLevels() {
    JoinSubgroups(groups_.front());
    return groups_.front().node;
}

}  // namespace lumora
