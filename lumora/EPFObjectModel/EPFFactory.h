#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/Suppression.h"
#include "lumora/EPFObjectModel/stream/RecordSource.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// Turns EPF data, a rendered page as a run of records, into a page with everything on it.
class EPFFactory : public Automation<ITKVEPFFactory> {
public:
    STDMETHODIMP GetPageObject(VARIANT epfData, ITKVPageObjectInstance** out) final;
    /// The locale stays in force for later calls.
    STDMETHODIMP GetLocaleSpecificPageObject(VARIANT epfData, ULONG locale, ITKVPageObjectInstance** out) final;

private:
    ComPtr<ITKVPageObjectInstance> ReadPage(SAFEARRAY& data);

    RecordSource source_;
    Suppression suppression_;
    LCID locale_ = GetUserDefaultLCID();
};

}  // namespace lumora
