#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tests/support/RecordWriter.h"

namespace lumora::test::epf {

// The records of EPF data by name, so that data reads like the page that it describes:
//
//     Encode({Report(), ObjectFormat(), TextDefinition(), Page(), Section(), Text({.toolTip = L"Hello"})})
//
// The numbers are written out here, apart from the server's, so that a wrong one there shows. Programs other than the
// tests use this too, so it checks nothing.

using String = const wchar_t*;
constexpr WORD kNone = 0xFFFF;

/// One record with all its optional fields. A bare number is a record without fields.
struct Record {
    Record(WORD tag) : tag(tag) {}

    /// Notes that an older engine's record would end here, and gives the values to write on.
    RecordWriter& MayEndHere();
    /// The record as the oldest engine writes it.
    Record Shortest() const;
    /// The same fields under another tag.
    Record As(WORD otherTag) const;

    WORD tag;
    RecordWriter values;
    std::vector<size_t> earlyEnds;
};

using Records = std::vector<Record>;

Records operator+(Records first, const Records& second);
RecordWriter Encode(const Records& records);

// Records without fields.
constexpr WORD kEndOfData = 0, kBlankPage = 11, kFieldFormat = 16;
constexpr WORD kEndOfTextDefinition = 29, kEndOfSection = 47, kEndOfText = 50, kEndOfGrid = 53, kEndOfTextInGrid = 60,
               kEndOfSectionHead = 86, kEndOfReportPictures = 71, kEndOfReportMovies = 111;
constexpr WORD kSuppressSecondGraphics = 114, kAllowSecondGraphics = 115, kSuppressOle = 116, kAllowOle = 117;

// For `Record::As`.
constexpr WORD kSecondReport = 5, kSecondGraphicDefinition = 45, kSecondBlobField = 65, kMapDefinition = 78;
constexpr WORD kTextDefinitionWithParagraphs = 28, kTextWithParagraphs = 49, kTextInGridWithParagraphs = 59;

struct Box {
    LONG x = 0, y = 0, width = 0, height = 0;
};

struct Ends {
    LONG startX = 0, startY = 0, endX = 0, endY = 0;
};

struct Cell {
    WORD row = 0, column = 0;
};

// The report and the page

Record Report();
Record Group(const std::vector<DWORD>& path, String name, String namePath = nullptr);
Record SectionName(String name);

enum ImageKind : WORD { kDib = 72, kJpeg = 73, kMetafile = 106, kMovie = 113 };
Record Image(ImageKind kind, WORD id, std::string_view bytes);

struct PageValues {
    LONG width = 0, height = 0;
    LONG top = 0, bottom = 0, left = 0, right = 0;
    DWORD number = 0, lastNumber = 0;
    BYTE flags = 0;
};
Record Page(const PageValues& = {});

struct PrinterValues {
    String driver = nullptr;
    WORD orientation = 0, paperSize = 0, paperLength = 0, paperWidth = 0;
    BYTE flags = 0;
};
Record Printer(const PrinterValues& = {});
Record ReportOptions(bool showGroupTree);

struct ViewValues {
    String groupPath = nullptr, groupName = nullptr;
    WORD level = 0;
    String report = nullptr;
    DWORD containingPage = 0;
    String containingPath = nullptr, containingName = nullptr;
    LONG x = 0, y = 0;
};
Record View(const ViewValues& = {});
Record Debug(WORD job, DWORD process, String stamp, DWORD id);

enum SectionKind : BYTE {
    kGroupHeader = 0x01,
    kGroupFooter = 0x02,
    kReportHeader = 0x04,
    kReportFooter = 0x08,
    kPageHeader = 0x10,
    kPageFooter = 0x20,
    kDetail = 0x40,
    kUnderlay = 0x80,
};

/// The record goes on after the name only when it has options.
struct SectionValues {
    Box at{};
    DWORD color = 0;
    BYTE kind = kDetail;
    /// For a group's header or footer.
    WORD group = 0;
    WORD name = kNone;
    std::optional<WORD> options{};
    std::optional<WORD> unusedGroup{};
    std::optional<WORD> laterGroup{};
};
Record Section(const SectionValues& = {});

struct DrawingValues {
    Ends at{};
    WORD definition = 0, format = 0, adornment = 0;
};
Record Line(const DrawingValues& = {});
Record DrawnBox(const DrawingValues& = {}, BYTE closedFlags = 0);
Record PlaceHolder(Box at, String text);

// Formats

Record StyleSheet(String name);
Record SectionOptions(WORD styleSheet = kNone, DWORD overridden = 0);
Record StringFormat(LONG left, LONG right, LONG firstLine);
Record GridPen(DWORD style, DWORD color);

struct FontValues {
    String face = L"Arial";
    BYTE charset = 0;
    DWORD size = 100000, style = 0, weight = 400, color = 0, overridden = 0;
};
Record FontColor(const FontValues& = {});

struct FormatValues {
    DWORD alignment = 0;
    WORD degrees = 0, styleSheet = kNone;
    DWORD overridden = 0;
};
Record ObjectFormat(const FormatValues& = {});

struct AdornmentValues {
    DWORD left = 0, right = 0, top = 0, bottom = 0;
    BYTE flags = 0;
    DWORD borderColor = 0, backgroundColor = 0;
    LONG thickness = 0, cornerWidth = 0, cornerHeight = 0;
    DWORD overridden = 0;
};
Record Adornment(const AdornmentValues& = {});

// Definitions

struct Design {
    Box at{};
    String displayName = nullptr, objectName = nullptr;
};
Record FieldDefinition(String field, DWORD valueType, BYTE flags = 0x01, const Design& = {});
Record TextDefinition(const Design& = {});
Record GridDefinition(const Design& = {});
Record GraphicDefinition(const Design& = {});
Record ChartDefinition(BYTE gridFlags = 0, const Design& = {});
Record BlobFieldDefinition(String field, const Design& = {});
Record SubreportDefinition(String name, const Design& = {});
Record LineDefinition(bool topStyle = false, String objectName = nullptr);
Record BoxDefinition(String objectName = nullptr);
Record OleDefinition(const Design& = {});
Record FlashDefinition(bool embedded, const Design& = {});

// Report objects

enum ObjectFlags : BYTE {
    kSplitAtTop = 0x01,
    kSplitAtBottom = 0x02,
    kVisible = 0x08,
    kHasBookmark = 0x10,
    kHasDrilldown = 0x20,
};

struct Bookmark {
    String uri = nullptr, part = nullptr, dataContext = nullptr;
    WORD tag = 107;
};

/// What every report object has.
struct Object {
    WORD definition = 0;
    std::optional<Box> at{};
    BYTE flags = kVisible;
    WORD format = 0, adornment = kNone;
    String toolTip = nullptr, link = nullptr;
    std::optional<Bookmark> bookmark{};
};

struct FieldValues {
    std::vector<String> strings{};
    /// In the encoding of the definition's value type.
    std::optional<RecordWriter> value{};
    /// None, or all ten in the order of the record.
    std::vector<String> numericTexts{};
    WORD fieldFormat = 0, font = kNone;
    BYTE layoutFlags = 0;
    /// With one, the record is that of a field in a grid.
    std::optional<Cell> cell{};
};
Record Field(const Object& = {}, const FieldValues& = {});

struct TextValues {
    WORD startLine = 0, endLine = 0;
    LONG verticalOffset = 0;
    std::optional<RecordWriter> value{};
    std::optional<Cell> cell{};
};
Record Text(const Object& = {}, const TextValues& = {});

Record Graphic(const Object& = {});
Record Chart(const Object&, WORD image);
Record Map(const Object&, WORD image);
Record BlobField(const Object&, WORD image);
Record Ole(const Object&, WORD image);
Record Flash(const Object&, WORD movie, String location = nullptr,
             const std::vector<std::pair<String, String>>& parameters = {});
Record Subreport(const Object&, WORD page, WORD font = kNone, String tab = nullptr);
Record OnDemandSubreport(const Object&, String display = nullptr, WORD font = kNone, String tab = nullptr);

// Grids

Record Grid(const Object& = {});
Record SectionHead(const Object& = {});
Record GridRow(Box at, DWORD color, WORD number, bool grandTotal = false);
Record GridColumn(Box at, DWORD color, WORD number, bool grandTotal = false);
Record GridLabel(Box at, DWORD color, Cell start, Cell end, BYTE flags = 0);
Record GridLine(Ends at, WORD pen);

// Paragraphs

struct ParagraphValues {
    DWORD alignment = 0;
    LONG firstLine = 0, left = 0, right = 0;
    DWORD spacingType = 0, spacing = 1;
    LONG signedFirstLine = 0;
    bool rightToLeft = false;
};
Record Paragraph(const ParagraphValues& = {});
Record TextLine(DWORD baseLine = 0);
Record TabStop(LONG x, DWORD alignment);
Record TabRun(WORD font = 0);

struct TabUnitValues {
    DWORD alignment = 0;
    LONG position = 0;
    WORD alignRun = 0;
    DWORD alignCharacter = 0;
    std::vector<WORD> visualToLogical{};
};
Record TabUnit(const TabUnitValues& = {});

struct RunValues {
    WORD font = 0;
    DWORD spacing = 0;
    bool rightToLeft = false;
    WORD characters = 0;
    /// The packed bytes of both flag arrays.
    std::vector<BYTE> flagBytes{};
};
Record Run(String text, const RunValues& = {});

}  // namespace lumora::test::epf
