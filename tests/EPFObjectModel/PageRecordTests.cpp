/*
 * Feeds the reader the records that describe a page as a whole (size, printer, options, view
 * context, sections, groups, lines and boxes) and checks the properties that come out. Which of
 * several records of one kind counts differs: the first page record wins, but the last printer,
 * report options and view context do. Sections, lines and boxes find their names, options and
 * styles by number, and a number that leads nowhere gives null. Most inputs use a different value
 * in each field so that swapped fields are noticed.
 */
#include "tests/EPFObjectModel/PageFixtures.h"

namespace lumora::test::epf {
namespace {

ComPtr<ITKVSectionInstance> ReadSection(const Records& records) {
    // The page is a temporary, so the section is the one thing left of it when the caller looks at
    // it.
    return ItemAt(GET(ReadPage(records), SectionInstances), 0);
}

struct PrinterInfo {
    // Calls the typed method directly, since it fills seven out parameters at once; a failing call
    // raises before any field is used.
    explicit PrinterInfo(const PagePtr& page) {
        CheckHResult(
            page->getPrinterInfo(&driver, &orientation, &size, &width, &length, &defaultPrinter, &defaultSettings));
    }

    // This pointer is neither copied nor freed here, so the page has to be kept for as long as the
    // text is read.
    LPCWSTR driver;
    KvPaperOrientationEnum orientation;
    KvPaperSizeEnum size;
    ULONG width, length;
    VARIANT_BOOL defaultPrinter, defaultSettings;
};

TEST_CASE("the first page record gives the page its size, margins, numbers and flags") {
    // The second page record does not change the page: the width stays 1 and not 9. The section
    // behind it is not counted either, which leaves the page with none.
    CheckValues(ReadPage({Page({1, 2, 3, 4, 5, 6, 7, 8}), PlaceHolder({}, L"free"), Page({.width = 9}), Section()}),
                {{L"PageWidth", 1},
                 {L"PageHeight", 2},
                 {L"TopMargin", 3},
                 {L"BottomMargin", 4},
                 {L"LeftMargin", 5},
                 {L"RightMargin", 6},
                 {L"PageNumber", 7},
                 {L"LastPageNumber", 8},
                 {L"SectionInstances.Count", 0}});
    // A blank page record still opens a page, with a width of 0, and the section behind it is
    // taken in.
    CheckValues(ReadPage({kBlankPage, Section()}),
                {{L"PageWidth", 0}, {L"IsPageComplete", false}, {L"SectionInstances.Count", 1}});
    // Each flag is tried alone. Both 0x04 and 0x08 make the page complete, and the upper four bits
    // set none of the three properties.
    for (const BYTE flags : {0x01, 0x02, 0x04, 0x08, 0xF0}) {
        CheckValues(ReadPage({Page({.flags = flags})}), {{L"IsLastPage", flags == 0x01},
                                                         {L"IsLastPageKnown", flags == 0x02},
                                                         {L"IsPageComplete", flags == 0x04 || flags == 0x08}});
    }
}

TEST_CASE("a page takes the last printer and options, and keeps its defaults without them") {
    const PagePtr plain = ReadPage({Page()});
    // Without a printer record the driver is null, not an empty string.
    CHECK(PrinterInfo(plain).driver == nullptr);
    CHECK(GET(plain, IsShowGroupTree));
    // The order true, false tells the last record from the first, and false also differs from the
    // default, which is true.
    CheckValues(ReadPage({ReportOptions(true), ReportOptions(false), Page()}), {{L"IsShowGroupTree", false}});
    CheckValues(ReadPage({ReportOptions(true), Page()}), {{L"IsShowGroupTree", true}});

    // One printer stands before the page and one behind it, and the later one wins, so printer
    // records count wherever they are. The length of 2970 is written before the width of 2100,
    // whereas `getPrinterInfo` gives the width first.
    const PagePtr page = ReadPage({Printer({L"first"}), Page(), Printer({L"second", 2, 9, 2970, 2100, 0x02})});
    const PrinterInfo printer(page);
    CHECK_EQ(ViewOf(printer.driver), L"second");
    CHECK_EQ(printer.orientation, kvPaperOrientationLandscape);
    CHECK_EQ(printer.size, kvPaperSizeA4);
    CHECK_EQ(printer.length, 2970);
    CHECK_EQ(printer.width, 2100);
    CHECK_EQ(printer.defaultPrinter, VARIANT_FALSE);
    CHECK_EQ(printer.defaultSettings, VARIANT_TRUE);
    // The flags are separate: 0x02 above stands for default settings alone, and 0x01 here for the
    // default printer.
    CHECK_EQ(PrinterInfo(ReadPage({Printer({.flags = 0x01}), Page()})).defaultPrinter, VARIANT_TRUE);
}

TEST_CASE("a page has the last view context and debug information, if any") {
    // The extras are on a second interface of the page, reached by a query. The page itself is
    // gone once the lambda's result is used up.
    const auto extrasOf = [](const Records& records) { return Query<IDebugAndViewContext>(ReadPage(records)); };
    CHECK_FALSE(GET(extrasOf({Page(), Debug(1, 2, L"", 3)}), ViewContext));
    CHECK_FALSE(GET(extrasOf({Page(), View()}), DebugInformation));

    // The first view is there to be replaced; the values below come from the second.
    const auto view =
        GET(extrasOf({Page(), View(), View({L"1-2", L"Oslo", 2, L"Sales", 3, L"1", L"Norway", 4, 5})}), ViewContext);
    CheckValues(view, {{L"GroupPath", L"1-2"},
                       {L"GroupName", L"Oslo"},
                       {L"DrillDownLevel", 2},
                       {L"ReportName", L"Sales"},
                       {L"ContainingPageNumber", 3},
                       {L"ContainingGroupPath", L"1"},
                       {L"ContainingGroupName", L"Norway"},
                       {L"XOffset", 4},
                       {L"YOffset", 5}});
    const auto debug = GET(extrasOf({Page(), Debug(1, 2, L"noon", 3)}), DebugInformation);
    CheckValues(debug, {{L"PrintJobID", 1}, {L"ProcessID", 2}, {L"DataDateTimeStamp", L"noon"}, {L"DebugRecordID", 3}});
}

TEST_CASE("a section has its place, name and options") {
    // Names, style sheets and options are each counted from 0 in their own list, so "B" is name 1
    // and the options with 0x400 are number 1. Those options in turn name style sheet 0, "Wide".
    const Records report{
        Report(), SectionName(L"A"), SectionName(L"B"), StyleSheet(L"Wide"), SectionOptions(), SectionOptions(0, 0x400),
        Page()};
    const auto section =
        ReadSection(report + Records{Section({.at = {1, 2, 3, 4}, .color = 5, .name = 1, .options = 1})});
    CheckValues(section, {{L"OffsetInPageX", 1},
                          {L"OffsetInPageY", 2},
                          {L"Width", 3},
                          {L"Height", 4},
                          {L"BackgroundColor", 5},
                          {L"SectionName", L"B"},
                          {L"StyleSheetName", L"Wide"},
                          {L"OverriddenInfo", 0x400},
                          {L"GroupTreeNodeID", nullptr}});
    // Name 2 is past the end of the two names and gives null, not a failure. Options 0 name no
    // style sheet.
    CheckValues(ReadSection(report + Records{Section({.name = 2, .options = 0})}),
                {{L"SectionName", nullptr}, {L"StyleSheetName", nullptr}});
}

TEST_CASE("a section's kind is one bit, beside that for an underlay") {
    // The top bit, 0x80, stands for the underlay and is taken away before the kind is looked up:
    // 0x82 is kind 5 and 0xC0 is kind 4, both with an underlay. Two kind bits at once, as in 0x03,
    // give 0.
    const std::pair<BYTE, int> kinds[] = {{0x01, 3}, {0x82, 5}, {0x04, 1}, {0x08, 8},
                                          {0x10, 2}, {0x20, 7}, {0xC0, 4}, {0x03, 0}};
    for (const auto& [bits, kind] : kinds) {
        // The data holds no group at all, so group 9 leads nowhere and the node is null for every
        // kind.
        CheckValues(ReadSection({Page(), Section({.kind = bits, .group = 9})}),
                    {{L"Kind", kind}, {L"EnableUnderlaySection", bits >= kUnderlay}, {L"GroupTreeNodeID", nullptr}});
    }
}

TEST_CASE("a section tells its objects which group they are in") {
    // Group 0 is "Oslo", with a path of three numbers. Group 1 is "All", with an empty path, and
    // its shortest form leaves out the name path.
    const Records report{Report(),
                         GraphicDefinition(),
                         Group({2, 5, 0xFFFFFFFF}, L"Oslo", L"/Norway/Oslo"),
                         Group({}, L"All").Shortest(),
                         ObjectFormat(),
                         SectionOptions(),
                         Page()};
    // Reads the data again for each section, so the object can have its group from nowhere but
    // that section.
    const auto objectIn = [&](const SectionValues& section) {
        return ReadObject(report + Records{Section(section), Graphic()});
    };
    // Naming group 1 in `unusedGroup` leaves the object in Oslo, while the same number in
    // `laterGroup` below moves it to "All". The data context joins the path with hyphens and
    // prints each number as signed, so 0xFFFFFFFF becomes -1 and the whole "2-5--1".
    CheckValues(objectIn({.kind = kGroupHeader, .options = 0, .unusedGroup = 1}),
                {{L"GroupName", L"Oslo"}, {L"GroupNamePath", L"/Norway/Oslo"}, {L"DataContext", L"2-5--1"}});
    CheckValues(objectIn({.kind = kGroupHeader, .options = 0, .laterGroup = 1}),
                {{L"GroupName", L"All"}, {L"GroupNamePath", nullptr}, {L"DataContext", L""}});
    // An object outside any group has a null data context, which differs from the empty text that
    // the empty path of "All" gives.
    CheckValues(objectIn({}), {{L"GroupName", nullptr}, {L"GroupNamePath", nullptr}, {L"DataContext", nullptr}});

    const auto group = GET(ReadSection(report + Records{Section({.kind = kGroupFooter})}), GroupTreeNodeID);
    CheckValues(group, {{L"GroupName", L"Oslo"}, {L"GroupNamePath", L"/Norway/Oslo"}, {L"GroupLevel", 3}});
    ULONG count = 0;
    const ULONG* path = nullptr;
    REQUIRE_OK(Query<ITKVGroupTreeNodeIDEx>(group)->getGroupPath(&count, &path));
    // Here the path comes as unsigned numbers, so the last is 0xFFFFFFFF and not -1. `group` must
    // stay alive while the numbers are copied out, as the pointer comes from it.
    CHECK(std::vector(path, path + count) == std::vector<ULONG>{2, 5, 0xFFFFFFFF});
}

TEST_CASE("lines and boxes are drawn as their adornment says") {
    // Left and top styles differ to show which side a shape uses. The line defined with true takes
    // the top style, 4; the one defined with false, and the box, take the left style, 3.
    const Record pen = Adornment({.left = 3,
                                  .top = 4,
                                  .flags = 0x04,
                                  .borderColor = 5,
                                  .backgroundColor = 6,
                                  .thickness = 7,
                                  .cornerWidth = 8,
                                  .cornerHeight = 9});
    // Format 0 has the style sheet and format 1 has none, which is why the second line has no
    // style name. The second adornment is cut to its shortest form, so its corner width of 8 is
    // lost and the box that uses it reads 0.
    PagePtr page = ReadPage({Report(), LineDefinition(true, L"Rule"), LineDefinition(false), BoxDefinition(L"Frame"),
                             StyleSheet(L"Thin"), ObjectFormat({.styleSheet = 0}), ObjectFormat(), pen,
                             Adornment({.cornerWidth = 8}).Shortest(), Page(), Line({{1, 2, 3, 4}}),
                             Line({.definition = 1, .format = 1}),
                             DrawnBox({.at = {1, 2, 3, 4}, .definition = 2}, 0x01), DrawnBox({.adornment = 1}, 0x02)});
    const auto lines = GET(page, LineObjectInstances);
    const auto boxes = GET(page, BoxObjectInstances);
    // The lists have to work without the page, so it is let go before anything in them is read.
    page = nullptr;

    CheckValues(ItemAt(lines, 0), {{L"StartX", 1},
                                   {L"StartY", 2},
                                   {L"EndX", 3},
                                   {L"EndY", 4},
                                   {L"LineStyle", 4},
                                   {L"LineColor", 5},
                                   {L"LineThickness", 7},
                                   {L"ObjectName", L"Rule"},
                                   {L"StyleSheetName", L"Thin"}});
    CheckValues(ItemAt(lines, 1), {{L"LineStyle", 3}, {L"ObjectName", nullptr}, {L"StyleSheetName", nullptr}});
    CheckValues(ItemAt(boxes, 0), {{L"EndY", 4},
                                   {L"LineStyle", 3},
                                   {L"ObjectName", L"Frame"},
                                   {L"FillColor", 6},
                                   {L"CornerEllipseWidth", 8},
                                   {L"CornerEllipseHeight", 9},
                                   {L"HasDropShadow", true},
                                   {L"TopClosed", true},
                                   {L"BottomClosed", false}});
    // The last argument of a drawn box says which ends are closed: 0x01 the top, as in the first
    // box, and 0x02 the bottom, as here.
    CheckValues(
        ItemAt(boxes, 1),
        {{L"CornerEllipseWidth", 0}, {L"HasDropShadow", false}, {L"TopClosed", false}, {L"BottomClosed", true}});
}

}  // namespace
}  // namespace lumora::test::epf
