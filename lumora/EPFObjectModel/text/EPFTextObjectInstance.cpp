/*
 * Reads a formatted text from its record and builds either a text object or a string field,
 * depending on the definition. Reading has two stages: the constructor stops after the line
 * numbers, and ReadRest takes the remaining fields up to the bookmark. Paragraphs arrive
 * separately and are converted in FillText.
 */
#include "lumora/EPFObjectModel/text/EPFTextObjectInstance.h"

#include "lumora/EPFObjectModel/definitions/EPFTextObject.h"
#include "lumora/EPFObjectModel/fields/FieldValue.h"
#include "lumora/text/StringFieldObjectInstance.h"
#include "lumora/text/TextObjectInstance.h"

namespace lumora {
namespace {

constexpr BYTE kHasValue = 0x01;

}  // namespace

EPFTextObjectInstance::EPFTextObjectInstance(RecordCursor& in, const EPFRecords& records, UpToCell)
    : EPFReportObjectInstance(in, records) {
    startLine_ = in.Word();
    endLine_ = in.Word();
}

// Must run after the constructor's part, as it goes on where that stopped and needs the definition
// to tell how a value is encoded.
void EPFTextObjectInstance::ReadRest(RecordCursor& in) {
    ReadToolTipAndHyperLink(in);
    if (in.HasMore()) verticalStartOffset_ = in.Measure();
    if (in.HasMore() && in.Byte() & kHasValue) {
        // No object keeps the value, but the bookmark lies behind it.
        const auto* field = definition_->As<EPFFieldObject>();
        // Only a field's definition gives the value type. Without it the value's extent is
        // unknown, and the bookmark could not be found.
        if (!field) in.Refuse(L"has a value but names a definition that is no field's");
        ReadFieldValue(in, field->valueType);
    }
    ReadReportPartBookmark(in);
}

ComPtr<ITKVReportObjectInstance> EPFTextObjectInstance::Create(BuildContext& context,
                                                               const Placement& placement) const {
    if (IsStringField()) return MakeText<StringFieldObjectInstance>(context, placement);
    return MakeText<TextObjectInstance>(context, placement);
}

void EPFTextObjectInstance::FillText(ITKVTextObjectInstance& text, BuildContext& context) const {
    text.put_StartLineNumber(startLine_);
    text.put_EndLineNumber(endLine_);
    text.put_VerticalStartOffset(verticalStartOffset_);

    const auto* definition = definition_->As<EPFTextObject>();
    // Own paragraphs win. The definition's are used only when there are none and it is a text
    // definition; otherwise the empty list stays and no paragraphs are set. Both branches are
    // lvalues of one type, so nothing is copied.
    const EPFParagraphs& shown = paragraphs.empty() && definition ? definition->paragraphs : paragraphs;
    if (!shown.empty()) text.put_Paragraphs(context.Collect<RuntimeParagraphs>(shown, &EPFParagraph::Build).Get());
}

}  // namespace lumora
