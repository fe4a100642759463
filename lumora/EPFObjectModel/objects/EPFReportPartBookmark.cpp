/*
 * Reads the three texts of a bookmark and builds a bookmark object that refers to a separate part
 * ID object.
 */
#include "lumora/EPFObjectModel/objects/EPFReportPartBookmark.h"

#include "idl/SuiteLib.h"

namespace lumora {

EPFReportPartBookmark::EPFReportPartBookmark(RecordCursor& in) {
    // The URI comes first in the record, although Build uses it last.
    reportUri_ = in.String();
    partName_ = in.String();
    dataContext_ = in.String();
}

ComPtr<ITKVReportPartBookmark> EPFReportPartBookmark::Build(BuildContext& context) const {
    // The part ID gets its name and data context before the bookmark receives it. A failing call
    // ends the build through CheckHResult.
    const auto part = context.Activate<ITKVReportPartID>(CLSID_ReportPartID, L"ReportPartID");
    CheckHResult(part->put_Name(context.CopyText(partName_).Get()));
    CheckHResult(part->put_DataContext(context.CopyText(dataContext_).Get()));

    auto bookmark = context.Activate<ITKVReportPartBookmark>(CLSID_ReportPartBookmark, L"ReportPartBookmark");
    CheckHResult(bookmark->put_ReportURI(context.CopyText(reportUri_).Get()));
    CheckHResult(bookmark->put_ReportPartID(part.Get()));
    return bookmark;
}

}  // namespace lumora
