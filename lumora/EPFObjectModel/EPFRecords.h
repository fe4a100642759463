#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "lumora/EPFObjectModel/formats/EPFAdornment.h"
#include "lumora/EPFObjectModel/formats/EPFFieldFormat.h"
#include "lumora/EPFObjectModel/formats/EPFFontColor.h"
#include "lumora/EPFObjectModel/formats/EPFObjectFormat.h"
#include "lumora/EPFObjectModel/formats/EPFSectionOptionsInstance.h"
#include "lumora/EPFObjectModel/formats/EPFStyleSheetName.h"
#include "lumora/EPFObjectModel/grids/EPFGridLine.h"
#include "lumora/EPFObjectModel/page/EPFPageObjectInstance.h"
#include "lumora/EPFObjectModel/page/EPFPrinterInfo.h"
#include "lumora/EPFObjectModel/page/EPFReportOptions.h"
#include "lumora/EPFObjectModel/report/EPFReport.h"
#include "lumora/EPFObjectModel/viewer/PageExtras.h"

namespace lumora {

/// The records of one read. They name each other by their index in these tables, or point at each other: no record
/// moves, and none is deleted before all are.
struct EPFRecords {
    std::deque<EPFReport> reports;
    /// The first is the page that was asked for; the others belong to subreports.
    std::deque<EPFPageObjectInstance> pages;

    std::deque<EPFAdornment> adornments;
    std::deque<EPFFontColor> fontColors;
    std::deque<EPFObjectFormat> objectFormats;
    std::deque<EPFFieldFormat> fieldFormats;
    std::deque<EPFStyleSheetName> styleSheets;
    std::deque<EPFSectionOptionsInstance> sectionOptions;
    std::deque<EPFGridLine> gridLines;

    /// Every report object, also those that no section or grid has taken, which are never built.
    std::vector<std::unique_ptr<EPFReportObjectInstance>> objects;
    /// Every run of text. Each gets its font colour once all of those are known.
    std::vector<_KVParagraphElement*> runs;

    std::optional<EPFPrinterInfo> printerInfo;
    std::optional<EPFReportOptions> reportOptions;
    PageExtras extras;

    /// The report to which the record at the cursor belongs.
    const EPFReport& LastReport(const RecordCursor& in) const;

    // Each of these reads an index, and refuses the record at the cursor when that names nothing.
    const EPFReportObject& ReadDefinition(RecordCursor& in) const;
    const EPFObjectFormat& ReadObjectFormat(RecordCursor& in) const;
    /// Null for a negative index.
    const wchar_t* ReadStyleSheetName(RecordCursor& in) const;
};

}  // namespace lumora
