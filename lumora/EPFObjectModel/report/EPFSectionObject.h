#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// A section as it was designed, of which only the name is known.
struct EPFSectionObject {
    explicit EPFSectionObject(RecordCursor& in) : name(in.String()) {}

    const wchar_t* name;
};

}  // namespace lumora
