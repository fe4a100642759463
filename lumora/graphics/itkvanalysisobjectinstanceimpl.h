#pragma once

#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

namespace lumora {

/// The level of the pictures that are drawn from a grid of report data.
template <class Dual>
class ITKVAnalysisObjectInstanceImpl : public ITKVGraphicObjectInstanceImpl<Dual> {
    using Base = ITKVGraphicObjectInstanceImpl<Dual>;

public:
    using Interfaces = InterfaceList<Dual, ITKVAnalysisObjectInstance, GraphicInterfaces>;

    LUMORA_VALUE(KvAnalysisGridEnum, AnalysisGridType, kvAnalysisGridGroup)

    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* out) final {
        return GetFlag(AnalysisGridType_ == kvAnalysisGridGroup, out);
    }

protected:
    using Base::Base;

    void Walk(PropertyWalk& walk) final {
        Base::Walk(walk);
        walk(LUMORA_PROPERTY(AnalysisGridType), AnalysisGridMap);
    }
};

}  // namespace lumora
