#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"
#include "lumora/viewer/ViewContext.h"

namespace lumora {

/// Where a page or a group tree belongs in the report.
class EPFViewContext {
public:
    explicit EPFViewContext(RecordCursor& in);

    Ref<ViewContext> Build(const SharedArena& arena) const;

private:
    const wchar_t* groupPath_;
    const wchar_t* groupName_;
    WORD drillDownLevel_;
    const wchar_t* reportName_;
    LONG containingPageNumber_;
    const wchar_t* containingGroupPath_;
    const wchar_t* containingGroupName_;
    Point offset_;
};

}  // namespace lumora
