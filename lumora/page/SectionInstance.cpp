#include "lumora/page/SectionInstance.h"

#include "lumora/core/OverriddenInfo.h"

namespace lumora {
namespace {

constexpr OverriddenBit kOverriddenBits[] = {
    {kvOverriddenPropertyEnableUnderlaySection, 0x80},
    {kvOverriddenPropertyBackgroundColor, 0x100},
    {kvOverriddenPropertyStyleSheetName, 0x400},
};

}  // namespace

HRESULT SectionInstance::get_GroupNamePath(BSTR* out) {
    if (!out) return E_POINTER;
    if (groupNamePath_.Get() || !GroupTreeNodeID_) return CopyBstrOut(groupNamePath_.Get(), out);
    // Held, because a host's identifier may take itself from the section meanwhile.
    const ComPtr<ITKVGroupTreeNodeID> group = GroupTreeNodeID_;
    return group->get_GroupNamePath(out);
}

HRESULT SectionInstance::put_GroupNamePath(BSTR path) {
    return groupNamePath_.Assign(ViewOf(path).empty() ? nullptr : path);
}

HRESULT SectionInstance::getGroupNamePath(LPCWSTR* out) {
    if (!out) return E_POINTER;
    *out = groupNamePath_.Get();
    if (*out) return S_OK;
    const auto group = Query<ITKVGroupTreeNodeIDEx>(GroupTreeNodeID_);
    return group ? group->getGroupNamePath(out) : S_OK;
}

HRESULT SectionInstance::IsPropertyOverridden(KvOverriddenPropertyEnum property, VARIANT_BOOL* out) {
    return IsOverridden(OverriddenInfo_, kOverriddenBits, property, out);
}

void SectionInstance::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(OverriddenInfo));
    walk(LUMORA_PROPERTY(StyleSheetName));
    walk(LUMORA_PROPERTY(SectionName));
    walk(LUMORA_PROPERTY(Kind), AreaKindMap);
    walk(LUMORA_PROPERTY(GroupTreeNodeID));
    walk(LUMORA_PROPERTY(ReportObjectInstances));
    walk(LUMORA_PROPERTY(BackgroundColor));
    walk(LUMORA_PROPERTY(EnableUnderlaySection));
    walk(LUMORA_PROPERTY(OffsetInPageX));
    walk(LUMORA_PROPERTY(OffsetInPageY));
    walk(LUMORA_PROPERTY(Width));
    walk(LUMORA_PROPERTY(Height));
}

}  // namespace lumora
