#pragma once

// Stands in for the report engine, from which a real host gets these bytes.

#include "brix_util/Variant.h"

namespace lumora::example {

/// EPF data: a sales list with a heading, a logo, three rows, a cross-tab and a subreport.
Variant RenderSalesPage();

/// ETF data: the report's regions and their countries.
Variant RenderSalesGroups();

}  // namespace lumora::example
