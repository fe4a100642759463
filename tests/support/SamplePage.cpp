/*
 * Builds one long list of records by joining the lists that the functions below return. Records
 * refer to each other by number, and a number is the place of a format or definition in its list,
 * so the order of the lists is part of the data. Formats and definitions come first, then the page
 * with its sections, a subreport's page, and last the pictures that the objects have already
 * named.
 */
#include "tests/support/SamplePage.h"

namespace lumora::test::epf {
namespace {

/// The main report's definitions, in order.
enum : WORD {
    // Each enumerator is the place of its definition in MainReport, counted from 0. Only
    // definitions count: the paragraph, line and run records inside the second text definition do
    // not, so kTable is 4, after two fields and two texts. A definition added there needs an
    // enumerator at the same place here.
    kCustomer,
    kAmount,
    kLabel,
    kHeading,
    kTable,
    kLogo,
    // Holds place 6 for the second graphic definition, which makes kSalesChart 7.
    kSecondLogo,
    kSalesChart,
    kSalesMap,
    kPhoto,
    kDetails,
    kRule,
    kFrame,
    kSheet,
    kIntro,
};

// Objects name their pictures by these numbers, and Images gives the same numbers to the data.
// They start at 1, unlike the definitions.
enum : WORD { kBitmap = 1, kPhotograph, kDrawing, kClip };

constexpr DWORD kNumberType = 6, kStringType = 11;

// The part that report objects have in common. The kHasBookmark flag and the bookmark are set
// together, and adornment 0 is the one that Formats makes.
Object Of(WORD definition, Box at) {
    return {.definition = definition,
            .at = at,
            .flags = kVisible | kHasBookmark,
            .adornment = 0,
            .toolTip = L"Tip",
            .link = L"#top",
            .bookmark = Bookmark{L"sales.rpt", L"Part", L"/Country"}};
}

// Later records pick from these by number, counted from 0 within one kind: font 1 is the Courier
// New one, although it is the third record here.
Records Formats() {
    return {
        StyleSheet(L"Plain"),
        FontColor(),
        FontColor({.face = L"Courier New", .weight = 700, .color = 0x0000FF}),
        ObjectFormat({.alignment = 1, .styleSheet = 0}),
        Adornment({.left = 1, .top = 2, .backgroundColor = 0xFFFFFF, .thickness = 20}),
        kFieldFormat,
        StringFormat(10, 20, 30),
        SectionOptions(0),
        GridPen(1, 0x808080),
    };
}

// The order of the definitions must match the enumerators at the top of the file.
Records MainReport() {
    return {
        Report(),
        Group({0, 3}, L"Norway", L"/Europe/Norway"),
        SectionName(L"Details"),
        FieldDefinition(L"{Customer.Name}", kStringType),
        FieldDefinition(L"{Order.Amount}", kNumberType),
        TextDefinition({.objectName = L"Label"}),
        TextDefinition().As(kTextDefinitionWithParagraphs),
        Paragraph(),
        TextLine(200),
        Run(L"Sales"),
        kEndOfTextDefinition,
        GridDefinition(),
        GraphicDefinition(),
        GraphicDefinition().As(kSecondGraphicDefinition),
        ChartDefinition(),
        ChartDefinition(2).As(kMapDefinition),
        BlobFieldDefinition(L"{Customer.Photo}"),
        SubreportDefinition(L"Orders"),
        LineDefinition(true, L"Rule"),
        BoxDefinition(L"Frame"),
        OleDefinition(),
        FlashDefinition(true),
    };
}

// A text written as kTextWithParagraphs brings its own paragraphs and needs kEndOfText after them.
// The kHeading text has neither, since its definition holds the paragraph with "Sales". The last
// text refers to kCustomer, a field definition, and that makes it a string field.
Records FieldsAndTexts() {
    const std::vector<String> decorations{L"$", L"$", L"", L"-", L"(", L"(", L")", L")", L"*", L"*"};
    return {
        Section({.at = {0, 0, 9000, 900},
                 .kind = kGroupHeader,
                 .name = 0,
                 .options = 0,
                 .unusedGroup = 0,
                 .laterGroup = 0}),
        Field(Of(kCustomer, {0, 0, 2000, 300}),
              {.strings = {L"Fjord", L"Foods"}, .value = RecordWriter().String(L"Fjord Foods"), .font = 0}),
        Field(Of(kAmount, {2000, 0, 1000, 300}),
              {.strings = {L"12.50"}, .value = RecordWriter().Double(12.5), .numericTexts = decorations, .font = 1}),
        Text(Of(kLabel, {0, 300, 3000, 300}), {.startLine = 1, .endLine = 2}).As(kTextWithParagraphs),
        Paragraph({.alignment = 1}),
        TabStop(1500, 3),
        TextLine(200),
        Run(L"Total", {.font = 1, .characters = 5, .flagBytes = {0x1F, 0x1F}}),
        TextLine(400),
        TabUnit({.position = 1500, .visualToLogical = {1, 0}}),
        TabRun(),
        Run(L"due"),
        kEndOfText,
        Text(Of(kHeading, {0, 600, 3000, 300})),
        Text(Of(kCustomer, {3000, 600, 3000, 300}), {.value = RecordWriter().String(L"Fjord Foods")})
            .As(kTextWithParagraphs),
        Paragraph(),
        kEndOfText,
        kEndOfSection,
    };
}

// Objects are placed relative to their section: these start at 0 although the section starts at
// 900. The sections are stacked without gaps, at 0, 900 and 1900 with heights of 900, 1000 and
// 4000, so the last ends at 5900, where the drawn box ends too.
Records Graphics() {
    return {
        Section({.at = {0, 900, 9000, 1000}}),
        Graphic(Of(kLogo, {0, 0, 1000, 1000})),
        Chart(Of(kSalesChart, {1000, 0, 1000, 1000}), kDrawing),
        Map(Of(kSalesMap, {2000, 0, 1000, 1000}), kBitmap),
        BlobField(Of(kPhoto, {3000, 0, 1000, 1000}), kPhotograph),
        BlobField(Of(kPhoto, {4000, 0, 1000, 1000}), kBitmap).As(kSecondBlobField),
        Ole(Of(kSheet, {5000, 0, 1000, 1000}), kBitmap),
        Flash(Of(kIntro, {6000, 0, 1000, 1000}), kClip, L"intro.swf", {{L"loop", L"true"}}),
        kEndOfSection,
    };
}

// The first grid's row starts at 400 down and its column at 1100 across, so the kAmount field at
// 1100, 400 fills the cell where they cross. A grid line gives its end point, not its size: 3100
// is the grid's left edge, 100, plus its width, 3000. The line, box and place holder follow
// kEndOfSection and are placed on the page.
Records GridsAndSubreports() {
    return {
        Section({.at = {0, 1900, 9000, 4000}, .kind = kReportFooter}),
        Grid(Of(kTable, {100, 100, 3000, 900})),
        GridRow({100, 400, 3000, 300}, 0xEEEEEE, 0),
        GridColumn({1100, 100, 1000, 900}, 0xDDDDDD, 0, true),
        GridLine({100, 400, 3100, 400}, 0),
        Field(Of(kAmount, {1100, 400, 1000, 300}), {.strings = {L"7"}, .cell = Cell{0, 0}}),
        Text(Of(kLabel, {100, 400, 1000, 300}), {.cell = Cell{0, 1}}).As(kTextInGridWithParagraphs),
        Paragraph(),
        kEndOfTextInGrid,
        kEndOfGrid,

        Grid(Of(kTable, {100, 1100, 3000, 900})),
        GridLabel({100, 1400, 1000, 300}, 0xCCCCCC, {0, 1}, {0, 2}, 0x04),
        kEndOfGrid,
        SectionHead(Of(kTable, {100, 1100, 3000, 300})),
        Text(Of(kHeading, {100, 1100, 1000, 300}), {.cell = Cell{}}),
        kEndOfSectionHead,

        Subreport(Of(kDetails, {0, 2100, 9000, 900}), 0, 1, L"Orders"),
        OnDemandSubreport(Of(kDetails, {0, 3100, 9000, 300}), L"More", 1, L"Returns"),
        kEndOfSection,

        Line({.at = {0, 900, 9000, 900}, .definition = kRule}),
        DrawnBox({.at = {0, 0, 9000, 5900}, .definition = kFrame}, 0x03),
        PlaceHolder({0, 6000, 9000, 300}, L"Free"),
    };
}

// The second report numbers its definitions afresh, so definition 0 is the order number here and
// not kCustomer.
Records SubreportPage() {
    return {
        Report().As(kSecondReport),
        FieldDefinition(L"{Order.Number}", kNumberType),
        kBlankPage,
        Section(),
        Field(Of(0, {0, 0, 1000, 300}), {.strings = {L"1001"}, .font = 0}),
        kEndOfSection,
    };
}

Records Images() {
    return {
        Image(kDib, kBitmap, "DIB"), Image(kJpeg, kPhotograph, "JPEG"), Image(kMetafile, kDrawing, "EMF"),
        kEndOfReportPictures,        Image(kMovie, kClip, "SWF"),       kEndOfReportMovies,
    };
}

// Bare tags without values, which fill the gaps that the other functions leave in the range of
// tags.
Records WithoutMeaning() {
    return {1,  2,  4,  6,  7,  8,  10, 12, 17, 18, 19, 20,  22,  23,  24,  25,  31,  33,  37,
            57, 70, 74, 75, 77, 89, 90, 96, 97, 98, 99, 100, 101, 102, 103, 104, 107, 108, 110};
}

}  // namespace

Records SamplePage() {
    const Records page{
        Printer({.driver = L"winspool", .orientation = 1, .paperSize = 9}),
        ReportOptions(true),
        View({.groupPath = L"0-3", .groupName = L"Norway", .report = L"Sales"}),
        Debug(1, 2, L"2001-02-03", 3),
        Page({.width = 11906, .height = 16838, .number = 1, .lastNumber = 1, .flags = 0x07}),
    };
    // These switches stand after the report objects, and each suppression is followed at once by
    // its opposite.
    const Records end{kSuppressSecondGraphics, kAllowSecondGraphics, kSuppressOle, kAllowOle, kEndOfData};
    return Formats() + MainReport() + page + FieldsAndTexts() + Graphics() + GridsAndSubreports() + SubreportPage() +
           Images() + WithoutMeaning() + end;
}

}  // namespace lumora::test::epf
