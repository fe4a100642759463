#pragma once

// The names of the enumerations that format booleans, numbers, dates and times.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

/// `ITKVBooleanFieldFormat::OutputFormat`.
inline constexpr EnumStringMap BooleanOutputFormatMap{{
    {0, L"TrueOrFalse"}, {1, L"TOrF"}, {2, L"YesOrNo"}, {3, L"YOrN"}, {4, L"OneOrZero"},
}};

/// `ITKVDateFieldFormat::YearFormat`.
inline constexpr EnumStringMap YearFormatMap{{{0, L"ShortYear"}, {1, L"LongYear"}, {2, L"NoYear"}}};

/// `ITKVDateFieldFormat::MonthFormat`.
inline constexpr EnumStringMap MonthFormatMap{{
    {0, L"NumericMonth"}, {1, L"LeadingZeroNumericMonth"}, {2, L"ShortMonth"}, {3, L"LongMonth"}, {4, L"NoMonth"},
}};

/// `ITKVDateFieldFormat::DayFormat`.
inline constexpr EnumStringMap DayFormatMap{{{0, L"NumericDay"}, {1, L"LeadingZeroNumericDay"}, {2, L"NoDay"}}};

/// `ITKVDateTimeFieldFormat::DateTimeOrder`.
inline constexpr EnumStringMap DateTimeOrderMap{{
    {0, L"DateThenTime"}, {1, L"TimeThenDate"}, {2, L"DateOnly"}, {3, L"TimeOnly"},
}};

/// `ITKVTimeFieldFormat::TimeBase`.
inline constexpr EnumStringMap TimeBaseMap{{{0, L"12Hour"}, {1, L"24Hour"}}};

/// `ITKVTimeFieldFormat::AMPMFormat`.
inline constexpr EnumStringMap AMPMFormatMap{{{0, L"Before"}, {1, L"After"}}};

/// `ITKVTimeFieldFormat::HourFormat`.
inline constexpr EnumStringMap HourFormatMap{{{0, L"NumericHour"}, {1, L"NoLeadingZeroNumericHour"}, {2, L"NoHour"}}};

/// `ITKVTimeFieldFormat::MinuteFormat`.
inline constexpr EnumStringMap MinuteFormatMap{{
    {0, L"NumericMinute"}, {1, L"NoLeadingZeroNumericMinute"}, {2, L"NoMinute"},
}};

/// `ITKVTimeFieldFormat::SecondFormat`.
inline constexpr EnumStringMap SecondFormatMap{{
    {0, L"NumericSecond"}, {1, L"NoLeadingZeroNumericSecond"}, {2, L"NoSecond"},
}};

/// `ITKVNumericFieldFormat::CurrencySymbolFormat`.
inline constexpr EnumStringMap CurrencySymbolFormatMap{{{0, L"NoSymbol"}, {1, L"FixedSymbol"}, {2, L"FloatingSymbol"}}};

/// `ITKVNumericFieldFormat::RoundingFormat`.
inline constexpr EnumStringMap RoundingFormatMap{{
    {1, L"TenBillionth"}, {2, L"Billionth"}, {3, L"HundredMillionth"}, {4, L"TenMillionth"}, {5, L"Millionth"},
    {6, L"HundredThousandth"}, {7, L"TenThousandth"}, {8, L"Thousandth"}, {9, L"Hundredth"}, {10, L"Tenth"},
    {11, L"Unit"}, {12, L"Ten"}, {13, L"Hundred"}, {14, L"Thousand"}, {15, L"TenThousand"}, {16, L"HundredThousand"},
    {17, L"Million"},
}};

/// `ITKVNumericFieldFormat::NegativeFormat`.
inline constexpr EnumStringMap NegativeFormatMap{{
    {0, L"NotNegative"}, {1, L"LeadingMinus"}, {2, L"TrailingMinus"}, {3, L"Bracketed"},
}};

/// `ITKVDateFieldFormat::SystemDefaultType`.
inline constexpr EnumStringMap SystemDefaultTypeMap{{{0, L"LongDate"}, {1, L"ShortDate"}, {2, L"NotUsingDefaults"}}};

/// `ITKVDateFieldFormat::DateOrder`.
inline constexpr EnumStringMap DateOrderMap{{{0, L"YearMonthDay"}, {1, L"DayMonthYear"}, {2, L"MonthDayYear"}}};

/// `ITKVDateFieldFormat::DayOfWeekType`.
inline constexpr EnumStringMap DayOfWeekTypeMap{{{0, L"ShortType"}, {1, L"LongType"}, {2, L"NoType"}}};

/// `ITKVDateFieldFormat::DayOfWeekPosition`.
inline constexpr EnumStringMap DayOfWeekPositionMap{{{0, L"LeadingPosition"}, {1, L"TrailingPosition"}}};

/// `ITKVDateFieldFormat::EraType`.
inline constexpr EnumStringMap EraTypeMap{{{0, L"ShortEra"}, {1, L"LongEra"}, {2, L"NoEra"}}};

/// `ITKVDateFieldFormat::CalendarType`.
inline constexpr EnumStringMap CalendarTypeMap{{
    {1, L"GregorianCalendar"}, {2, L"GregorianUSCalendar"}, {3, L"JapaneseCalendar"}, {4, L"TaiwaneseCalendar"},
    {5, L"KoreanCalendar"}, {6, L"HijriCalendar"}, {7, L"ThaiCalendar"}, {8, L"HebrewCalendar"},
    {9, L"GregorianMEFrenchCalendar"}, {10, L"GregorianArabicCalendar"}, {11, L"GregorianXlitEnglishCalendar"},
    {12, L"GregorianXlitFrenchCalendar"},
}};

/// `ITKVNumericFieldFormat::CurrencyPosition`.
inline constexpr EnumStringMap CurrencyPositionMap{{
    {0, L"LeadingCurrencyInsideNegative"}, {1, L"LeadingCurrencyOutsideNegative"},
    {2, L"TrailingCurrencyInsideNegative"}, {3, L"TrailingCurrencyOutsideNegative"},
}};

// clang-format on
}  // namespace lumora
