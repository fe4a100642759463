#include "lumora/fields/RawValue.h"

namespace lumora {
namespace {

constexpr VARTYPE kReferenceToWord = VT_BYREF | VT_UI2;
constexpr wchar_t kElement[] = L"RawData";

Variant RawDataOf(ITKVFieldObjectInstance& field) {
    Variant value;
    PassOnFailure(field.get_RawData(value.Put()));
    return value;
}

}  // namespace

HRESULT RawValue::Put(const VARIANT& value) noexcept {
    const HRESULT result = PutVariant(value_, value);
    if (SUCCEEDED(result)) isText_ = false;
    return result;
}

void RawValue::BorrowText(const wchar_t* text) noexcept {
    value_.Put()->vt = kReferenceToWord;
    value_.byref = const_cast<wchar_t*>(text ? text : L"");
    isText_ = true;
}

Variant RawValue::SelfContained() const {
    return isText_ ? Variant(Bstr(static_cast<const wchar_t*>(value_.byref))) : value_;
}

HRESULT RawValue::MakeSelfContained(VARIANT& result) const noexcept {
    if (!isText_) return S_OK;
    VariantInit(&result);
    return Guarded([&] { result = SelfContained().Detach(); });
}

void RawValue::Walk(PropertyWalk& walk, const RawValue* ofPeer) {
    if (walk.Copying()) PassOnFailure(walk.Peer<ITKVFieldObjectInstance>().put_RawData(SelfContained()));
    if (walk.Comparing()) {
        const Variant theirs = ofPeer ? ofPeer->SelfContained() : RawDataOf(walk.Peer<ITKVFieldObjectInstance>());
        walk.SetEqual(VariantEquals(SelfContained(), theirs));
    }
    if (walk.Saving()) {
        Variant saved = SelfContained();
        if (saved.vt == kReferenceToWord) saved = Variant(DerefVariant(saved));
        walk.Serialize(kElement, saved);
    }
    if (walk.Loading()) {
        isText_ = false;
        walk.Serialize(kElement, value_);
    }
}

}  // namespace lumora
