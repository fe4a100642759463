#pragma once

#include "lumora/EPFObjectModel/graphics/EPFAnalysisObjectInstance.h"
#include "lumora/graphics/ChartObjectInstance.h"

namespace lumora {

using EPFChartObjectInstance = EPFAnalysisObjectInstance<ChartObjectInstance>;

}  // namespace lumora
