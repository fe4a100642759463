/*
 * Looks up the records that others name by index, and refuses the record at the cursor when there
 * is no such target. Definitions are sought in the latest report alone.
 */
#include "lumora/EPFObjectModel/EPFRecords.h"

namespace lumora {

const EPFReport& EPFRecords::LastReport(const RecordCursor& in) const {
    if (reports.empty()) in.Refuse(L"belongs to no report");
    return reports.back();
}

const EPFReportObject& EPFRecords::ReadDefinition(RecordCursor& in) const {
    return *in.Resolve(LastReport(in).definitions, in.Word(), L"names an unknown definition");
}

const EPFObjectFormat& EPFRecords::ReadObjectFormat(RecordCursor& in) const {
    return in.Resolve(objectFormats, in.Word(), L"names an unknown object format");
}

const wchar_t* EPFRecords::ReadStyleSheetName(RecordCursor& in) const {
    // Read as signed, so that 0xFFFF becomes -1 and means no style sheet.
    const SHORT index = in.Int16();
    return index < 0 ? nullptr : in.Resolve(styleSheets, index, L"names an unknown style sheet").name;
}

}  // namespace lumora
