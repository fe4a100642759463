#pragma once

#include <optional>

#include "lumora/EPFObjectModel/viewer/EPFDebugInformation.h"
#include "lumora/EPFObjectModel/viewer/EPFViewContext.h"

namespace lumora {

/// The records that both a page and a group tree may come with. Of each kind the last one counts.
struct PageExtras {
    std::optional<EPFViewContext> viewContext;
    std::optional<EPFDebugInformation> debugInformation;

    void AttachTo(IDebugAndViewContext& target, const SharedArena& arena) const {
        if (viewContext) CheckHResult(target.put_ViewContext(viewContext->Build(arena).Get()));
        if (debugInformation) CheckHResult(target.put_DebugInformation(debugInformation->Build(arena).Get()));
    }
};

}  // namespace lumora
