/*
 * Reads the position and alignment of a piece of a line and builds its runtime object. The runs
 * are not part of this record; they are appended to the public list afterwards and have to be
 * there before Build.
 */
#include "lumora/EPFObjectModel/text/EPFTabUnit.h"

#include "lumora/text/TabUnit.h"

namespace lumora {

EPFTabUnit::EPFTabUnit(RecordCursor& in) {
    alignment_ = in.Enum<KvAlignmentEnum>();
    position_ = in.Measure();
    alignRunIndex_ = in.Word();
    alignCharIndex_ = in.DWord();
    // The count comes first, then one word for each entry, widened to LONG. A count of 0 leaves
    // the span empty.
    visualToLogical_ = in.Arena().NewArray<LONG>(in.Word());
    for (LONG& index : visualToLogical_) index = in.Word();
}

ComPtr<ITKVTabUnit> EPFTabUnit::Build(BuildContext& context) const {
    auto unit = context.MakeBorrower<TabUnit>();
    unit->put_Alignment(alignment_);
    unit->put_Position(position_);
    unit->put_AlignRunIndex(alignRunIndex_);
    unit->put_AlignCharIndex(alignCharIndex_);
    unit->put_RunCount(LONG(visualToLogical_.size()));
    unit->BorrowVisualToLogical(visualToLogical_);
    unit->BorrowRuns(runs.First());
    return unit;
}

}  // namespace lumora
