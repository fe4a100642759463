#include "persistence/EnumTables.h"
#include "persistence/tables/ChartTables.h"
#include "persistence/tables/ConditionTables.h"
#include "persistence/tables/DataDefinitionTables.h"
#include "persistence/tables/FieldFormatTables.h"
#include "persistence/tables/ReportDefinitionTables.h"
#include "tests/support/Checks.h"

namespace lumora::test {

TEST_CASE("enumeration values and their names map both ways") {
    const struct {
        const EnumStringMap& table;
        LONG value;
        const wchar_t* name;
    } cases[] = {
        {ObjectInstanceKindMap, 14, L"PlaceHolderObjectInstance"},
        {GridLineMap, -1, L"GridLineTypeUndefined"},
        {FieldValueTypeMap, 255, L"unknown"},
        {DateGroupConditionMap, 11, L"by AmPm"},
        {RepositoryObjectKindMap, MAXLONG, L"All"},
        {PieSizeMap, 48, L"Small"},
        {TimeBaseMap, 1, L"24Hour"},
        {OverriddenPropertyMap, 14, L"EnableUnderlaySection"},
        {PaperSizeMap, 256, L"User"},
    };
    for (const auto& [table, value, name] : cases) {
        CHECK(table.NameFromValue(value).View() == name);
        CHECK(table.ValueFromName(name, 77) == value);
    }
}

TEST_CASE("what a table lacks gives its default, or else null and the fallback") {
    CHECK_FALSE(AreaKindMap.NameFromValue(6));
    CHECK(LineStyleMap.ValueFromName(L"dashed", 7) == 7);
    CHECK(LineStyleMap.ValueFromName(nullptr, 7) == 7);
    CHECK(ReportStyleMap.NameFromValue(42).View() == L"None");
    CHECK(ChartTypeMap.ValueFromName(L"Pies", 7) == 100);
}

TEST_CASE("a flag set is named by the entries that it contains") {
    CHECK(TableLinkKindMap.NamesFromFlags(3).View() == L"Unknown, Inner, LeftOuter");
    CHECK(TableLinkKindMap.NamesFromFlags(0).View() == L"Unknown");
    CHECK(RepositoryObjectKindMap.NamesFromFlags(19).View() == L"Server, Folder, Service");
    CHECK(RepositoryObjectKindMap.NamesFromFlags(0).View() == L"Unknown");
    CHECK_FALSE(FormulaDependencyMap.NamesFromFlags(1024));
}

TEST_CASE("a list of names gives the flags of those that the table knows") {
    CHECK(FormulaDependencyMap.FlagsFromNames(L" HasSideEffects ,Nothing,, DependsOnSummaryField") == 5);
    CHECK(FormulaDependencyMap.FlagsFromNames(nullptr) == 0);
    CHECK(ChartTypeMap.FlagsFromNames(L"Nothing") == 100);
    CHECK(ChartTypeMap.FlagsFromNames(L"Bar") == 0);
}

}  // namespace lumora::test
