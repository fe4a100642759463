#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"
#include "lumora/viewer/DebugInformation.h"

namespace lumora {

/// Which job of the report engine wrote the data.
class EPFDebugInformation {
public:
    explicit EPFDebugInformation(RecordCursor& in);

    Ref<DebugInformation> Build(const SharedArena& arena) const;

private:
    WORD printJobId_;
    LONG processId_;
    const wchar_t* dateTimeStamp_;
    LONG recordId_;
};

}  // namespace lumora
