#pragma once

#include "lumora/viewer/itkvtoolbarcontrolbaseimpl.h"

namespace lumora {

/// A gap or a line between two controls.
class ToolbarSeparatorControl : public ITKVToolbarControlBaseImpl<ITKVToolbarSeparatorControl> {
public:
    ToolbarSeparatorControl() noexcept : ITKVToolbarControlBaseImpl(kvTBSeparatorControl) {}

    LUMORA_FLAG(IsLineSeparator, false, E_INVALIDARG)
};

}  // namespace lumora
