/*
 * Keeps its record's single string as a pointer it does not own.
 */
#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

struct EPFStyleSheetName {
    explicit EPFStyleSheetName(RecordCursor& in) : name(in.String()) {}

    const wchar_t* name;
};

}  // namespace lumora
