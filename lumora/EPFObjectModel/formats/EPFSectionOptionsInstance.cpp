/*
 * Reads a section's style sheet name and override value, both without a HasMore check, unlike
 * EPFObjectFormat.
 */
#include "lumora/EPFObjectModel/formats/EPFSectionOptionsInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"

namespace lumora {

EPFSectionOptionsInstance::EPFSectionOptionsInstance(RecordCursor& in, const EPFRecords& records) {
    styleSheetName = records.ReadStyleSheetName(in);
    overriddenInfo = in.UInt32();
}

}  // namespace lumora
