#pragma once

#include "idl/Internal.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// Where a page or a group tree belongs in the report that is being viewed.
class ViewContext : public Automation<IKVViewContext>, public IViewContextEx {
public:
    using Interfaces = InterfaceList<Dual, IViewContextEx, IDispatch, ISupportErrorInfo>;

    LUMORA_BORROWED_TEXT(GroupPath)
    LUMORA_BORROWED_TEXT(GroupName)
    LUMORA_BORROWED_TEXT(ReportName)
    LUMORA_BORROWED_TEXT(ContainingGroupPath)
    LUMORA_BORROWED_TEXT(ContainingGroupName)
    LUMORA_VALUE(LONG, XOffset, 0)
    LUMORA_VALUE(LONG, YOffset, 0)

    STDMETHODIMP get_DrillDownLevel(LONG* out) final { return GetValue(drillDownLevel_, out); }
    STDMETHODIMP put_DrillDownLevel(LONG level) final {
        return level < 0 ? E_INVALIDARG : PutValue(drillDownLevel_, level);
    }

    STDMETHODIMP get_ContainingPageNumber(LONG* out) final { return GetValue(containingPageNumber_, out); }
    STDMETHODIMP put_ContainingPageNumber(LONG number) final {
        return number < 1 ? E_INVALIDARG : PutValue(containingPageNumber_, number);
    }

    /// Takes the numbers as the report engine wrote them, even those that the setters refuse.
    void SetLevelAndPage(LONG drillDownLevel, LONG containingPageNumber) noexcept {
        drillDownLevel_ = drillDownLevel;
        containingPageNumber_ = containingPageNumber;
    }

private:
    LONG drillDownLevel_ = 0;
    LONG containingPageNumber_ = 0;
};

}  // namespace lumora
