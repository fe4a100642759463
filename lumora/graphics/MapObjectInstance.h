#pragma once

#include "lumora/graphics/itkvanalysisobjectinstanceimpl.h"

namespace lumora {

/// The picture of a geographic map.
class MapObjectInstance : public ITKVAnalysisObjectInstanceImpl<ITKVMapObjectInstance> {
public:
    MapObjectInstance() noexcept : ITKVAnalysisObjectInstanceImpl(kvObjectInstanceKindMapObject) {}
};

}  // namespace lumora
