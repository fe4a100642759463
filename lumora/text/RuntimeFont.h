#pragma once

#include "idl/Internal.h"
#include "lumora/core/Persistent.h"

namespace lumora {

/// The font of a run of text. To late-bound callers it is a standard OLE font with that font's eight properties.
class RuntimeFont : public Persistent<ITKVFont>, public IRuntimeFontEx {
public:
    using Interfaces = InterfaceList<Dual, IRuntimeFontEx, IDispatch, AnsweredBy<IFontDisp, Dual>, IXmlPersistable>;

    RuntimeFont() { CreateDefaultFont(); }

    LUMORA_STRING(Name, L"")
    LUMORA_VALUE(CURRENCY, Size, .int64 = kTenPoints)
    LUMORA_FLAG(Italic, false)
    LUMORA_FLAG(Underline, false)
    LUMORA_FLAG(Strikethrough, false)
    LUMORA_VALUE(SHORT, Charset, DEFAULT_CHARSET)

    // Setting either of these two brings the other into step.
    STDMETHODIMP get_Bold(VARIANT_BOOL* out) final { return GetFlag(Bold_, out); }
    STDMETHODIMP put_Bold(VARIANT_BOOL value) final;
    STDMETHODIMP get_Weight(SHORT* out) final { return GetValue(Weight_, out); }
    STDMETHODIMP put_Weight(SHORT value) final;

    /// For a reader, whose data need not have the two in step.
    void SetWeightAndBold(SHORT weight, bool bold) noexcept {
        Weight_ = weight;
        Bold_ = bold;
    }

    STDMETHODIMP getName(LPCWSTR* out) final { return GetValue(Name_.Get(), out); }
    /// Unlike other raw setters this one copies: a font must not depend on an arena.
    STDMETHODIMP setName(LPCWSTR value) final { return Name_.Assign(value ? value : L""); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) final;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** out) final;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) final;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) final;

private:
    static constexpr LONGLONG kTenPoints = 100000;

    void CreateDefaultFont();
    void Walk(PropertyWalk& walk) final;
    void WalkSize(PropertyWalk& walk);

    bool Bold_ = false;
    SHORT Weight_ = FW_NORMAL;
    /// Serves type information and name lookup only, so it never learns of a change.
    ComPtr<IFontDisp> oleFont_;
};

}  // namespace lumora
