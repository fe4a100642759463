#pragma once

#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

namespace lumora {

/// The picture of an embedded or linked object.
class OleObjectInstance : public ITKVGraphicObjectInstanceImpl<ITKVOleObjectInstance> {
public:
    using Interfaces = InterfaceList<Dual, GraphicInterfaces>;

    OleObjectInstance() noexcept : ITKVGraphicObjectInstanceImpl(kvObjectInstanceKindOleObject) {}
};

}  // namespace lumora
