/*
 * Sorts the records of a stream into the lists of `records_`, one call of `HandleRecord` for each
 * record. The tag selects the type that reads the record from the cursor and the place where the
 * result goes. Many records do not say what they belong to: they join the latest report, page or
 * paragraph, or whatever section, grid or text is open. Those open parents are kept in members
 * from one call to the next, so records must arrive in the order of the data. A record whose
 * required parent is missing is refused.
 */
#include "lumora/EPFObjectModel/EPFDispatcher.h"

#include "lumora/EPFObjectModel/EPFTag.h"
#include "lumora/EPFObjectModel/definitions/EPFAnalysisObject.h"
#include "lumora/EPFObjectModel/definitions/EPFBlobFieldObject.h"
#include "lumora/EPFObjectModel/definitions/EPFBoxObject.h"
#include "lumora/EPFObjectModel/definitions/EPFFieldObject.h"
#include "lumora/EPFObjectModel/definitions/EPFFlashObject.h"
#include "lumora/EPFObjectModel/definitions/EPFGraphicObject.h"
#include "lumora/EPFObjectModel/definitions/EPFGridObject.h"
#include "lumora/EPFObjectModel/definitions/EPFLineObject.h"
#include "lumora/EPFObjectModel/definitions/EPFOleObject.h"
#include "lumora/EPFObjectModel/definitions/EPFSubreportObject.h"
#include "lumora/EPFObjectModel/definitions/EPFTextObject.h"
#include "lumora/EPFObjectModel/graphics/EPFBlobFieldObjectInstance.h"
#include "lumora/EPFObjectModel/graphics/EPFChartObjectInstance.h"
#include "lumora/EPFObjectModel/graphics/EPFFlashObjectInstance.h"
#include "lumora/EPFObjectModel/graphics/EPFGraphicObjectInstance.h"
#include "lumora/EPFObjectModel/graphics/EPFMapObjectInstance.h"
#include "lumora/EPFObjectModel/graphics/EPFOleObjectInstance.h"
#include "lumora/EPFObjectModel/grids/EPFFieldInstanceInGridObject.h"
#include "lumora/EPFObjectModel/grids/EPFGridColumn.h"
#include "lumora/EPFObjectModel/grids/EPFGridLabel.h"
#include "lumora/EPFObjectModel/grids/EPFGridObjectInstance.h"
#include "lumora/EPFObjectModel/grids/EPFGridRow.h"
#include "lumora/EPFObjectModel/grids/EPFTextInstanceInGridObject.h"
#include "lumora/EPFObjectModel/subreports/EPFOnDemandSubreportObjectInstance.h"
#include "lumora/EPFObjectModel/subreports/EPFSubreportObjectInstance.h"
#include "lumora/EPFObjectModel/text/EPFParagraphElement.h"
#include "lumora/core/ModuleStrings.h"

namespace lumora {
namespace {

constexpr UINT kSubreportString = 114;

// Finds the parent for kinds that have no end tag: the latest one stays current until another is
// added. The reason goes into the refusal when there is none yet.
template <class Records>
auto& LastOf(Records& records, const RecordCursor& in, const wchar_t* reason) {
    if (records.empty()) in.Refuse(reason);
    return records.back();
}

// The counterpart of `LastOf` for parents that an end tag closes. The pointer is null before the
// first one and again after the end.
template <class Record>
Record& Open(Record* current, const RecordCursor& in, const wchar_t* reason) {
    if (!current) in.Refuse(reason);
    return *current;
}

}  // namespace

// `kSkip` passes over the bytes that the dispatch did not read, and `kLeave` keeps the cursor
// where the reader stopped.
void EPFDispatcher::HandleRecord(RecordCursor& in) {
    if (Dispatch(in) == Rest::kSkip) in.SkipRest();
}

EPFDispatcher::Rest EPFDispatcher::Dispatch(RecordCursor& in) {
    using enum EPFTag;
    // clang-format off
    switch (EPFTag(in.Tag())) {
        // Reports and pages
        case kReport:
        // Both tags start a report, and the groups, section objects and definitions that follow go
        // to it until the next one.
        case kSecondReport:         records_.reports.emplace_back(in); break;
        case kTotallerNodeID:       Report(in).groups.emplace_back(in); break;
        case kSectionObject:        Report(in).sectionObjects.emplace_back(in); break;
        case kPage:                 records_.pages.emplace_back(in); break;
        // Reads nothing but still takes a place in the list, so that the numbers by which
        // subreports name later pages stay right.
        case kBlankPage:            records_.pages.emplace_back(); break;
        case kLine:                 Page(in).lines.emplace_back(in, records_); break;
        case kBox:                  Page(in).boxes.emplace_back(in, records_); break;
        case kPlaceHolder:          Page(in).placeHolders.emplace_back(in); break;
        // Replaces the section that was open, so objects go to the new one even if no end tag came
        // between.
        case kSection:              section_ = &Page(in).sections.emplace_back(in, records_); break;
        case kEndOfSection:         section_ = nullptr; return Rest::kSkip;
        case kPrinterInfo:          records_.printerInfo.emplace(in); break;
        case kReportOptions:        records_.reportOptions.emplace(in); break;
        case kViewContext:          records_.extras.viewContext.emplace(in); break;
        case kDebugInformation:     records_.extras.debugInformation.emplace(in); break;

        // Formats
        case kFontColor:            records_.fontColors.emplace_back(in); break;
        case kObjectFormat:         records_.objectFormats.emplace_back(in, records_); break;
        case kAdornment:            records_.adornments.emplace_back(in); break;
        // Adds an entry without reading the record's own bytes. A `kStringFormat` record that
        // follows fills in the entry.
        case kFieldFormat:          records_.fieldFormats.emplace_back(); return Rest::kSkip;
        case kStringFormat:         FieldFormat(in).stringFormat.emplace(in); break;
        case kStyleSheetName:       records_.styleSheets.emplace_back(in); break;
        case kSectionOptions:       records_.sectionOptions.emplace_back(in, records_); break;
        case kGridLineDefinition:   records_.gridLines.emplace_back(in); break;

        // Definitions
        case kFieldDefinition:      AddDefinition<EPFFieldObject>(in); break;
        case kTextDefinition:       AddDefinition<EPFTextObject>(in); break;
        case kGridDefinition:       AddDefinition<EPFGridObject>(in); break;
        case kGraphicDefinition:    AddDefinition<EPFGraphicObject>(in); break;
        case kChartDefinition:
        case kMapDefinition:        AddDefinition<EPFAnalysisObject>(in); break;
        case kBlobFieldDefinition:  AddDefinition<EPFBlobFieldObject>(in); break;
        // The word is passed to subreports alone, and so it is loaded only for data that defines
        // one.
        case kSubreportDefinition:  AddDefinition<EPFSubreportObject>(in, SubreportWord()); break;
        case kLineDefinition:       AddDefinition<EPFLineObject>(in); break;
        case kBoxDefinition:        AddDefinition<EPFBoxObject>(in); break;
        case kOleDefinition:        AddDefinition<EPFOleObject>(in); break;
        case kFlashDefinition:      AddDefinition<EPFFlashObject>(in); break;

        // The objects of a section
        case kField:                AddToSection<EPFFieldObjectInstance>(in); break;
        case kText:                 AddToSection<EPFTextObjectInstance>(in); break;
        case kGraphic:              AddToSection<EPFGraphicObjectInstance>(in); break;
        case kChart:                AddToSection<EPFChartObjectInstance>(in); break;
        case kMap:                  AddMap(in); break;
        case kBlobField:
        case kSecondBlobField:      AddToSection<EPFBlobFieldObjectInstance>(in); break;
        case kFlash:                AddToSection<EPFFlashObjectInstance>(in); break;
        case kSubreport:            AddToSection<EPFSubreportObjectInstance>(in); break;
        // The objects are numbered 0, 1, 2 in the order of the data, across sections and pages.
        case kOnDemandSubreport:    AddToSection<EPFOnDemandSubreportObjectInstance>(in, onDemandSubreports_++); break;

        // Grids
        case kGrid:                 grid_ = &AddToSection<EPFGridObjectInstance>(in); break;
        case kEndOfGrid:            grid_ = nullptr; break;
        // Rows, columns and labels share one list of pointers, which keeps them in the order of
        // the data.
        case kGridRow:              Grid(in).areas.push_back(std::make_unique<EPFGridRow>(in)); break;
        case kGridColumn:           Grid(in).areas.push_back(std::make_unique<EPFGridColumn>(in)); break;
        case kGridLabel:            Grid(in).areas.push_back(std::make_unique<EPFGridLabel>(in)); break;
        case kGridLine:             Grid(in).lines.emplace_back(in, records_); break;
        case kFieldInGrid:          AddToCell<EPFFieldInstanceInGridObject>(in); break;
        case kTextInGrid:           AddToCell<EPFTextInstanceInGridObject>(in); break;
        case kOlapSectionHead:      AddSectionHead(in); break;
        case kEndOfOlapSectionHead: sectionHead_ = nullptr; return Rest::kSkip;

        // Paragraphs
        case kTextDefinitionWithParagraphs: paragraphs_ = &AddDefinition<EPFTextObject>(in).paragraphs; break;
        case kTextWithParagraphs:           paragraphs_ = &AddToSection<EPFTextObjectInstance>(in).paragraphs; break;
        case kTextInGridWithParagraphs:     paragraphs_ = &AddToCell<EPFTextInstanceInGridObject>(in).paragraphs; break;
        case kEndOfTextDefinition:
        case kEndOfText:
        case kEndOfTextInGrid:      paragraphs_ = nullptr; return Rest::kSkip;
        // Paragraphs and lines have no end tags. With two paragraphs read, a `kTextLine` joins the
        // second, and a run then joins the last line of that paragraph.
        case kParagraph:            Paragraphs(in).emplace_back(in); break;
        case kTextLine:             Paragraph(in).lines.emplace_back(in); break;
        case kTabStop:              Paragraph(in).tabStops.emplace_back(in); break;
        case kTabUnit:              Line(in).tabUnits.emplace_back(in); break;
        case kTextElement:          AddRun(in, ReadTextElement(in)); break;
        case kTabElement:           AddRun(in, ReadTabElement(in)); break;

        // Images
        case kDibImage:             ReportAt(pictureReport_, in).AddImage(in, kvImageFormatDIB); break;
        case kJpegImage:            ReportAt(pictureReport_, in).AddImage(in, kvImageFormatJPEG); break;
        case kMetafileImage:        ReportAt(pictureReport_, in).AddImage(in, kvImageFormatEnhancedMetafile); break;
        case kMovie:                ReportAt(movieReport_, in).AddImage(in, kvImageFormatSWF); break;
        case kEndOfReportPictures:  ++pictureReport_; return Rest::kSkip;
        case kEndOfReportMovies:    ++movieReport_; break;

        // What the data can suppress
        case kSuppressSecondGraphics:   suppression_.secondGraphics = true; return Rest::kSkip;
        case kAllowSecondGraphics:      suppression_.secondGraphics = false; return Rest::kSkip;
        case kSuppressOleObjects:       suppression_.oleObjects = true; return Rest::kSkip;
        case kAllowOleObjects:          suppression_.oleObjects = false; return Rest::kSkip;
        case kSecondGraphicDefinition:
            // Tested before a parent is looked for, so a suppressed record is not refused for
            // lacking one. It also takes no place in the report's list of definitions.
            if (suppression_.secondGraphics) return Rest::kSkip;
            AddDefinition<EPFGraphicObject>(in);
            break;
        case kOleObject:
            if (suppression_.oleObjects) return Rest::kSkip;
            AddToSection<EPFOleObjectInstance>(in);
            break;

        // An unknown tag is no error: its content is passed over, unless `IsMarker` accepts the
        // tag, in which case the cursor is left alone.
        default: return IsMarker(in.Tag()) ? Rest::kLeave : Rest::kSkip;
    }
    // clang-format on
    return Rest::kLeave;
}

// The report is looked up first, so a definition without one is refused before it is read. The
// list holds the definitions through a common base; the cast down is sound because the object was
// made as a `Definition` in the same expression.
template <class Definition, class... Arguments>
Definition& EPFDispatcher::AddDefinition(RecordCursor& in, Arguments... arguments) {
    auto& definitions = Report(in).definitions;
    return static_cast<Definition&>(*definitions.emplace_back(std::make_unique<Definition>(in, arguments...)));
}

// Makes `records_.objects` the owner of the object. Sections, grids and section heads hold bare
// pointers to it, which stay valid as the list grows because it stores pointers and not the
// objects. When the constructor throws, nothing is added.
template <class Object, class... Arguments>
Object& EPFDispatcher::ReadObject(RecordCursor& in, Arguments... arguments) {
    return static_cast<Object&>(*records_.objects.emplace_back(std::make_unique<Object>(in, records_, arguments...)));
}

// Asks for the section before it reads, so a stray object is refused and never stored. Appending
// keeps the order of the data, and `AddSectionHead` relies on finding the latest object at the
// back.
template <class Object, class... Arguments>
Object& EPFDispatcher::AddToSection(RecordCursor& in, Arguments... arguments) {
    EPFSectionInstance& section = Section(in);
    Object& object = ReadObject<Object>(in, arguments...);
    section.objects.push_back(&object);
    return object;
}

// An open grid takes precedence over an open section head, so the head receives cells only once
// the grid is closed. With neither open the object is still read and owned but joins no list,
// where `AddToSection` would refuse it.
template <class Object>
Object& EPFDispatcher::AddToCell(RecordCursor& in) {
    Object& object = ReadObject<Object>(in);
    if (grid_) {
        grid_->objects.push_back(&object);
    } else if (sectionHead_) {
        sectionHead_->objects.push_back(&object);
    }
    return object;
}

void EPFDispatcher::AddMap(RecordCursor& in) {
    EPFSectionInstance& section = Section(in);
    auto& map = ReadObject<EPFMapObjectInstance>(in);
    // A map without a picture has been read and stays in `records_.objects`, but the section does
    // not list it.
    if (map.HasPicture()) section.objects.push_back(&map);
}

void EPFDispatcher::AddSectionHead(RecordCursor& in) {
    // A reference to the section's own list. Reading the head adds to `records_.objects` instead,
    // so the back of this list is still the object that came before the head.
    const EPFObjects& objects = Section(in).objects;
    sectionHead_ = &ReadObject<EPFOlapGridSectionHeadInstance>(in);
    // The grid is found as the section's latest object and not through `grid_`, which its end tag
    // may have cleared already. If that object is no grid, the head stays unattached, yet it is
    // open for the cells that follow.
    auto* grid = objects.empty() ? nullptr : dynamic_cast<EPFGridObjectInstance*>(objects.back());
    if (grid) grid->sectionHead = sectionHead_;
}

// The run is kept by address in two places: its line, and `records_.runs`, through which
// `BuildContext` sets the font colours once those are built.
void EPFDispatcher::AddRun(RecordCursor& in, _KVParagraphElement& run) {
    Line(in).AddRun(run);
    records_.runs.push_back(&run);
}

EPFReport& EPFDispatcher::Report(const RecordCursor& in) {
    return LastOf(records_.reports, in, L"belongs to no report");
}

// Unlike `Report`, this picks a report by its position, so images can follow after several reports
// have been read. An index with no report is refused.
EPFReport& EPFDispatcher::ReportAt(size_t index, const RecordCursor& in) {
    return in.Resolve(records_.reports, index, L"belongs to no report");
}

EPFFieldFormat& EPFDispatcher::FieldFormat(const RecordCursor& in) {
    return LastOf(records_.fieldFormats, in, L"belongs to no field format");
}

EPFPageObjectInstance& EPFDispatcher::Page(const RecordCursor& in) {
    return LastOf(records_.pages, in, L"belongs to no page");
}

EPFSectionInstance& EPFDispatcher::Section(const RecordCursor& in) {
    return Open(section_, in, L"belongs to no section");
}

EPFGridObjectInstance& EPFDispatcher::Grid(const RecordCursor& in) {
    return Open(grid_, in, L"belongs to no grid");
}

EPFParagraphs& EPFDispatcher::Paragraphs(const RecordCursor& in) {
    return Open(paragraphs_, in, L"belongs to no text");
}

// Looks only within the open text. Outside one, `Paragraphs` refuses first, so the error names the
// outermost parent that is missing.
EPFParagraph& EPFDispatcher::Paragraph(const RecordCursor& in) {
    return LastOf(Paragraphs(in), in, L"belongs to no paragraph");
}

// The last of three steps: text, paragraph, line. A run right after a new paragraph is refused
// here, because the lines of the paragraph before do not count.
EPFTextLine& EPFDispatcher::Line(const RecordCursor& in) {
    return LastOf(Paragraph(in).lines, in, L"belongs to no line of text");
}

// Loads the word on first use and keeps it. A failed load is kept as well, as an empty text, so it
// is not tried again. The view points into `subreportWord_` and is valid only as long as that
// member is.
std::wstring_view EPFDispatcher::SubreportWord() {
    if (!subreportWord_) {
        constexpr int kCapacity = 255;
        // One longer than the capacity passed on, which leaves room for a terminating zero.
        wchar_t word[kCapacity + 1];
        const int length =
            LoadLocaleString(LocaleStringHandle, LANGIDFROMLCID(locale_), kSubreportString, word, kCapacity);
        // A count that the library cannot have written is no text.
        subreportWord_.emplace(word, length >= 0 && length <= kCapacity ? length : 0);
    }
    return *subreportWord_;
}

}  // namespace lumora
