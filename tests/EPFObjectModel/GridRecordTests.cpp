/*
 * Checks how cross-tabs and OLAP grids are put together from a flat run of records. A grid record
 * opens a cross-tab; areas, lines and objects in cells then join it until its end record. A
 * section heading after the grid turns the two into one OLAP object that holds both. Positions in
 * the records are absolute and come out relative to the object that contains them, and the
 * position of a cross-tab inside an OLAP grid is worked out from its labels.
 */
#include <climits>

#include "tests/EPFObjectModel/PageFixtures.h"

namespace lumora::test::epf {
namespace {

// These are indexes into the definitions that GridSection passes to OpenSection, so the order must
// be the same in both places.
enum : WORD { kGridDesign, kFieldDesign, kTextDesign };

Records GridSection() {
    // The pen is number 0, the index that the grid lines below refer to; its style 3 and colour
    // 0x445566 show up in the line.
    return OpenSection({GridDefinition(), FieldDefinition(L"{Sum}", 6), TextDefinition()}) +
           Records{GridPen(3, 0x445566)};
}

Record TextInCell(LONG x, LONG y) {
    return Text({kTextDesign, Box{x, y, 1, 1}}, {.cell = Cell{}});
}

// Labels within row 0 give the top of the cross-tab and labels within column 0 its left edge. Of
// the two in row 0 the second counts, so the cross-tab starts at 1400, 2600. The 9s are
// coordinates that must not be used, and the label from 0, 0 to 1, 1 spans two rows and two
// columns and so gives neither edge.
Records OlapGrid() {
    return {
        Grid({.at = Box{1000, 2000, 5000, 3000}, .toolTip = L"Cube"}),
        GridLabel({9, 2500, 1, 1}, 0, {0, 1}, {0, 2}),
        GridLabel({9, 2600, 1, 1}, 0, {0, 1}, {0, 2}),
        GridLabel({1400, 9, 1, 1}, 0, {1, 0}, {2, 0}),
        GridLabel({1500, 2700, 1, 1}, 0, {0, 0}, {1, 1}),
        GridLine({1400, 2600, 1500, 2700}, 0),
        TextInCell(1500, 2700),
        kEndOfGrid,
        SectionHead({.at = Box{1010, 2020, 5000, 600}}),
        TextInCell(1110, 2220),
        kEndOfSectionHead,
    };
}

void CheckOlapGrid(const ComPtr<IDispatch>& olap) {
    CheckBounds(olap, {1000, 2000, 5000, 3000});
    // 1400 - 1000 = 400 and 2600 - 2000 = 600. The right and bottom edges stay put, so the size
    // shrinks by the same amounts: 5000 - 400 = 4600 and 3000 - 600 = 2400.
    CheckBounds(At(olap, L"GridObjectInstance"), {400, 600, 4600, 2400});
    // Relative to the cross-tab and not to the OLAP grid: 1500 - 1400 = 100 and 2700 - 2600 = 100.
    CheckBounds(At(olap, L"GridObjectInstance.GridAreas.3"), {100, 100, 1, 1});
    CheckBounds(At(olap, L"GridObjectInstance.InGridReportObjectInstances.0"), {100, 100, 1, 1});
    // The heading is relative to the OLAP grid, 1010 - 1000 = 10, and its text to the heading,
    // 1110 - 1010 = 100.
    CheckBounds(At(olap, L"SectionHeadingInstance"), {10, 20, 5000, 600});
    CheckBounds(At(olap, L"SectionHeadingInstance.InSectHeadObjectInstances.0"), {100, 200, 1, 1});
    CheckValues(
        olap,
        {{L"Kind", 16}, {L"GridObjectInstance.ToolTipText", L"Cube"}, {L"GridObjectInstance.GridLines.0.EndY", 100}});
}

TEST_CASE("a cross-tab has its areas and lines, in order and relative to itself") {
    // The columns, rows and labels share one list of areas in the order of their records, while
    // the lines have a list of their own. The shortened row loses its grand total flag, which then
    // reads as false. Of the label's flags just 0x04 means text: 0xFB has every other bit and
    // still gives none.
    const auto grid =
        ReadObject(GridSection() + Records{Grid({.at = Box{100, 200, 900, 900}}),
                                           GridColumn({110, 220, 3, 4}, 5, 6, true), GridRow({}, 0, 7, true),
                                           GridLabel({}, 0, {1, 2}, {3, 4}, 0x04), GridRow({}, 0, 0, true).Shortest(),
                                           GridLabel({}, 0, {}, {}, 0xFB), GridLine({101, 202, 103, 204}, 0)});
    CheckBounds(grid, {100, 200, 900, 900});
    CheckBounds(At(grid, L"GridAreas.0"), {10, 20, 3, 4});
    CheckValues(At(grid, L"GridAreas"), {{L"0.BackgroundColor", 5},
                                         {L"0.ColumnNumber", 6},
                                         {L"0.IsGrandTotalColumn", true},
                                         {L"1.RowNumber", 7},
                                         {L"1.IsGrandTotalRow", true},
                                         {L"2.StartRowNumber", 1},
                                         {L"2.StartColumnNumber", 2},
                                         {L"2.EndRowNumber", 3},
                                         {L"2.EndColumnNumber", 4},
                                         {L"2.HasText", true},
                                         {L"3.IsGrandTotalRow", false},
                                         {L"4.HasText", false}});
    CheckValues(
        At(grid, L"GridLines.0"),
        {{L"StartX", 1}, {L"StartY", 2}, {L"EndX", 3}, {L"EndY", 4}, {L"LineStyle", 3}, {L"LineColor", 0x445566}});
}

TEST_CASE("the objects in a grid know their cells") {
    // One field design serves a plain field, a numeric field and a text. The cells are numbered 1,
    // 2 up to 7, 8, so object i must report row 2i + 1 and column 2i + 2.
    const Object field{.definition = kFieldDesign, .at = Box{110, 220, 3, 4}, .toolTip = L"Tip"};
    const RecordWriter value = RecordWriter().Double(1);
    const auto cells =
        At(ReadObject(GridSection() +
                      Records{Grid({.at = Box{100, 200, 900, 900}}), Field(field, {.value = value, .cell = Cell{1, 2}}),
                              Field(field, {.numericTexts = std::vector<String>(10, L"$"), .cell = Cell{3, 4}}),
                              Text(field, {.verticalOffset = 9, .value = value, .cell = Cell{5, 6}}),
                              Text({kTextDesign}, {.cell = Cell{7, 8}}).As(kTextInGridWithParagraphs), Paragraph()}),
           L"InGridReportObjectInstances");
    for (int i = 0; i < 4; ++i) {
        CheckValues(At(cells, std::to_wstring(i)), {{L"RowNumber", 2 * i + 1}, {L"ColumnNumber", 2 * i + 2}});
    }
    CheckBounds(At(cells, L"0"), {10, 20, 3, 4});
    // The kind follows from the record and its content: the decorations make the second field
    // numeric, and the text that uses a field's definition becomes kind 8 and has a field name.
    // The closing paragraph goes to the text before it.
    CheckValues(cells, {{L"0.Kind", 2},
                        {L"0.RawData", 1},
                        {L"0.ToolTipText", L"Tip"},
                        {L"1.Kind", 4},
                        {L"1.Prefix", L"$"},
                        {L"2.Kind", 8},
                        {L"2.FieldName", L"{Sum}"},
                        {L"2.VerticalStartOffset", 9},
                        {L"3.Kind", 6},
                        {L"3.Paragraphs.Count", 1}});
}

TEST_CASE("the cross-tab in an OLAP grid begins at its labels, however often the page is built") {
    // Both subreports show the same page, so its records are used twice. If building shifted the
    // stored positions instead of copies, the second result would be off.
    const auto subreports = ObjectsOf(
        ReadPage(GridSection() + Records{Subreport({}, 0), Subreport({}, 0), Page(), Section()} + OlapGrid()));
    CheckOlapGrid(At(subreports, L"0.SubreportPageObject.SectionInstances.0.ReportObjectInstances.0"));
    CheckOlapGrid(At(subreports, L"1.SubreportPageObject.SectionInstances.0.ReportObjectInstances.0"));

    // Without labels the cross-tab fills the OLAP grid: it starts at 0, 0 and keeps the full size.
    const auto withoutLabels = ReadObject(GridSection() + Records{Grid({.at = Box{1, 2, 3, 4}}), SectionHead()});
    CheckBounds(At(withoutLabels, L"GridObjectInstance"), {0, 0, 3, 4});
}

TEST_CASE("coordinates in a grid wrap around") {
    // The label lies in row 0 and column 0, so it gives both edges. LONG_MAX - LONG_MIN wraps to
    // -1 and LONG_MIN - LONG_MAX to 1; the width LONG_MAX + 1 then wraps to LONG_MIN, and the
    // height LONG_MIN - 1 to LONG_MAX.
    const auto olap =
        ReadObject(GridSection() + Records{Grid({.at = Box{LONG_MIN, LONG_MAX, LONG_MAX, LONG_MIN}}),
                                           GridLabel({LONG_MAX, LONG_MIN, 0, 0}, 0, {}, {}), SectionHead()});
    CheckBounds(At(olap, L"GridObjectInstance"), {-1, 1, LONG_MIN, LONG_MAX});
}

TEST_CASE("an object in a cell goes to the open grid, else to the open heading, else nowhere") {
    // The x of each text tells where it went. Text 2 goes to the grid although the heading is open
    // too, and text 3 to the heading once the grid has ended. Texts 1 and 4 find neither open. The
    // last heading follows a graphic instead of a grid, so it makes no object and text 5 is
    // dropped with it.
    const auto objects = ObjectsOf(ReadPage(
        GridSection() + Records{TextInCell(1, 0), Grid(), SectionHead(), TextInCell(2, 0), kEndOfGrid, TextInCell(3, 0),
                                kEndOfSectionHead, TextInCell(4, 0), Graphic(), SectionHead(), TextInCell(5, 0)}));
    CheckValues(objects, {{L"Count", 2}});
    CheckValues(At(objects, L"0.GridObjectInstance.InGridReportObjectInstances"), {{L"Count", 1}, {L"0.OffsetX", 2}});
    CheckValues(At(objects, L"0.SectionHeadingInstance.InSectHeadObjectInstances"), {{L"Count", 1}, {L"0.OffsetX", 3}});
}

TEST_CASE("a second heading replaces the first, while a text in that goes on taking paragraphs") {
    // The text belongs to the first heading, which the second one displaces while that text is
    // still open. The line, run and paragraph after it must be taken without failing, and nothing
    // of them may appear in the second heading.
    const auto olap =
        ReadObject(GridSection() + Records{Grid(), kEndOfGrid, SectionHead({.toolTip = L"first"}),
                                           TextInCell(0, 0).As(kTextInGridWithParagraphs), Paragraph(),
                                           SectionHead({.toolTip = L"second"}), TextLine(), Run(L"late"), Paragraph()});
    CheckValues(At(olap, L"SectionHeadingInstance"),
                {{L"ToolTipText", L"second"}, {L"InSectHeadObjectInstances.Count", 0}});
}

}  // namespace
}  // namespace lumora::test::epf
