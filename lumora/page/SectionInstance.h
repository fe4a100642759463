#pragma once

#include "lumora/core/Persistent.h"
#include "lumora/page/ReportObjectInstances.h"

namespace lumora {

/// One band of a page, with the report objects that are printed in it.
class SectionInstance : public Persistent<ITKVSectionInstance>, public ITKVSectionInstanceEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVSectionInstanceEx, PersistentInterfaces>;

    LUMORA_VALUE(LONG, OffsetInPageX, 0)
    LUMORA_VALUE(LONG, OffsetInPageY, 0)
    LUMORA_VALUE(LONG, Width, 0)
    LUMORA_VALUE(LONG, Height, 0)
    LUMORA_VALUE(OLE_COLOR, BackgroundColor, 0)
    LUMORA_VALUE(KvAreaKindEnum, Kind, kvAreaKindInvalid)
    LUMORA_VALUE(LONG, OverriddenInfo, 0)
    LUMORA_FLAG(EnableUnderlaySection, false)
    LUMORA_EXACT_FLAG(Highlight, false)
    LUMORA_BORROWABLE_TEXT(SectionName)
    LUMORA_BORROWABLE_TEXT(StyleSheetName)
    LUMORA_OBJECT(ITKVGroupTreeNodeID, GroupTreeNodeID)
    LUMORA_LAZY_OBJECT(ReportObjectInstances, ReportObjectInstances)

    // A section without a name path of its own answers with that of its group. Putting an empty one goes back to that.
    STDMETHODIMP get_GroupNamePath(BSTR* out) final;
    STDMETHODIMP put_GroupNamePath(BSTR path) final;
    STDMETHODIMP getGroupNamePath(LPCWSTR* out) final;
    STDMETHODIMP setGroupNamePath(LPCWSTR path) final { return BorrowText(groupNamePath_, path); }

    STDMETHODIMP IsPropertyOverridden(KvOverriddenPropertyEnum property, VARIANT_BOOL* out) final;

private:
    void Walk(PropertyWalk& walk) final;

    Text groupNamePath_;
};

}  // namespace lumora
