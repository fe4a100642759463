#include "lumora/text/RuntimeFont.h"

#include <olectl.h>

namespace lumora {
namespace {

constexpr wchar_t kJapaneseFace[] = L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";

/// Passes the filter although the font has no such member.
constexpr DISPID kReservedDispId = 100;

bool IsDispatched(DISPID id) noexcept {
    return id == DISPID_FONT_NAME || (id >= DISPID_FONT_SIZE && id <= DISPID_FONT_CHARSET) || id == kReservedDispId;
}

Bstr GuiFontFace() {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return Bstr(font.lfFaceName);
}

}  // namespace

void RuntimeFont::CreateDefaultFont() {
    const bool japanese = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE;
    Name_.Own(japanese ? Bstr(kJapaneseFace) : GuiFontFace());
    if (japanese) Charset_ = SHIFTJIS_CHARSET;

    FONTDESC description{
        sizeof description, const_cast<LPOLESTR>(Name_.Get()), Size_, Weight_, Charset_, Italic_, Underline_,
        Strikethrough_};
    CheckHResult(OleCreateFontIndirect(&description, IID_IFontDisp, oleFont_.PutVoid()));
}

STDMETHODIMP RuntimeFont::put_Bold(VARIANT_BOOL value) {
    Bold_ = value != VARIANT_FALSE;
    if (Bold_ && Weight_ < FW_BOLD) Weight_ = FW_BOLD;
    if (!Bold_ && Weight_ >= FW_BOLD) Weight_ = FW_NORMAL;
    return S_OK;
}

STDMETHODIMP RuntimeFont::put_Weight(SHORT value) {
    SetWeightAndBold(value, value >= FW_BOLD);
    return S_OK;
}

// The system's font does not check its pointers, so these three do.

STDMETHODIMP RuntimeFont::GetTypeInfoCount(UINT* count) {
    return count ? oleFont_->GetTypeInfoCount(count) : E_POINTER;
}

STDMETHODIMP RuntimeFont::GetTypeInfo(UINT index, LCID locale, ITypeInfo** out) {
    return out ? oleFont_->GetTypeInfo(index, locale, out) : E_POINTER;
}

STDMETHODIMP RuntimeFont::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    return names && ids ? oleFont_->GetIDsOfNames(iid, names, count, locale, ids) : E_INVALIDARG;
}

STDMETHODIMP RuntimeFont::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                 EXCEPINFO* exception, UINT* badArgument) {
    if (!IsDispatched(id)) return E_NOTIMPL;
    return Persistent::Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
}

void RuntimeFont::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(Name));
    if (!Name_.Get()) Name_.Borrow(L"");  // loaded as nil
    WalkSize(walk);
    walk(LUMORA_PROPERTY(Bold));
    walk(LUMORA_PROPERTY(Italic));
    walk(LUMORA_PROPERTY(Underline));
    walk(LUMORA_PROPERTY(Strikethrough));
    walk(LUMORA_PROPERTY(Weight));
    walk(LUMORA_PROPERTY(Charset));
}

void RuntimeFont::WalkSize(PropertyWalk& walk) {
    if (walk.Copying()) PassOnFailure(walk.Peer<Dual>().put_Size(Size_));
    if (walk.Comparing()) {
        CURRENCY theirs{};
        PassOnFailure(walk.Peer<Dual>().get_Size(&theirs));
        walk.SetEqual(CurrencyEquals(Size_, theirs));
    }
    if (walk.Saving() || walk.Loading()) {
        walk.Serialize(L"Size.Low", Size_.Lo);
        walk.Serialize(L"Size.High", Size_.Hi);
    }
}

}  // namespace lumora
