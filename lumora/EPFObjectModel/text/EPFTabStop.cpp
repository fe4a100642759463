/*
 * Reads a tab stop's offset and then its alignment, and sets both on a new runtime object when the
 * paragraph is built.
 */
#include "lumora/EPFObjectModel/text/EPFTabStop.h"

#include "lumora/text/RuntimeTabStop.h"

namespace lumora {

EPFTabStop::EPFTabStop(RecordCursor& in) {
    xOffset_ = in.DWord();
    alignment_ = in.Enum<KvAlignmentEnum>();
}

ComPtr<ITKVTabStop> EPFTabStop::Build(BuildContext& context) const {
    auto stop = context.Make<RuntimeTabStop>();
    stop->put_XOffset(xOffset_);
    stop->put_Alignment(alignment_);
    return stop;
}

}  // namespace lumora
