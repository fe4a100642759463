#pragma once

#include "idl/Internal.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// Which job and process of the report engine produced a page or a group tree, and when.
class DebugInformation : public Automation<IKVDebugInformation>, public IDebugInformationEx {
public:
    using Interfaces = InterfaceList<Dual, IDebugInformationEx, IDispatch, ISupportErrorInfo>;

    LUMORA_VALUE(LONG, PrintJobID, 0)
    LUMORA_VALUE(LONG, ProcessID, 0)
    LUMORA_VALUE(LONG, DebugRecordID, 0)
    LUMORA_BORROWABLE_TEXT(DataDateTimeStamp)
};

}  // namespace lumora
