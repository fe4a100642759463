#pragma once

#include "lumora/EPFObjectModel/EPFRecords.h"

namespace lumora {

/// An object that shows one of its report's pictures, which may come later in the data.
class EPFImageObjectInstance : public EPFReportObjectInstance {
protected:
    /// Reads all that comes before the bookmark.
    EPFImageObjectInstance(RecordCursor& in, const EPFRecords& records)
        : EPFReportObjectInstance(in, records), report_(records.LastReport(in)) {
        imageId_ = in.Word();
        ReadToolTipAndHyperLink(in);
    }

    template <class T>
    Ref<T> MakeImage(BuildContext& context, const Placement& placement) const {
        const EPFImage* picture = report_.FindPicture(imageId_);
        if (!picture) place_.Refuse(L"names an unknown picture");
        Ref<T> object = MakeObject<T>(context, placement);
        picture->Fill(*object);
        return object;
    }

    WORD imageId_;

private:
    const EPFReport& report_;
};

}  // namespace lumora
