#pragma once

// The names of the properties that a condition formula can set or override.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

/// Condition-formula ids of borders.
inline constexpr EnumStringMap BorderConditionMap{{
    {0, L"LeftLineStyle"}, {1, L"RightLineStyle"}, {2, L"TopLineStyle"}, {3, L"BottomLineStyle"}, {4, L"HasDropShadow"},
    {5, L"BackgroundColor"}, {6, L"BorderColor"}, {7, L"TightHorizontal"}, {8, L"TightVertical"},
}};

/// Condition-formula ids of report-object formats.
inline constexpr EnumStringMap ObjectFormatConditionMap{{
    {0, L"EnableSuppress"}, {1, L"EnableKeepTogether"}, {2, L"EnableCloseAtPageBreak"}, {3, L"HorizontalAlignment"},
    {4, L"EnableCanGrow"}, {5, L"ToolTipText"}, {6, L"Rotation"}, {7, L"Hyperlink"}, {8, L"CssClass"},
    {9, L"DisplayString"}, {10, L"DeltaX"}, {11, L"DeltaWidth"},
}};

/// The formula ids of `ITKVCommonFieldFormatConditionFormulas`.
inline constexpr EnumStringMap CommonFieldFormatConditionMap{{{0, L"SuppressIfDuplicated"}, {1, L"UseSystemDefault"}}};

/// The formula ids of `ITKVBooleanFieldFormatConditionFormulas`.
inline constexpr EnumStringMap BooleanFieldFormatConditionMap{{{0, L"OutputFormat"}}};

/// The formula ids of `ITKVDateTimeFieldFormatConditionFormulas`.
inline constexpr EnumStringMap DateTimeFieldFormatConditionMap{{{0, L"DateTimeOrder"}, {1, L"DateTimeSeparator"}}};

/// The formula ids of `ITKVDateFieldFormatConditionFormulas`.
inline constexpr EnumStringMap DateFieldFormatConditionMap{{
    {0, L"YearFormat"}, {1, L"MonthFormat"}, {2, L"DayFormat"}, {3, L"SystemDefaultType"}, {4, L"DateOrder"},
    {5, L"DayOfWeekType"}, {6, L"DayOfWeekSeparator"}, {7, L"DayOfWeekPosition"}, {8, L"DateFirstSeparator"},
    {9, L"DateSecondSeparator"}, {10, L"EraType"}, {11, L"CalendarType"}, {12, L"DatePrefixSeparator"},
    {13, L"DateSuffixSeparator"},
}};

/// The formula ids of `ITKVTimeFieldFormatConditionFormulas`.
inline constexpr EnumStringMap TimeFieldFormatConditionMap{{
    {0, L"TimeBase"}, {1, L"AMPMFormat"}, {2, L"HourFormat"}, {3, L"MinuteFormat"}, {4, L"SecondFormat"},
    {5, L"PMString"}, {6, L"AMString"}, {7, L"MinuteSecondSeparator"}, {8, L"HourMinuteSeparator"},
}};

/// The formula ids of `ITKVNumericFieldFormatConditionFormulas`.
inline constexpr EnumStringMap NumericFieldFormatConditionMap{{
    {0, L"NDecimalPlaces"}, {1, L"RoundingFormat"}, {2, L"EnableUseLeadZero"}, {3, L"NegativeFormat"},
    {4, L"CurrencySymbolFormat"}, {5, L"EnableSuppressIfZero"}, {6, L"ThousandsSeparator"}, {7, L"ThousandSymbol"},
    {8, L"DecimalSymbol"}, {9, L"CurrencySymbol"}, {10, L"OneCurrencySymbolPerPage"}, {11, L"CurrencyPosition"},
    {12, L"DisplayReverseSign"}, {13, L"ZeroValueString"},
}};

/// Condition-formula ids of section formats.
inline constexpr EnumStringMap SectionFormatConditionMap{{
    {0, L"EnableSuppress"}, {1, L"EnablePrintAtBottomOfPage"}, {2, L"EnableNewPageAfter"}, {3, L"EnableNewPageBefore"},
    {4, L"EnableKeepTogether"}, {5, L"EnableSuppressIfBlank"}, {6, L"EnableResetPageNumberAfter"},
    {7, L"EnableUnderlaySection"}, {8, L"BackgroundColor"}, {9, L"EnableHideForDrillDown"}, {10, L"GroupNumberPerPage"},
    {11, L"RecordNumberPerPage"}, {12, L"EnableClampPageFooter"},
}};

/// Condition-formula ids of fonts.
inline constexpr EnumStringMap FontConditionMap{{
    {0, L"Color"}, {1, L"Name"}, {2, L"Style"}, {3, L"Size"}, {4, L"Strikeout"}, {5, L"Underline"},
}};

/// `KvOverriddenPropertyEnum`.
inline constexpr EnumStringMap OverriddenPropertyMap{{
    {0, L"LeftLineStyle"}, {1, L"RightLineStyle"}, {2, L"TopLineStyle"}, {3, L"BottomLineStyle"}, {4, L"HasDropShadow"},
    {5, L"BackgroundColor"}, {6, L"BorderColor"}, {7, L"EnableTightHorizontal"}, {8, L"Font"}, {9, L"Color"},
    {10, L"Visible"}, {11, L"Rotation"}, {12, L"StyleSheetName"}, {13, L"HorizontalAlignment"},
    {14, L"EnableUnderlaySection"},
}};

// clang-format on
}  // namespace lumora
