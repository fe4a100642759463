#pragma once

#include <optional>

#include "lumora/EPFObjectModel/grouptree/GroupPlacement.h"
#include "lumora/EPFObjectModel/viewer/PageExtras.h"
#include "lumora/grouptree/GroupTree.h"

namespace lumora {

/// One read of ETF data: takes its records in order, then builds the tree.
class GroupTreeBuilder {
public:
    explicit GroupTreeBuilder(SharedArena arena) noexcept : arena_(std::move(arena)) {}

    void HandleRecord(RecordCursor& in);

    /// Without a header record the tree has no root.
    Ref<GroupTree> Build();

private:
    struct NodeFlags {
        bool isNewQueryNeededForChildren = false;
        bool isHierarchicalGroup = false;
    };

    void ReadHeaderRecord(RecordCursor& in);
    void ReadNodeRecord(RecordCursor& in);
    void ReadNodeFlagsRecord(RecordCursor& in);

    bool IsVisible(WORD level) const noexcept;

    SharedArena arena_;
    /// There from the first header record on.
    std::optional<GroupPlacement> placement_;
    WORD levelCount_ = 0;
    ULONG visibleLevels_ = 0;
    /// What the nodes that follow get.
    NodeFlags pending_;
    bool isHierarchicalTree_ = false;
    PageExtras extras_;
};

}  // namespace lumora
