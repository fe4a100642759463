#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// A font and a colour, which fields, runs of text and subreports share.
class EPFFontColor {
public:
    explicit EPFFontColor(RecordCursor& in);

    /// The arena holds the result, so that borrows nothing from it.
    ComPtr<ITKVRuntimeFontColor> Build(BuildContext& context) const;

private:
    const wchar_t* face_;
    BYTE charset_;
    /// In ten-thousandths of a point.
    ULONG size_;
    ULONG style_;
    ULONG weight_;
    OLE_COLOR color_;
    LONG overriddenInfo_ = 0;
};

}  // namespace lumora
