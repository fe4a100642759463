#pragma once

#include "lumora/graphics/itkvanalysisobjectinstanceimpl.h"

namespace lumora {

/// The picture of a chart.
class ChartObjectInstance : public ITKVAnalysisObjectInstanceImpl<ITKVChartObjectInstance> {
public:
    ChartObjectInstance() noexcept : ITKVAnalysisObjectInstanceImpl(kvObjectInstanceKindChartObject) {}
};

}  // namespace lumora
