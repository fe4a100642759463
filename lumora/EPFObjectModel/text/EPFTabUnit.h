#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/ArenaList.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The piece of a line between two tabs.
class EPFTabUnit {
public:
    explicit EPFTabUnit(RecordCursor& in);

    ComPtr<ITKVTabUnit> Build(BuildContext& context) const;

    RunList runs;

private:
    KvAlignmentEnum alignment_;
    LONG position_;
    WORD alignRunIndex_;
    LONG alignCharIndex_;
    std::span<LONG> visualToLogical_;
};

}  // namespace lumora
