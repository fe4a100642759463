/*
 * Builds the benchmark's inputs, mostly as lists of records that are encoded into variants. The
 * field, text and cross-tab pages begin with the same design records and a page record; sections,
 * their objects and the end markers follow in nesting order. The group tree goes through a writer
 * of its own and uses none of these records. Texts and amounts derive from running numbers, so
 * each run works on the same data.
 */
#include "bench/Workloads.h"

#include <string>
#include <vector>

#include "idl/LumoraLib.h"
#include "tests/support/EpfWriter.h"
#include "tests/support/EtfWriter.h"

namespace lumora::bench {
namespace {

using namespace test::epf;
using test::RecordWriter;

// Records name each other by their place in this list.
enum Definition : WORD { kName, kAmount, kNote, kTable };

Records Design() {
    // The last four entries are the definitions in the order of the enumeration, from kName as 0
    // to kTable as 3. Change both together, or objects refer to the wrong definition.
    return {
        FontColor(),
        ObjectFormat(),
        kFieldFormat,
        Report(),
        FieldDefinition(L"{Customer.Name}", kvFieldValueTypeString),
        FieldDefinition(L"{Order.Amount}", kvFieldValueTypeNumber),
        TextDefinition(),
        GridDefinition(),
    };
}

Record NameField(const std::wstring& name, Box at, std::optional<Cell> cell = {}) {
    return Field({.definition = kName, .at = at},
                 {.strings = {name.c_str()}, .value = RecordWriter().String(name.c_str()), .font = 0, .cell = cell});
}

Record AmountField(int amount, Box at, std::optional<Cell> cell = {}) {
    // The amount goes in twice, as shown text and as value: 42 becomes "42.00" and the double 42.
    const std::wstring shown = std::to_wstring(amount) + L".00";
    std::vector<String> decorations(10, L"");
    decorations.front() = L"$";
    return Field({.definition = kAmount, .at = at}, {.strings = {shown.c_str()},
                                                     .value = RecordWriter().Double(amount),
                                                     .numericTexts = decorations,
                                                     .font = 0,
                                                     .cell = cell});
}

/// A line of text a hundred characters long.
std::wstring LineOfText(int number) {
    std::wstring line = L"Line " + std::to_wstring(number) + L" ";
    while (line.size() < 100) line += L"of a note that runs on ";
    line.resize(100);
    return line;
}

Records Note(int number, Box at) {
    Records note{Text({.definition = kNote, .at = at}).As(kTextWithParagraphs), Paragraph()};
    for (int line = 0; line < 3; ++line) {
        note.push_back(TextLine(240 * (line + 1)));
        note.push_back(Run(LineOfText(3 * number + line).c_str()));
    }
    note.push_back(kEndOfText);
    return note;
}

Record Page() {
    return test::epf::Page({.width = 11906, .height = 16838, .number = 1, .lastNumber = 1});
}

Variant Fields(int sections, int fieldsEach) {
    Records page = Design() + Records{Page()};
    for (int section = 0; section < sections; ++section) {
        page.push_back(Section({.at = {0, 300 * section, 11000, 300}}));
        for (int field = 0; field < fieldsEach; ++field) {
            // The number runs on across sections: with 10 fields in a section, field 3 of section
            // 2 is number 23. Odd places become amounts and even ones names, which is an equal
            // split when the count is even.
            const int number = section * fieldsEach + field;
            const Box at{100 * field, 0, 100, 300};
            page.push_back(field % 2 ? AmountField(number, at) : NameField(L"Customer " + std::to_wstring(number), at));
        }
        page.push_back(kEndOfSection);
    }
    return Encode(page).AsVariant();
}

Variant Texts(int sections, int textsEach) {
    Records page = Design() + Records{Page()};
    for (int section = 0; section < sections; ++section) {
        page.push_back(Section({.at = {0, 900 * section, 11000, 900}}));
        for (int text = 0; text < textsEach; ++text)
            page = std::move(page) + Note(section * textsEach + text, {100 * text, 0, 100, 900});
        page.push_back(kEndOfSection);
    }
    return Encode(page).AsVariant();
}

Variant CrossTab(WORD rows, WORD columns) {
    constexpr LONG kHeight = 200, kWidth = 1000;
    Records page = Design() + Records{Page(), Section({.at = {0, 0, 11000, 16000}})};
    // The grid comes first, then its row records, its column records and the cells, row by row.
    // The end markers close the grid before the section that holds it.
    page.push_back(Grid({.definition = kTable, .at = Box{0, 0, kWidth * columns, kHeight * rows}}));
    for (WORD row = 0; row < rows; ++row)
        page.push_back(GridRow({0, kHeight * row, kWidth * columns, kHeight}, 0xFFFFFF, row));
    for (WORD column = 0; column < columns; ++column) {
        page.push_back(GridColumn({kWidth * column, 0, kWidth, kHeight * rows}, 0xFFFFFF, column));
    }
    for (WORD row = 0; row < rows; ++row) {
        for (WORD column = 0; column < columns; ++column) {
            // With 100 columns, the cell in row 2, column 3 lies at left 3000, top 400 and shows
            // 203.00.
            const Box at{kWidth * column, kHeight * row, kWidth, kHeight};
            page.push_back(AmountField(row * columns + column, at, Cell{row, column}));
        }
    }
    page = std::move(page) + Records{kEndOfGrid, kEndOfSection};
    return Encode(page).AsVariant();
}

Variant Groups(DWORD groups, DWORD subgroupsEach) {
    test::EtfWriter tree;
    tree.Header(groups);
    for (DWORD group = 0; group < groups; ++group) {
        // A group is written with the number of its subgroups, and they follow it directly. The
        // loop bounds must therefore equal the counts given to the writer, here and in the header.
        tree.Group((L"Region " + std::to_wstring(group)).c_str(), {group}, subgroupsEach);
        for (DWORD subgroup = 0; subgroup < subgroupsEach; ++subgroup) {
            tree.Group((L"Customer " + std::to_wstring(subgroup)).c_str(), {group, subgroup});
        }
    }
    return tree.AsVariant();
}

}  // namespace

Workload ManyFields() {
    // The item count is written by hand and must match the first data set, 100 x 100. The smaller
    // one keeps the 100 sections and puts 10 fields in each, 1,000 in all.
    return {"10,000 fields", "field", 10000, Fields(100, 100), Fields(100, 10)};
}

Workload ManyTexts() {
    return {"2,000 text objects", "text object", 2000, Texts(20, 100), Texts(20, 10)};
}

Workload LargeCrossTab() {
    // The tenth has fewer columns but still all 100 rows.
    return {"100 x 100 cross-tab", "cell", 10000, CrossTab(100, 100), CrossTab(100, 10)};
}

Workload LargeGroupTree() {
    // Top groups count as items too: 100 x (1 + 999) is 100,000, and 100 x (1 + 99) is a tenth of
    // that.
    return {"100,000 groups", "group", 100000, Groups(100, 999), Groups(100, 99), true};
}

}  // namespace lumora::bench
