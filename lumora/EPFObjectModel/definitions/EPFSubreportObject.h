#pragma once

#include <string>

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a subreport.
struct EPFSubreportObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kSubreport;

    /// `word` is "Subreport" in the caller's language, from which a missing display name is made up.
    EPFSubreportObject(RecordCursor& in, std::wstring_view word) : EPFReportObject(in, kKind) {
        subreportName = in.String();
        ReadNames(in);
        if (!displayName)
            displayName = in.Arena().CopyText(std::wstring(word).append(L":").append(ViewOf(subreportName)));
    }

    const wchar_t* subreportName;
};

}  // namespace lumora
