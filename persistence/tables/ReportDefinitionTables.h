#pragma once

// The names of the enumerations of a report's layout, printing and export.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

/// Paper orientations.
inline constexpr EnumStringMap PaperOrientationMap{{{0, L"Default"}, {1, L"Portrait"}, {2, L"Landscape"}}};

/// Paper sizes.
inline constexpr EnumStringMap PaperSizeMap{{
    {0, L"Default"}, {1, L"PaperLetter"}, {2, L"PaperLetterSmall"}, {3, L"PaperTabloid"}, {4, L"PaperLedger"},
    {5, L"PaperLegal"}, {6, L"PaperStatement"}, {7, L"PaperExecutive"}, {8, L"PaperA3"}, {9, L"PaperA4"},
    {10, L"PaperA4Small"}, {11, L"PaperA5"}, {12, L"PaperB4"}, {13, L"PaperB5"}, {14, L"PaperFolio"},
    {15, L"PaperQuarto"}, {16, L"Paper10x14"}, {17, L"Paper11x17"}, {18, L"PaperNote"}, {19, L"PaperEnvelope9"},
    {20, L"PaperEnvelope10"}, {21, L"PaperEnvelope11"}, {22, L"PaperEnvelope12"}, {23, L"PaperEnvelope14"},
    {24, L"PaperCsheet"}, {25, L"PaperDsheet"}, {26, L"PaperEsheet"}, {27, L"PaperEnvelopeDL"},
    {28, L"PaperEnvelopeC5"}, {29, L"PaperEnvelopeC3"}, {30, L"PaperEnvelopeC4"}, {31, L"PaperEnvelopeC6"},
    {32, L"PaperEnvelopeC65"}, {33, L"PaperEnvelopeB4"}, {34, L"PaperEnvelopeB5"}, {35, L"PaperEnvelopeB6"},
    {36, L"PaperEnvelopeItaly"}, {37, L"PaperEnvelopeMonarch"}, {38, L"PaperEnvelopePersonal"}, {39, L"PaperFanfoldUS"},
    {40, L"PaperFanfoldStdGerman"}, {41, L"PaperFanfoldLegalGerman"}, {256, L"User"},
}};

/// Paper sources.
inline constexpr EnumStringMap PaperSourceMap{{
    {1, L"Upper"}, {2, L"Lower"}, {3, L"Middle"}, {4, L"Manual"}, {5, L"Envelope"}, {6, L"EnvManual"}, {7, L"Auto"},
    {8, L"Tractor"}, {9, L"SmallFmt"}, {10, L"LargeFmt"}, {11, L"LargeCapacity"}, {14, L"Cassette"},
    {15, L"FormSource"},
}};

/// Duplex modes.
inline constexpr EnumStringMap PrinterDuplexMap{{
    {0, L"Default"}, {1, L"Simplex"}, {2, L"Vertical"}, {3, L"Horizontal"},
}};

/// Kinds of area pair.
inline constexpr EnumStringMap AreaPairKindMap{{{0, L"NoPageAreaPair"}, {1, L"OncePerReport"}, {2, L"ForEachPage"}}};

/// Kinds of report object in a report definition.
inline constexpr EnumStringMap ReportObjectKindMap{{
    {0, L"Invalid"}, {1, L"Field"}, {2, L"Text"}, {3, L"Line"}, {4, L"Box"}, {5, L"Subreport"}, {6, L"Picture"},
    {7, L"Chart"}, {8, L"Crosstab"}, {9, L"BlobField"}, {10, L"Map"}, {11, L"OlapGrid"}, {12, L"FieldHeading"},
    {13, L"Flash"},
}};

/// Conversion of date-time values.
inline constexpr EnumStringMap DateTimeConversionMap{{{1, L"ToString"}, {2, L"ToDate"}, {3, L"KeepDateTimeType"}}};

/// Kinds of view.
inline constexpr EnumStringMap ViewKindMap{{
    {1, L"QueryView"}, {2, L"ReportView"}, {3, L"CubeView"}, {4, L"ExcelView"},
}};

/// Kinds of picture.
inline constexpr EnumStringMap PictureKindMap{{{0, L"Unknown"}, {1, L"Bitmap"}}};

/// Kinds of paragraph element.
inline constexpr EnumStringMap ParagraphElementKindMap{{{0, L"Invalid"}, {1, L"Field"}, {2, L"Text"}, {3, L"Tab"}}};

/// Sides of a rectangle.
inline constexpr EnumStringMap SideMap{{{0, L"Top"}, {1, L"Bottom"}, {2, L"Left"}, {3, L"Right"}}};

/// Report styles.
inline constexpr EnumStringMap ReportStyleMap{{
    {0, L"Standard"}, {1, L"LeadingBreak"}, {2, L"TrailingBreak"}, {3, L"Table"}, {4, L"DropTable"},
    {5, L"ExecutiveLeadingBreak"}, {6, L"ExecutiveTrailingBreak"}, {7, L"Shade"}, {8, L"RedBlueBorder"},
    {9, L"MaroonTealBox"}, {255, L"None"}, {256, L"WithChart"},
}, {255, L"None"}};

/// Export formats.
inline constexpr EnumStringMap ExportFormatMap{{
    {0, L"KorvelReports"}, {1, L"MSWord"}, {2, L"MSExcel"}, {3, L"RTF"}, {4, L"HTML"}, {5, L"PDF"},
    {6, L"RecordToMSExcel"}, {7, L"Text"}, {8, L"CharacterSeparatedValues"}, {9, L"TabSeparatedText"},
    {10, L"EditableRTF"}, {11, L"XML"},
}};

/// Hyperlink types.
inline constexpr EnumStringMap HyperlinkTypeMap{{
    {0, L"Website"}, {1, L"Email"}, {2, L"Html"}, {3, L"KorvelReport"}, {4, L"WebsiteFieldValue"},
    {5, L"EmailFieldValue"}, {6, L"Undefined"}, {7, L"Drilldown"}, {8, L"ReportObject"},
}};

/// Legacy or standard modes.
inline constexpr EnumStringMap CompatibilityModeMap{{{-1, L"Legacy"}, {0, L"Standard"}}};

/// Export behaviours of report objects.
inline constexpr EnumStringMap ExportBehaviorMap{{{0, L"Export"}, {1, L"ExportIsolated"}, {2, L"DoNotExport"}}};

/// Forward or backward directions.
inline constexpr EnumStringMap TraversalDirectionMap{{{0, L"Forward"}, {1, L"Backward"}}};

// clang-format on
}  // namespace lumora
