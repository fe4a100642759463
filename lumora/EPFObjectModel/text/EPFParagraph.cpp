/*
 * Reads a paragraph's format from its record and builds the runtime paragraph from it. Lines and
 * tab stops are not in that record: they must be in the public lists before Build is called, which
 * converts them along with the format.
 */
#include "lumora/EPFObjectModel/text/EPFParagraph.h"

#include "lumora/text/RuntimeParagraph.h"

namespace lumora {

EPFParagraph::EPFParagraph(RecordCursor& in) {
    alignment_ = in.Enum<KvAlignmentEnum>();
    indents_.firstLine = in.Measure();
    indents_.left = in.Measure();
    indents_.right = in.Measure();
    // From here on the fields are optional, and a record that ends early leaves the rest at their
    // defaults. The braces make sure that the type is read before the amount.
    if (in.HasMore()) lineSpacing_ = LineSpacing{in.Enum<KvLineSpacingTypeEnum>(), in.UInt32()};
    if (in.HasMore()) indents_.firstLine = in.Int32();  // again, with the sign that a hanging indent needs
    // Only the lowest bit counts: 0x03 reads as true, 0x02 as false.
    if (in.HasMore()) rightToLeft_ = in.Byte() & 0x01;
}

ComPtr<ITKVRuntimeParagraph> EPFParagraph::Build(BuildContext& context) const {
    const auto format = indents_.Build(context);
    // Without a spacing in the record, the format keeps the one it was made with.
    if (lineSpacing_) {
        format->put_LineSpacingType(lineSpacing_->type);
        format->put_LineSpacing(lineSpacing_->amount);
    }

    auto paragraph = context.Make<RuntimeParagraph>();
    paragraph->put_IndentAndSpacingFormat(format.Get());
    paragraph->put_HorizontalAlignment(alignment_);
    paragraph->put_RightToLeftReading(ToVariantBool(rightToLeft_));
    paragraph->put_TextLines(context.Collect<TextLines>(lines, &EPFTextLine::Build).Get());
    paragraph->put_TabStops(context.Collect<RuntimeTabStops>(tabStops, &EPFTabStop::Build).Get());
    return paragraph;
}

}  // namespace lumora
