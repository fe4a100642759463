/*
 * Reads the alignment and then up to three optional values; a record that ends early leaves the
 * remaining members at their defaults.
 */
#include "lumora/EPFObjectModel/formats/EPFObjectFormat.h"

#include "lumora/EPFObjectModel/EPFRecords.h"

namespace lumora {
namespace {

KvRotationEnum RotationFromDegrees(WORD degrees) noexcept {
    switch (degrees) {
        case 90: return kvRotation90;
        case 270: return kvRotation270;
        // Any other angle, 180 included, counts as unrotated.
        default: return kvRotation0;
    }
}

}  // namespace

EPFObjectFormat::EPFObjectFormat(RecordCursor& in, const EPFRecords& records) {
    in.Byte();
    horizontalAlignment = in.Enum<KvAlignmentEnum>();
    if (in.HasMore()) rotation = RotationFromDegrees(in.Word());
    if (in.HasMore()) styleSheetName = records.ReadStyleSheetName(in);
    if (in.HasMore()) overriddenInfo = in.UInt32();
}

}  // namespace lumora
