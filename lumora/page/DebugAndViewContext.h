#pragma once

#include "idl/Internal.h"
#include "lumora/core/Properties.h"

namespace lumora {

/// What the readers attach to a page or a group tree. Neither object is copied, compared or saved with it.
class DebugAndViewContext : public IDebugAndViewContext {
public:
    LUMORA_OBJECT(IKVViewContext, ViewContext)
    LUMORA_OBJECT(IKVDebugInformation, DebugInformation)
};

}  // namespace lumora
