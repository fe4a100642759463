/*
 * Reads a box as the record of a line followed by one byte of flags, and builds the box object.
 */
#pragma once

#include "lumora/EPFObjectModel/page/EPFLineObjectInstance.h"

namespace lumora {

/// A box on the page.
class EPFBoxObjectInstance : private EPFLineObjectInstance {
public:
    EPFBoxObjectInstance(RecordCursor& in, const EPFRecords& records)
        : EPFLineObjectInstance(in, records), flags_(in.Byte()) {}

    ComPtr<ITKVBoxObjectInstance> Build(BuildContext& context) const;

private:
    BYTE flags_;
};

}  // namespace lumora
