#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The part of a report to which an object leads. Its record is embedded at the end of the object's.
class EPFReportPartBookmark {
public:
    explicit EPFReportPartBookmark(RecordCursor& in);

    ComPtr<ITKVReportPartBookmark> Build(BuildContext& context) const;

private:
    const wchar_t* reportUri_;
    const wchar_t* partName_;
    const wchar_t* dataContext_;
};

}  // namespace lumora
