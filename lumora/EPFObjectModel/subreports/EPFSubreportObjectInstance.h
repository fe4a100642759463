#pragma once

#include "lumora/EPFObjectModel/subreports/EPFSubreportObjectInstanceBase.h"
#include "lumora/subreports/SubreportObjectInstance.h"

namespace lumora {

/// A subreport that is printed in place. Its contents are a page of their own in the same data.
class EPFSubreportObjectInstance : public EPFSubreportObjectInstanceBase {
public:
    EPFSubreportObjectInstance(RecordCursor& in, const EPFRecords& records)
        : EPFSubreportObjectInstanceBase(in, records) {
        pageNumber_ = in.Word();
        ReadToolTipAndHyperLink(in);
        tabText_ = in.OptionalString();
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        auto subreport = MakeSubreport<SubreportObjectInstance>(context, placement);
        subreport->put_SubreportPageObject(context.BuildSubreportPage(pageNumber_, place_).Get());
        return subreport;
    }

private:
    WORD pageNumber_;
};

}  // namespace lumora
