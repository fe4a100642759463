#pragma once

// The inputs of the benchmark, as the report engine would hand them over.

#include <string>

#include "brix_util/Variant.h"

namespace lumora::bench {

/// One input at its full size and at a tenth of it, which is the same shape with a tenth of the items.
struct Workload {
    std::string name;
    /// What the items are called, for a figure "a field".
    std::string item;
    ULONG items;
    Variant data;
    Variant tenth;
    /// ETF data, for the group tree factory; otherwise EPF data.
    bool isGroupTree = false;
};

/// 100 sections of 100 fields, half of them numeric.
Workload ManyFields();
/// 20 sections of 100 text objects, each of 300 characters on three lines.
Workload ManyTexts();
/// One cross-tab of 100 rows and 100 columns.
Workload LargeCrossTab();
/// 100 groups of 999 subgroups each.
Workload LargeGroupTree();

}  // namespace lumora::bench
