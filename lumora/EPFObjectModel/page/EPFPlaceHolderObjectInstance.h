#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// A stretch of the page that is kept free. No object is built from it.
struct EPFPlaceHolderObjectInstance {
    explicit EPFPlaceHolderObjectInstance(RecordCursor& in) {
        bounds = in.PointAndSize();
        text = in.OptionalString();
    }

    Bounds bounds;
    const wchar_t* text;
};

}  // namespace lumora
