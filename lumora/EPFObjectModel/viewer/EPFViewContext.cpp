/*
 * Takes the fields from the cursor in the order the record stores them, so the reads must not be
 * rearranged, and later hands them to a new object.
 */
#include "lumora/EPFObjectModel/viewer/EPFViewContext.h"

namespace lumora {

EPFViewContext::EPFViewContext(RecordCursor& in) {
    groupPath_ = in.String();
    groupName_ = in.String();
    drillDownLevel_ = in.Word();
    reportName_ = in.String();
    containingPageNumber_ = in.DWord();
    containingGroupPath_ = in.String();
    containingGroupName_ = in.String();
    offset_.x = in.DWord();
    offset_.y = in.DWord();
}

Ref<ViewContext> EPFViewContext::Build(const SharedArena& arena) const {
    // The texts are handed over as bare pointers, so the object must share the arena that may hold
    // them.
    const auto context = MakeBorrower<ViewContext>(arena);
    context->setGroupPath(groupPath_);
    context->setGroupName(groupName_);
    context->setReportName(reportName_);
    context->setContainingGroupPath(containingGroupPath_);
    context->setContainingGroupName(containingGroupName_);
    context->SetLevelAndPage(drillDownLevel_, containingPageNumber_);
    context->put_XOffset(offset_.x);
    context->put_YOffset(offset_.y);
    return context;
}

}  // namespace lumora
