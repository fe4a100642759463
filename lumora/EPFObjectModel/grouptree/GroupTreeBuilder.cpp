/*
 * Turns a sequence of tagged records into a group tree. HandleRecord passes each record to its
 * reader; the header record creates the root and has to come before the first node. A flags record
 * sets pending_, which the nodes after it copy until an end record clears it. Nodes are only
 * placed during the read, and Build joins them once all records are in.
 */
#include "lumora/EPFObjectModel/grouptree/GroupTreeBuilder.h"

#include <limits>

namespace lumora {
namespace {

enum Tag : WORD {
    kHeader = 400,
    kNode = 401,
    kNodeFlags = 402,
    kEndOfNodeFlags = 403,
    kViewContext = 404,
    kDebugInformation = 405,
};

constexpr BYTE kChildrenAreLoaded = 0x01;
constexpr BYTE kHierarchicalGroup = 0x02;

}  // namespace

void GroupTreeBuilder::HandleRecord(RecordCursor& in) {
    switch (in.Tag()) {
        case kHeader: return ReadHeaderRecord(in);
        case kNode: return ReadNodeRecord(in);
        case kNodeFlags: return ReadNodeFlagsRecord(in);
        case kViewContext: extras_.viewContext.emplace(in); return;
        case kDebugInformation: extras_.debugInformation.emplace(in); return;
        // Without this reset the nodes that follow would still take the flags of the group before
        // them.
        case kEndOfNodeFlags: pending_ = {}; return in.SkipRest();
        default: return in.SkipRest();
    }
}

void GroupTreeBuilder::ReadHeaderRecord(RecordCursor& in) {
    levelCount_ = in.Word();
    visibleLevels_ = in.UInt32();
    const LONG numberOfChildren = in.DWord();
    // A repeated header updates the level count and the visible levels for later nodes, but keeps
    // the root and all that is placed under it.
    if (placement_) return;

    const Ref<GroupTreeNode> root = Make<GroupTreeNode>();
    root->setGroupName(L"Korvel Report Group Root");
    root->put_NumberOfChildren(numberOfChildren);
    placement_.emplace(PlacedGroup{root, in.Place()});
}

void GroupTreeBuilder::ReadNodeRecord(RecordCursor& in) {
    if (!placement_) in.Refuse(L"comes before the header record");

    Ref<GroupTreeNode> node = MakeBorrower<GroupTreeNode>(arena_);
    const WORD level = in.Word();
    node->setGroupName(in.String());
    // The level is also the length of the path, so a node of level 3 has three indexes.
    const PathIndexes path = in.Path(level);
    PlacedGroup& parent = placement_->FindParentByPath(path, in.Place());
    node->setGroupPath(level, path.data());
    node->put_NumberOfChildren(in.DWord());

    // A record that ends early leaves 0, which puts the node directly under the parent its path
    // names.
    WORD levelInHierarchy = 0;
    if (in.HasMore()) {
        levelInHierarchy = in.Word();
        in.DWord();  // unused
    }
    node->put_LevelInHierarchy(levelInHierarchy);
    node->put_IsVisible(ToVariantBool(IsVisible(level)));
    node->put_IsNewQueryNeededForChildren(ToVariantBool(pending_.isNewQueryNeededForChildren));
    node->put_IsHierarchicalGroup(ToVariantBool(pending_.isHierarchicalGroup));

    // FindParentByPath has refused an empty path by now, so there is a last index.
    placement_->Place(parent, LONG(path.back()), {std::move(node), in.Place(), levelInHierarchy});
}

void GroupTreeBuilder::ReadNodeFlagsRecord(RecordCursor& in) {
    in.Word();  // unused
    // A record without the flags byte leaves pending_ as it was.
    if (!in.HasMore()) return;
    const BYTE flags = in.Byte();
    // This bit is stored the other way round: flags of 0x02 mean that a new query is needed and
    // the group is hierarchical, 0x01 that neither holds.
    pending_.isNewQueryNeededForChildren = !(flags & kChildrenAreLoaded);
    pending_.isHierarchicalGroup = flags & kHierarchicalGroup;
    // Never cleared again, so one hierarchical group marks the whole tree.
    if (pending_.isHierarchicalGroup) isHierarchicalTree_ = true;
}

bool GroupTreeBuilder::IsVisible(WORD level) const noexcept {
    // Shifting by the width of ULONG or more is undefined, so such levels count as hidden. Level 3
    // is visible when the count is at least 3 and the mask has 0x08.
    const bool hasBit = level <= levelCount_ && level < std::numeric_limits<ULONG>::digits;
    return hasBit && (visibleLevels_ & (1ul << level));
}

Ref<GroupTree> GroupTreeBuilder::Build() {
    const Ref<GroupTree> tree = Make<GroupTree>();
    extras_.AttachTo(*tree, arena_);
    // Hierarchies that skip a level or nest too deep are refused here, not while their records are
    // read.
    if (placement_) tree->put_TreeRoot(placement_->FixUpLevels().Get());
    tree->put_IsHierarchicalTree(ToVariantBool(isHierarchicalTree_));
    return tree;
}

}  // namespace lumora
