/*
 * Reads the indents of a string format and passes them on, as an indent and spacing object, to a
 * new RuntimeStringFieldFormat.
 */
#include "lumora/EPFObjectModel/formats/EPFStringFormat.h"

#include "lumora/fields/RuntimeStringFieldFormat.h"

namespace lumora {

EPFStringFormat::EPFStringFormat(RecordCursor& in) {
    in.DWord();
    indents_.left = in.DWord();
    indents_.right = in.DWord();
    // Records that end here keep a first line indent of 0.
    if (in.HasMore()) indents_.firstLine = in.Int32();
}

ComPtr<ITKVStringFieldFormat> EPFStringFormat::Build(BuildContext& context) const {
    auto format = context.Make<RuntimeStringFieldFormat>();
    format->put_IndentAndSpacingFormat(indents_.Build(context).Get());
    return format;
}

}  // namespace lumora
