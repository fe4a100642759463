#pragma once

#include "lumora/fields/RawValue.h"
#include "lumora/fields/StringList.h"
#include "lumora/page/itkvreportobjectinstanceimpl.h"
#include "lumora/text/FieldIdentity.h"
#include "lumora/text/ObjectTextKeeper.h"

namespace lumora {

/// How the interface table of a field ends.
using FieldInterfaces = InterfaceList<ITKVFieldObjectInstance, ITKVFieldObjectInstanceEx, ReportObjectInterfaces>;

/// Appends the display strings as lines for a string or a stored memo, and only the first for any other value.
void JoinFieldStrings(const _KVStringListNode* strings, KvFieldValueTypeEnum type, InlineWideBuffer& text);

/// What a field's interface cannot carry whole. A copy or compare reaches it on a peer of any field class.
struct FieldContents {
    StringList FieldStrings_;
    RawValue RawData_;
};

/// The level of the report objects that show one value of a field.
template <class Dual>
class ITKVFieldObjectInstanceImpl : public FieldIdentity<ITKVReportObjectInstanceImpl<Dual>, ITKVFieldObjectInstanceEx>,
                                    public FieldContents {
    using Base = FieldIdentity<ITKVReportObjectInstanceImpl<Dual>, ITKVFieldObjectInstanceEx>;

public:
    LUMORA_OBJECT(ITKVRuntimeFontColor, FontColor)
    LUMORA_OBJECT(ITKVFieldFormat, FieldFormat)
    LUMORA_FLAG(IsPrintTimeField, false)
    LUMORA_FLAG(LeftAlignFixedLeft, false)
    LUMORA_FLAG(RightAlignFixedRight, false)
    LUMORA_FLAG(AllowClipping, false)
    LUMORA_FLAG(FieldHasRawValue, false)

    STDMETHODIMP get_FieldStrings(IStringCollection** out) final { return FieldStrings_.GetCollection(out); }
    STDMETHODIMP put_FieldStrings(IStringCollection*) final { return E_NOTIMPL; }
    STDMETHODIMP getFieldStrings(_KVStringListNode** out) final { return GetValue(FieldStrings_.Nodes(), out); }
    STDMETHODIMP setFieldStrings(_KVStringListNode* nodes) final { return FieldStrings_.Borrow(nodes); }

    STDMETHODIMP get_RawData(VARIANT* out) final { return RawData_.Get(out); }
    STDMETHODIMP put_RawData(VARIANT value) final { return RawData_.Put(value); }

    /// For the reader: makes RawData a text in the arena, which the field must keep alive. Null is an absent text.
    void BorrowRawText(const wchar_t* text) noexcept { RawData_.BorrowText(text); }

    /// A script would take the reader's text for one number, and might follow the reference after the field is gone.
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) final {
        const HRESULT invoked = Base::Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
        const bool gotRawData = SUCCEEDED(invoked) && id == kRawDataId && (flags & DISPATCH_PROPERTYGET) && result;
        return gotRawData ? RawData_.MakeSelfContained(*result) : invoked;
    }

protected:
    using Base::Base;

    virtual void BuildObjectText(InlineWideBuffer& text) const {
        JoinFieldStrings(FieldStrings_.Nodes(), FieldValueType_, text);
    }

    void Walk(PropertyWalk& walk) override {
        Base::Walk(walk);
        auto* peer = walk.OwnPeer<FieldContents>();
        walk(LUMORA_PROPERTY(FontColor));
        walk(LUMORA_PROPERTY(FieldFormat));
        StringList::Walk(walk, LUMORA_PROPERTY(FieldStrings), peer ? &peer->FieldStrings_ : nullptr);
        RawData_.Walk(walk, peer ? &peer->RawData_ : nullptr);
        walk(LUMORA_PROPERTY(FieldName));
        walk(LUMORA_PROPERTY(FieldHasRawValue));
        walk(LUMORA_PROPERTY(IsConstantField));
        walk(LUMORA_PROPERTY(IsPrintTimeField));
        walk(LUMORA_PROPERTY(LeftAlignFixedLeft));
        walk(LUMORA_PROPERTY(RightAlignFixedRight));
        walk(LUMORA_PROPERTY(AllowClipping));
        walk(LUMORA_PROPERTY(FieldType), RuntimeFieldKindMap);
        walk(LUMORA_PROPERTY(FieldValueType), FieldValueTypeMap);
    }

private:
    using Base::FieldName_, Base::FieldType_, Base::FieldValueType_, Base::IsConstantField_;

    static constexpr DISPID kRawDataId = 0x35;

    const wchar_t* ObjectText() final {
        return objectText_.Get([this](InlineWideBuffer& text) { BuildObjectText(text); });
    }

    ObjectTextKeeper objectText_;
};

}  // namespace lumora
