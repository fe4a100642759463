#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// A tab stop of a paragraph.
class EPFTabStop {
public:
    explicit EPFTabStop(RecordCursor& in);

    ComPtr<ITKVTabStop> Build(BuildContext& context) const;

private:
    LONG xOffset_;
    KvAlignmentEnum alignment_;
};

}  // namespace lumora
