/*
 * Reads an OLE object and builds it purely as an image, with no check of its definition's kind.
 */
#pragma once

#include "lumora/EPFObjectModel/graphics/EPFImageObjectInstance.h"
#include "lumora/graphics/OleObjectInstance.h"

namespace lumora {

/// The picture of an embedded or linked object.
class EPFOleObjectInstance : public EPFImageObjectInstance {
public:
    EPFOleObjectInstance(RecordCursor& in, const EPFRecords& records) : EPFImageObjectInstance(in, records) {
        // Dropped, but it stands before the bookmark and has to be consumed first.
        if (in.HasMore()) in.Int16();
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        return MakeImage<OleObjectInstance>(context, placement);
    }
};

}  // namespace lumora
