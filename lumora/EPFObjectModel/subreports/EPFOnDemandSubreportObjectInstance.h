#pragma once

#include "lumora/EPFObjectModel/subreports/EPFSubreportObjectInstanceBase.h"
#include "lumora/subreports/OnDemandSubreportObjectInstance.h"

namespace lumora {

/// A subreport that the viewer fetches when it is asked to.
class EPFOnDemandSubreportObjectInstance : public EPFSubreportObjectInstanceBase {
public:
    /// The index counts such records in the data.
    EPFOnDemandSubreportObjectInstance(RecordCursor& in, const EPFRecords& records, LONG index)
        : EPFSubreportObjectInstanceBase(in, records), index_(index) {
        displayString_ = in.String();
        tabText_ = in.String();
        ReadToolTipAndHyperLink(in);
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        auto subreport = MakeSubreport<OnDemandSubreportObjectInstance>(context, placement);
        subreport->put_OnDemandSubreportIndex(index_);
        subreport->setOnDemandSubreportDisplayString(displayString_);
        return subreport;
    }

private:
    LONG index_;
    const wchar_t* displayString_;
};

}  // namespace lumora
