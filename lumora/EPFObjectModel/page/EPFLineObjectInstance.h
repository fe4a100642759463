#pragma once

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"
#include "lumora/EPFObjectModel/formats/EPFAdornment.h"
#include "lumora/EPFObjectModel/formats/EPFObjectFormat.h"

namespace lumora {

/// A line on the page, and the part of a box that is drawn with a pen.
class EPFLineObjectInstance {
public:
    EPFLineObjectInstance(RecordCursor& in, const EPFRecords& records);

    ComPtr<ITKVLineObjectInstance> Build(BuildContext& context) const;

protected:
    template <class T>
    Ref<T> MakeDrawing(BuildContext& context) const {
        Ref<T> drawing = context.MakeBorrower<T>();
        drawing->BorrowNames(definition_->objectName, format_->styleSheetName);
        FillDrawing(*drawing);
        return drawing;
    }

    const EPFAdornment* adornment_;

private:
    void FillDrawing(ITKVDrawingObjectInstance& drawing) const;

    Point start_;
    Point end_;
    const EPFReportObject* definition_;
    const EPFObjectFormat* format_;
};

}  // namespace lumora
