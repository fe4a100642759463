#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordSource.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// Turns ETF data into a group tree. Only the record reader lasts from one call to the next.
class ETFFactory : public Automation<ITKVETFFactory> {
public:
    STDMETHODIMP GetGroupTree(VARIANT etfData, ITKVGroupTree** out) final;

private:
    RecordSource source_;
};

}  // namespace lumora
