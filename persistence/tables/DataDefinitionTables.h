#pragma once

// The names of the enumerations of data sources, fields, parameters, formulas and groups.

#include "persistence/EnumStringMap.h"

namespace lumora {
// clang-format off

/// Group-on-change conditions of date and time values.
inline constexpr EnumStringMap DateGroupConditionMap{{
    {0, L"Daily"}, {1, L"Weekly"}, {2, L"Biweekly"}, {3, L"Semimonthly"}, {4, L"Monthly"}, {5, L"Quarterly"},
    {6, L"Semiannually"}, {7, L"Annually"}, {8, L"by Second"}, {9, L"by Minute"}, {10, L"by Hour"}, {11, L"by AmPm"},
}};

/// Group-on-change conditions of boolean values.
inline constexpr EnumStringMap BooleanGroupConditionMap{{
    {1, L"ToYes"}, {2, L"ToNo"}, {3, L"EveryYes"}, {4, L"EveryNo"}, {5, L"NextIsYes"}, {6, L"NextIsNo"},
}};

/// Selection operators of record and group selection.
inline constexpr EnumStringMap SelectionOperatorMap{{
    {0, L"AnyValue"}, {1, L"Equal"}, {2, L"NotEqual"}, {3, L"LessThan"}, {4, L"GreaterThan"}, {5, L"NotGreaterThan"},
    {6, L"NotLessThan"}, {7, L"InRange"}, {8, L"NotInRange"}, {9, L"OneOf"}, {10, L"NotOneOf"}, {11, L"OneOfNRanges"},
    {12, L"NotOneOfNRanges"}, {13, L"InPeriod"}, {14, L"NotInPeriod"}, {15, L"IsTrue"}, {16, L"IsFalse"}, {17, L"Like"},
    {18, L"NotLike"}, {19, L"LikeOneOf"}, {20, L"NotLikeOneOf"}, {21, L"StartWith"}, {22, L"NotStartWith"},
    {23, L"StartWithOneOf"}, {24, L"NotStartWithOneOf"}, {25, L"Formula"}, {26, L"IsNull"}, {27, L"IsNotNull"},
}};

/// Formula syntaxes.
inline constexpr EnumStringMap FormulaSyntaxMap{{{-1, L"SQL"}, {1, L"Korvel"}, {2, L"Basic"}}};

/// Kinds of parameter field.
inline constexpr EnumStringMap ParameterKindMap{{
    {0, L"ReportParameter"}, {1, L"StoredProcedureParameter"}, {2, L"QueryParameter"}, {3, L"ConnectionParameter"},
    {4, L"MetaDataParameter"},
}};

/// Sort methods of parameter value lists.
inline constexpr EnumStringMap ParameterSortMethodMap{{
    {0, L"NoSort"}, {1, L"AlphabeticalAscending"}, {2, L"AlphabeticalDescending"}, {3, L"NumericalAscending"},
    {4, L"NumericalDescending"}, {5, L"DateTimeAscending"}, {6, L"DateTimeDescending"},
}};

/// What a parameter value list is sorted on.
inline constexpr EnumStringMap ParameterSortBasedOnMap{{{0, L"BasedOnValue"}, {1, L"BasedOnDescription"}}};

/// Summary operations.
inline constexpr EnumStringMap SummaryOperationMap{{
    {0, L"Sum"}, {1, L"Average"}, {2, L"Variance"}, {3, L"StandardDeviation"}, {4, L"Maximum"}, {5, L"Minimum"},
    {6, L"Count"}, {7, L"PopVariance"}, {8, L"PopStandardDeviation"}, {9, L"DistinctCount"}, {10, L"Correlation"},
    {11, L"Covariance"}, {12, L"WeightedAvg"}, {13, L"Median"}, {14, L"Percentile"}, {15, L"NthLargest"},
    {16, L"NthSmallest"}, {17, L"Mode"}, {18, L"NthMostFrequent"}, {19, L"Percentage"},
}};

/// Evaluate and reset conditions of running totals.
inline constexpr EnumStringMap RunningTotalConditionMap{{
    {0, L"NoCondition"}, {1, L"OnChangeOfField"}, {2, L"OnChangeOfGroup"}, {3, L"OnFormula"},
}};

/// Sort orders of groups and records.
inline constexpr EnumStringMap SortOrderMap{{
    {0, L"AscendingOrder"}, {1, L"DescendingOrder"}, {4, L"TopNOrder"}, {5, L"BottomNOrder"}, {6, L"TopNPercentage"},
    {7, L"BottomNPercentage"},
}};

/// Kinds of special field.
inline constexpr EnumStringMap SpecialFieldKindMap{{
    {0, L"RecordKey"}, {1, L"RecordGroupPath"}, {2, L"PrintDate"}, {3, L"PrintTime"}, {4, L"ModificationDate"},
    {5, L"ModificationTime"}, {6, L"DataDate"}, {7, L"DataTime"}, {8, L"RecordNumber"}, {9, L"PageNumber"},
    {10, L"GroupNumber"}, {11, L"TotalPageCount"}, {12, L"ReportTitle"}, {13, L"ReportComments"},
    {14, L"RecordSelection"}, {15, L"GroupSelection"}, {16, L"FileName"}, {17, L"FileAuthor"},
    {18, L"FileCreationDate"}, {19, L"PageNofM"}, {20, L"ReportPath"}, {21, L"RecordGroupNamePath"},
}};

/// Handling of repeated values.
inline constexpr EnumStringMap ValueMergeModeMap{{{0, L"MergeValues"}, {1, L"DiscardValues"}, {2, L"SeperateValues"}}};

/// Join types of table links.
inline constexpr EnumStringMap JoinTypeMap{{
    {0, L"EqualJoin"}, {1, L"LeftOuterJoin"}, {2, L"RightOuterJoin"}, {3, L"OuterJoin"}, {4, L"GreaterThanJoin"},
    {5, L"LessThanJoin"}, {6, L"GreaterOrEqualJoin"}, {7, L"LessOrEqualJoin"}, {8, L"NotEqualJoin"}, {9, L"Advance"},
}};

/// Discrete or range kinds of parameter values.
inline constexpr EnumStringMap DiscreteOrRangeKindMap{{{0, L"Range"}, {1, L"Discrete"}, {2, L"DiscreteAndRange"}}};

/// Bound types of value ranges.
inline constexpr EnumStringMap RangeBoundTypeMap{{{0, L"Unbounded"}, {1, L"Exclusive"}, {2, L"Inclusive"}}};

/// Kinds of repository object, a flag set.
inline constexpr EnumStringMap RepositoryObjectKindMap{{
    {1, L"Server"}, {2, L"Folder"}, {4, L"Report"}, {8, L"Connection"}, {16, L"Service"}, {19, L"AllFolders"},
    {32, L"Cube"}, {64, L"CubeView"}, {128, L"CubeDef"}, {32768, L"NewConnection"}, {2147483647, L"All"},
}, {0, L"Unknown"}};

/// Dependency flags of formulas.
inline constexpr EnumStringMap FormulaDependencyMap{{
    {1, L"HasSideEffects"}, {2, L"DependsOnRecurringField"}, {4, L"DependsOnSummaryField"},
    {8, L"DependsOnRunningTotalField"}, {16, L"DependsOnPrintOrderField"}, {32, L"DependentOnDateTime"},
    {64, L"DependentOnStringComparison"}, {128, L"DependentOnDefaultAttribute"}, {256, L"DependentOnCurrentFieldValue"},
}};

/// Flags of tree nodes.
inline constexpr EnumStringMap TreeNodeFlagMap{{{1, L"IsLeafNode"}}};

/// Kinds of data source.
inline constexpr EnumStringMap DataSourceKindMap{{
    {0, L"Unknown"}, {1, L"SQL"}, {2, L"Query"}, {3, L"MetaData"}, {4, L"DBFile"}, {5, L"KVQE"}, {6, L"OLAP"},
    {7, L"Vantorb"},
}};

/// A formula flag.
inline constexpr EnumStringMap EmptyBracketFlagMap{{{1, L"EmptyBracket"}}};

/// Kinds of field definition.
inline constexpr EnumStringMap FieldKindMap{{
    {1, L"DatabaseField"}, {2, L"FormulaField"}, {3, L"ParameterField"}, {4, L"SpecialField"}, {5, L"SummaryField"},
    {6, L"GroupNameField"},
}};

/// Forms of a field name.
inline constexpr EnumStringMap FieldNameFormMap{{
    {0, L"Name"}, {1, L"ShortName"}, {2, L"LongName"}, {3, L"Description"}, {4, L"FormulaForm"}, {5, L"HeadingText"},
}};

/// Access modes.
inline constexpr EnumStringMap AccessModeMap{{{0, L"ReadOnly"}, {1, L"ReadWrite"}}};

/// Kinds of table link, a flag set.
inline constexpr EnumStringMap TableLinkKindMap{{
    {0, L"Unknown"}, {1, L"Inner"}, {2, L"LeftOuter"}, {4, L"RightOuter"}, {8, L"FullOuter"}, {16, L"Union"},
    {32, L"Cross"}, {64, L"Parallel"}, {128, L"Series"}, {256, L"Product"}, {512, L"TableRelation"},
}};

/// Enforcement of table links, a flag set.
inline constexpr EnumStringMap LinkEnforcementMap{{{1, L"NotEnforced"}, {2, L"From"}, {4, L"To"}, {8, L"Both"}}};

/// Operators of expressions, a flag set.
inline constexpr EnumStringMap ExpressionOperatorMap{{
    {1, L"And"}, {2, L"Or"}, {4, L"Equal"}, {8, L"NotEqual"}, {16, L"LessThan"}, {32, L"LessThanOrEqual"},
    {64, L"GreaterThan"}, {128, L"GreaterThanOrEqual"}, {256, L"Plus"}, {512, L"Minus"}, {1024, L"Multiply"},
    {2048, L"Divide"}, {4096, L"Unknown"},
}};

/// State flags of parameter fields.
inline constexpr EnumStringMap ParameterStateMap{{
    {1, L"InUse"}, {2, L"NotInUse"}, {4, L"CurrentValuesProvidedByServer"}, {8, L"ShownOnPanel"},
    {16, L"EditableOnPanel"}, {32, L"DataFetching"}, {64, L"IsLinked"},
}, {0, L"Unknown"}};

/// Display of values with descriptions.
inline constexpr EnumStringMap ValueDescriptionDisplayMap{{{0, L"DescriptionOnly"}, {1, L"DescriptionAndValue"}}};

/// Null treatments.
inline constexpr EnumStringMap FormulaNullTreatmentMap{{{0, L"Exception"}, {1, L"Default"}}};

inline constexpr EnumStringMap CountOptionMap{{{0, L"Count"}}};

inline constexpr EnumStringMap SortDirectionOptionMap{{{0, L"SortDirection"}}};

/// Kinds of field definition with running totals.
inline constexpr EnumStringMap FieldDefinitionKindMap{{
    {1, L"DatabaseField"}, {2, L"FormulaField"}, {3, L"ParameterField"}, {4, L"SpecialField"}, {5, L"SummaryField"},
    {6, L"GroupNameField"}, {7, L"RunningTotalField"},
}};

// clang-format on
}  // namespace lumora
