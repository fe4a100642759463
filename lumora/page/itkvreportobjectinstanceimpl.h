#pragma once

#include "lumora/core/OverriddenInfo.h"
#include "lumora/core/Persistent.h"

namespace lumora {

/// How the interface table of a report object ends.
using ReportObjectInterfaces =
    InterfaceList<ITKVReportObjectInstance, ITKVReportObjectInstanceEx, PersistentInterfaces>;

/// Answers whether a bookmark, which may be null, leads to a report part that has a name. The bookmark is held
/// meanwhile, because a host's one may take itself from the object that asks it.
HRESULT NamesReportPart(ComPtr<ITKVReportPartBookmark> bookmark, VARIANT_BOOL* out) noexcept;

/// The lowest level of every object that a section holds. Positions are relative to the containing object.
template <class Dual>
class ITKVReportObjectInstanceImpl : public Persistent<Dual>, public ITKVReportObjectInstanceEx {
public:
    using Interfaces = InterfaceList<Dual, ReportObjectInterfaces>;

    LUMORA_VALUE(LONG, OffsetX, 0)
    LUMORA_VALUE(LONG, OffsetY, 0)
    LUMORA_VALUE(LONG, Width, 0)
    LUMORA_VALUE(LONG, Height, 0)
    LUMORA_VALUE(KvObjectInstanceKindEnum, Kind, )
    LUMORA_VALUE(KvRotationEnum, Rotation, kvRotation0)
    LUMORA_VALUE(KvAlignmentEnum, HorizontalAlignment, kvAlignmentDefault)
    LUMORA_VALUE(LONG, OverriddenInfo, 0)
    LUMORA_BORROWABLE_TEXT(ToolTipText)
    LUMORA_BORROWABLE_TEXT(HyperLink)
    LUMORA_BORROWABLE_TEXT(ReportObjectName)
    LUMORA_BORROWABLE_TEXT(StyleSheetName)
    LUMORA_BORROWABLE_TEXT(DataContext)
    LUMORA_BORROWABLE_TEXT(GroupNamePath)
    LUMORA_BORROWABLE_TEXT(GroupName)
    LUMORA_OBJECT(ITKVRuntimeBorder, Border)
    LUMORA_OBJECT(ITKVReportPartBookmark, ReportPartBookmark)
    LUMORA_FLAG(Visible, true)
    LUMORA_FLAG(SplitAtTop, false)
    LUMORA_FLAG(SplitAtBottom, false)
    LUMORA_EXACT_FLAG(Highlight, false)
    LUMORA_EXACT_FLAG(HasObjectEnded, true)

    STDMETHODIMP put_HasBookmark(VARIANT_BOOL value) final { return PutValue(hasBookmark_, value); }
    STDMETHODIMP put_HasPartsDrilldown(VARIANT_BOOL value) final { return PutValue(hasPartsDrilldown_, value); }

    STDMETHODIMP HasReportPartBookmark(VARIANT_BOOL* out) final {
        return NamesReportPart(hasBookmark_ ? ReportPartBookmark_ : nullptr, out);
    }
    STDMETHODIMP HasReportPartDrilldown(VARIANT_BOOL* out) final {
        return NamesReportPart(hasPartsDrilldown_ ? ReportPartBookmark_ : nullptr, out);
    }
    STDMETHODIMP HasHyperLink(VARIANT_BOOL* out) final { return GetFlag(!HyperLink_.IsEmpty(), out); }
    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* out) override { return GetFlag(false, out); }
    STDMETHODIMP IsPropertyOverridden(KvOverriddenPropertyEnum property, VARIANT_BOOL* out) final {
        return IsOverridden(OverriddenInfo_, kOverriddenBits, property, out);
    }

    /// The raw form: the object's own text, not a copy.
    STDMETHODIMP GetObjectText(LPCWSTR* out) final {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Guarded([&] { *out = ObjectText(); });
    }
    STDMETHODIMP GetObjectText(BSTR* out) final {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Guarded([&] { return CopyBstrOut(ObjectText(), out); });
    }

protected:
    explicit ITKVReportObjectInstanceImpl(KvObjectInstanceKindEnum kind) noexcept : Kind_(kind) {}

    /// What the object shows, as plain text that the object keeps; null for a class that shows none.
    virtual const wchar_t* ObjectText() { return nullptr; }

    void Walk(PropertyWalk& walk) override {
        walk(LUMORA_PROPERTY(OffsetX));
        walk(LUMORA_PROPERTY(OffsetY));
        walk(LUMORA_PROPERTY(Width));
        walk(LUMORA_PROPERTY(Height));
        walk(LUMORA_PROPERTY(Visible));
        walk(LUMORA_PROPERTY(SplitAtTop));
        walk(LUMORA_PROPERTY(SplitAtBottom));
        walk(LUMORA_PROPERTY(Kind), ObjectInstanceKindMap);
        walk(LUMORA_PROPERTY(HorizontalAlignment), HorizontalAlignmentMap);
        walk(LUMORA_PROPERTY(Rotation), RotationMap);
        walk(LUMORA_PROPERTY(ReportObjectName));
        walk(LUMORA_PROPERTY(DataContext));
        walk(LUMORA_PROPERTY(HyperLink));
        walk(LUMORA_PROPERTY(ToolTipText));
        walk(LUMORA_PROPERTY(StyleSheetName));
        walk(LUMORA_PROPERTY(Border));
        walk(LUMORA_PROPERTY(ReportPartBookmark));
        walk(LUMORA_PROPERTY(OverriddenInfo));
        walk(LUMORA_PROPERTY(Highlight));
    }

private:
    static constexpr OverriddenBit kOverriddenBits[] = {
        {kvOverriddenPropertyVisible, 0x1},
        {kvOverriddenPropertyHorizontalAlignment, 0x8},
        {kvOverriddenPropertyRotation, 0x10},
        {kvOverriddenPropertyStyleSheetName, 0x20},
    };

    bool hasBookmark_ = false;
    bool hasPartsDrilldown_ = false;
};

}  // namespace lumora
