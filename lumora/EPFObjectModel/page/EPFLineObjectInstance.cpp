/*
 * Reads the ends, definition, format and adornment of a line, and fills in the drawing properties
 * that lines and boxes share.
 */
#include "lumora/EPFObjectModel/page/EPFLineObjectInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/EPFObjectModel/definitions/EPFLineObject.h"
#include "lumora/EPFObjectModel/objects/Placing.h"
#include "lumora/page/LineObjectInstance.h"

namespace lumora {

EPFLineObjectInstance::EPFLineObjectInstance(RecordCursor& in, const EPFRecords& records) {
    start_ = in.Point();
    end_ = in.Point();
    definition_ = &records.ReadDefinition(in);
    format_ = &records.ReadObjectFormat(in);
    // Looked up at once, so the adornment has to be read before the line. The pointer needs it to
    // stay in place until the build.
    adornment_ = &in.Resolve(records.adornments, in.Word(), L"names an unknown adornment");
}

ComPtr<ITKVLineObjectInstance> EPFLineObjectInstance::Build(BuildContext& context) const {
    return MakeDrawing<LineObjectInstance>(context);
}

void EPFLineObjectInstance::FillDrawing(ITKVDrawingObjectInstance& drawing) const {
    const auto* line = definition_->As<EPFLineObject>();
    PutEnds(drawing, start_, end_);
    drawing.put_LineColor(adornment_->borderColor);
    // A definition that is no line gets the left style, as does a line without usesTopStyle.
    drawing.put_LineStyle(line && line->usesTopStyle ? adornment_->top : adornment_->left);
    drawing.put_LineThickness(adornment_->lineThickness);
}

}  // namespace lumora
