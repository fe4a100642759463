/*
 * Reads one record's fields in their stored order and later copies them into a new object, which
 * shares ownership of the arena because the time stamp is passed as a bare pointer.
 */
#include "lumora/EPFObjectModel/viewer/EPFDebugInformation.h"

namespace lumora {

EPFDebugInformation::EPFDebugInformation(RecordCursor& in) {
    printJobId_ = in.Word();
    processId_ = in.DWord();
    dateTimeStamp_ = in.String();
    recordId_ = in.UInt32();
}

Ref<DebugInformation> EPFDebugInformation::Build(const SharedArena& arena) const {
    const auto information = MakeBorrower<DebugInformation>(arena);
    information->put_PrintJobID(printJobId_);
    information->put_ProcessID(processId_);
    information->put_DebugRecordID(recordId_);
    information->setDataDateTimeStamp(dateTimeStamp_);
    return information;
}

}  // namespace lumora
