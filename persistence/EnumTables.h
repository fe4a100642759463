#pragma once

// The names of the enumerations that the object model saves. Those of the suite's other models are in tables/.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

inline constexpr EnumStringMap ObjectInstanceKindMap{{
    {1, L"FieldObjectInstance"}, {2, L"FieldObjectInstanceInGrid"}, {3, L"NumericFieldObjectInstance"},
    {4, L"NumericFieldObjectInstanceInGrid"}, {5, L"TextObjectInstance"}, {6, L"TextObjectInstanceInGrid"},
    {7, L"StringFieldObjectInstance"}, {8, L"StringFieldObjectInstanceInGrid"}, {9, L"SubreportObjectInstance"},
    {10, L"OleObjectInstance"}, {11, L"ChartObjectInstance"}, {12, L"BlobFieldObjectInstance"},
    {13, L"MapObjectInstance"}, {14, L"PlaceHolderObjectInstance"}, {15, L"CrossTabObjectInstance"},
    {16, L"OlapObjectInstance"}, {17, L"OlapSectionHeadInstance"}, {18, L"FlashObjectInstance"},
}};

inline constexpr EnumStringMap HorizontalAlignmentMap{{
    {0, L"Default"}, {1, L"Left"}, {2, L"HorizontalCenter"}, {3, L"Right"}, {4, L"Justified"}, {5, L"Decimal"},
}};

inline constexpr EnumStringMap RotationMap{{{0, L"Rotate0"}, {1, L"Rotate90"}, {2, L"Rotate270"}}};

inline constexpr EnumStringMap LineStyleMap{{
    {0, L"NoLine"}, {1, L"Single"}, {2, L"Double"}, {3, L"Dashed"}, {4, L"Dotted"},
}};

inline constexpr EnumStringMap AreaKindMap{{
    {0, L"Invalid"}, {1, L"ReportHeader"}, {2, L"PageHeader"}, {3, L"GroupHeader"}, {4, L"Detail"}, {5, L"GroupFooter"},
    {7, L"PageFooter"}, {8, L"ReportFooter"}, {255, L"WholeReport"},
}};

inline constexpr EnumStringMap FieldValueTypeMap{{
    {0, L"xsd:byte"}, {1, L"xsd:unsignedByte"}, {2, L"xsd:short"}, {3, L"xsd:unsignedShort"}, {4, L"xsd:long"},
    {5, L"xsd:unsignedLong"}, {6, L"xsd:decimal"}, {7, L"currency"}, {8, L"xsd:boolean"}, {9, L"xsd:date"},
    {10, L"xsd:time"}, {11, L"xsd:string"}, {12, L"transientMemo"}, {13, L"persistentMemo"}, {14, L"blob"},
    {15, L"xsd:dateTime"}, {16, L"decimal"}, {17, L"int64s"}, {18, L"int64u"}, {20, L"bitmap"}, {21, L"icon"},
    {22, L"picture"}, {23, L"ole"}, {24, L"chart"}, {25, L"sameAsInput"}, {255, L"unknown"},
}};

inline constexpr EnumStringMap RuntimeFieldKindMap{{
    {0, L"UnknownField"}, {1, L"DatabaseField"}, {2, L"OlapDimensionField"}, {3, L"OlapDataField"},
    {4, L"OlapCrossTabField"}, {5, L"FormulaField"}, {6, L"SummaryField"}, {7, L"SpecialVarField"},
    {8, L"GroupNameField"}, {9, L"PromptingVarField"},
}};

inline constexpr EnumStringMap TextFormatMap{{{0, L"StandardText"}, {1, L"RTFText"}, {2, L"HTMLText"}}};

inline constexpr EnumStringMap ReadingOrderMap{{{0, L"LeftToRight"}, {1, L"RightToLeft"}}};

inline constexpr EnumStringMap LineSpacingTypeMap{{{0, L"Multiple"}, {1, L"Exact"}}};

inline constexpr EnumStringMap AnalysisGridMap{{
    {0, L"GroupAnalysisGrid"}, {1, L"DetailAnalysisGrid"}, {2, L"CrossTabAnalysisGrid"}, {3, L"OlapAnalysisGrid"},
}};

inline constexpr EnumStringMap ImageFormatMap{{
    {1, L"DIBImage"}, {2, L"JPEGImage"}, {3, L"Metafile"}, {4, L"EnhancedMetafile"},
}};

inline constexpr EnumStringMap GridLineMap{{
    {-1, L"GridLineTypeUndefined"}, {0, L"RowLabelsVerticalLine"}, {1, L"RowLabelsHorizontalLine"},
    {2, L"RowLabelsTopBorder"}, {3, L"RowLabelsBottomBorder"}, {4, L"RowLabelsLeftBorder"},
    {5, L"RowLabelsRightBorder"}, {6, L"ColumnLabelsVerticalLine"}, {7, L"ColumnLabelsHorizontalLine"},
    {8, L"ColumnLabelsTopBorder"}, {9, L"ColumnLabelsBottomBorder"}, {10, L"ColumnLabelsLeftBorder"},
    {11, L"ColumnLabelsRightBorder"}, {12, L"CellsVerticalLine"}, {13, L"CellsHorizontalLine"},
    {14, L"CellsBottomBorder"}, {15, L"CellsRightBorder"}, {16, L"RowCellGrandTotalLine"},
    {17, L"RowLabelGrandTotalLine"}, {18, L"ColumnCellGrandTotalLine"}, {19, L"ColumnLabelGrandTotalLine"},
}};

inline constexpr EnumStringMap RuntimeParagraphElementKindMap{{
    {0, L"Invalid"}, {1, L"FieldElement"}, {2, L"TextElement"}, {3, L"TabElement"},
}};

// clang-format on
}  // namespace lumora
