#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/text/RuntimeIndentAndSpacingFormat.h"

namespace lumora {

/// The indents of a paragraph, or of the text in a field.
struct Indents {
    LONG firstLine = 0;
    LONG left = 0;
    LONG right = 0;

    Ref<RuntimeIndentAndSpacingFormat> Build(BuildContext& context) const {
        auto format = context.Make<RuntimeIndentAndSpacingFormat>();
        format->put_FirstLineIndent(firstLine);
        format->put_LeftIndent(left);
        format->put_RightIndent(right);
        return format;
    }
};

}  // namespace lumora
