#pragma once

#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"
#include "lumora/EPFObjectModel/report/EPFReport.h"
#include "lumora/EPFObjectModel/stream/ArenaList.h"

namespace lumora {

/// A Flash movie, which lies either at a location or among the images of its report.
class EPFFlashObjectInstance : public EPFReportObjectInstance {
public:
    EPFFlashObjectInstance(RecordCursor& in, const EPFRecords& records);

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final;

private:
    void ReadParameter(RecordCursor& in);

    const EPFReport& report_;
    WORD movieId_;
    const wchar_t* location_;
    ArenaStringList parameterNames_;
    ArenaStringList parameterValues_;
};

}  // namespace lumora
