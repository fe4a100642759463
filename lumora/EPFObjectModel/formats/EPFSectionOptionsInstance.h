#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

struct EPFRecords;

/// The format that sections share.
struct EPFSectionOptionsInstance {
    EPFSectionOptionsInstance(RecordCursor& in, const EPFRecords& records);

    const wchar_t* styleSheetName;
    LONG overriddenInfo;
};

}  // namespace lumora
