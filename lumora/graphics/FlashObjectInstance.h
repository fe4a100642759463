#pragma once

#include "lumora/graphics/itkvflashobjectinstanceimpl.h"

namespace lumora {

/// A Flash movie on a page.
class FlashObjectInstance : public ITKVFlashObjectInstanceImpl {
public:
    using Interfaces = InterfaceList<Dual, ITKVFlashObjectInstanceEx, GraphicInterfaces>;

    FlashObjectInstance() noexcept : ITKVFlashObjectInstanceImpl(kvObjectInstanceKindFlashObject) {}
};

}  // namespace lumora
