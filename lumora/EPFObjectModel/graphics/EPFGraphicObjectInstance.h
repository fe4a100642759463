#pragma once

#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"
#include "lumora/graphics/BlobFieldObjectInstance.h"

namespace lumora {

/// A plain graphic, which becomes a blob field without a picture or a field name.
class EPFGraphicObjectInstance : public EPFReportObjectInstance {
public:
    EPFGraphicObjectInstance(RecordCursor& in, const EPFRecords& records) : EPFReportObjectInstance(in, records) {
        ReadToolTipAndHyperLink(in);
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        return MakeObject<BlobFieldObjectInstance>(context, placement);
    }
};

}  // namespace lumora
