#pragma once

// The names of the enumerations of charts.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

/// Chart layouts.
inline constexpr EnumStringMap ChartLayoutMap{{{0, L"Group"}, {1, L"Detail"}, {2, L"CrossTab"}, {3, L"OLAP"}}};

/// Chart types.
inline constexpr EnumStringMap ChartTypeMap{{
    {0, L"Bar"}, {1, L"Line"}, {2, L"Area"}, {3, L"Pie"}, {4, L"Doughnut"}, {5, L"3DRiser"}, {6, L"3DSurface"},
    {7, L"XYScatter"}, {8, L"Radar"}, {9, L"Bubble"}, {10, L"Stocked"}, {50, L"UserDefined"}, {100, L"Unknown"},
}, {100, L"Unknown"}};

/// Chart colour modes.
inline constexpr EnumStringMap ChartColorModeMap{{{0, L"Color"}, {1, L"BW"}}};

/// Chart legend positions.
inline constexpr EnumStringMap LegendPositionMap{{
    {0, L"UpperRight"}, {1, L"BottomCenter"}, {2, L"TopCenter"}, {3, L"Right"}, {4, L"Left"},
}};

/// Chart bar sizes.
inline constexpr EnumStringMap BarSizeMap{{{0, L"Min"}, {1, L"Small"}, {2, L"Average"}, {3, L"Large"}, {4, L"Max"}}};

/// Chart pie sizes.
inline constexpr EnumStringMap PieSizeMap{{
    {0, L"Max"}, {16, L"Large"}, {32, L"Average"}, {48, L"Small"}, {64, L"Min"},
}};

/// Detachment of pie slices.
inline constexpr EnumStringMap SliceDetachmentMap{{{0, L"NoDetachment"}, {1, L"SmallestSlice"}, {2, L"LargestSlice"}}};

/// Chart marker sizes.
inline constexpr EnumStringMap MarkerSizeMap{{
    {0, L"Small"}, {1, L"MediumSmall"}, {2, L"Medium"}, {3, L"MediumLarge"}, {4, L"Large"},
}};

/// Chart marker shapes.
inline constexpr EnumStringMap MarkerShapeMap{{{1, L"Rectangle"}, {4, L"Circle"}, {5, L"Diamond"}, {8, L"Triangle"}}};

/// Chart gridlines.
inline constexpr EnumStringMap ChartGridlineMap{{{0, L"None"}, {1, L"Minor"}, {2, L"Major"}, {3, L"Both"}}};

/// Chart number formats.
inline constexpr EnumStringMap ChartNumberFormatMap{{
    {0, L"NoDecimal"}, {1, L"OneDecimal"}, {2, L"TwoDecimal"}, {3, L"CurrencyNoDecimal"}, {4, L"CurrencyTwoDecimal"},
    {5, L"PercentNoDecimal"}, {6, L"PercentOneDecimal"}, {7, L"PercentTwoDecimal"},
}};

/// Automatic or manual settings.
inline constexpr EnumStringMap AutomaticOrManualMap{{{0, L"Automatic"}, {1, L"Manual"}}};

/// Chart data point labels.
inline constexpr EnumStringMap DataPointLabelMap{{{0, L"None"}, {1, L"ShowLabel"}, {2, L"ShowValue"}}};

/// Chart viewing angles.
inline constexpr EnumStringMap ChartViewingAngleMap{{
    {1, L"Standard"}, {2, L"TallView"}, {3, L"TopView"}, {4, L"DistortedView"}, {5, L"ShortView"}, {6, L"GroupEyeView"},
    {7, L"GroupEmphasisView"}, {8, L"FewSeriesView"}, {9, L"FewGroupsView"}, {10, L"DistortedStdView"},
    {11, L"ThickGroupsView"}, {12, L"ShorterView"}, {13, L"ThickSeriesView"}, {14, L"ThickStdView"},
    {15, L"BirdsEyeView"}, {16, L"MaxView"},
}};

/// Kinds of threshold for grouping small values.
inline constexpr EnumStringMap OthersThresholdKindMap{{
    {-1, L"Invalid"}, {0, L"Percentage"}, {1, L"Amount"}, {2, L"Custom"},
}};

// clang-format on
}  // namespace lumora
