/*
 * Checks the font object through its typed interface, its raw companion and late binding, and the
 * font colour's override flags. The cases cover values that depend on each other, such as weight
 * and bold, and the places where loading or copying treats them differently from the setters.
 * GetLateBound reads a property by its dispatch id, as a scripting client would.
 */
#include "tests/support/LateBound.h"
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

ComPtr<ITKVFont> NewFont() {
    return Create<ITKVFont>(CLSID_RuntimeFont);
}

// Hands back the bare HRESULT, because the late binding case has to tell a refused id from an
// unknown one.
HRESULT GetLateBound(const ComPtr<IFontDisp>& font, DISPID id, Variant& value) {
    DISPPARAMS none{};
    return font->Invoke(id, IID_NULL, LOCALE_NEUTRAL, DISPATCH_PROPERTYGET, &none, value.Put(), nullptr, nullptr);
}

}  // namespace

TEST_CASE("a font keeps its weight and its bold flag in step") {
    // A font is bold from weight 700 on. Setting the flag to what it already is leaves the weight
    // alone, so 900 stays 900 and 300 stays 300. Otherwise the weight jumps to 700 or 400,
    // whatever it was before.
    const struct {
        SHORT weight;
        bool isBold;
        SHORT whenSet, whenCleared;
    } cases[] = {{300, false, 700, 300},
                 {699, false, 700, 699},
                 {700, true, 700, 400},
                 {900, true, 900, 400},
                 {-1, false, 700, -1}};
    const auto font = NewFont();
    for (const auto& [weight, isBold, whenSet, whenCleared] : cases) {
        // The weight is put again on each pass, since put_Bold may have changed it. The 1 shows
        // that a true value need not be VARIANT_TRUE.
        for (const VARIANT_BOOL bold : {1, 0}) {
            CHECK_OK(font->put_Weight(weight));
            CHECK(GET(font, Bold) == ToVariantBool(isBold));
            CHECK_OK(font->put_Bold(bold));
            CHECK(GET(font, Weight) == (bold ? whenSet : whenCleared));
        }
    }
}

TEST_CASE("a font's name is its own copy and never null") {
    const auto font = NewFont();
    const auto raw = Query<IRuntimeFontEx>(font);
    std::wstring name = L"Serif";
    CHECK_OK(raw->setName(name.c_str()));
    // Changing the caller's buffer must not reach the font.
    name[0] = L'x';
    // The font is given the very pointer it handed out, so the setter must not lose the old text
    // before it has copied the new.
    CHECK_OK(raw->setName(CALL(raw, getName)));
    CHECK(GET(CloneOf(font), Name) == L"Serif");

    // Null arrives by three routes, the raw setter, the property and xsi:nil in XML, and each
    // reads back as empty text.
    CHECK_OK(raw->setName(nullptr));
    CHECK(GET(font, Name) == L"");
    CHECK_OK(font->put_Name(nullptr));
    CHECK(GET(font, Name) == L"");
    CHECK_OK(LoadFromElement(font.Get(), ParseElement(L"<Font><Name xsi:nil='true'/></Font>")));
    CHECK(GET(font, Name) == L"");
}

TEST_CASE("a font saves its size in two halves, and loads weight and bold flag as they were saved") {
    const auto font = NewFont();
    // The upper half is 2 and the lower half is 0xFFFFFFFF, which is saved as the signed number
    // -1.
    CHECK_OK(font->put_Size({.int64 = 0x2FFFFFFFF}));
    const Element saved = SaveToElement(font.Get());
    CHECK(ChildText(saved, L"Size.Low") == L"-1");
    CHECK(ChildText(saved, L"Size.High") == L"2");

    const auto loaded = NewFont();
    CHECK_OK(LoadFromElement(loaded.Get(), saved));
    CHECK(GET(loaded, Size).int64 == 0x2FFFFFFFF);
    // Only the upper half differs now, so comparing the lower half alone would miss it.
    CHECK_OK(loaded->put_Size({.int64 = 0xFFFFFFFF}));
    CHECK_FALSE(Equal(font, loaded));

    // The setters cannot produce bold at weight 400. Loading keeps both values as they stand,
    // while the clone below follows the weight and is no longer bold.
    CHECK_OK(LoadFromElement(font.Get(), ParseElement(L"<Font><Bold>true</Bold><Weight>400</Weight></Font>")));
    CHECK(GET(font, Bold) == VARIANT_TRUE);
    CHECK(GET(font, Weight) == 400);
    CHECK(GET(CloneOf(font), Bold) == VARIANT_FALSE);
}

TEST_CASE("late binding sees a standard OLE font with eight properties") {
    const auto font = NewFont();
    CHECK_OK(font->put_Weight(800));
    const auto dispatch = Query<IFontDisp>(font);

    DISPID id = DISPID_UNKNOWN;
    // The name is taken by value because GetIDsOfNames wants a pointer to writable text.
    const auto lookUp = [&](std::wstring member) {
        LPOLESTR name = member.data();
        return dispatch->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_NEUTRAL, &id);
    };
    CHECK_HR(lookUp(L"Clone"), DISP_E_UNKNOWNNAME);
    CHECK_OK(lookUp(L"Weight"));
    Variant value;
    CHECK_OK(GetLateBound(dispatch, id, value));
    CHECK(Describe(value) == L"800");

    // The standard OLE font numbers its properties 0 and 2 to 8, which leaves 1 out. The ids
    // refused next answer E_NOTIMPL, unlike 100, which is reported as no member at all.
    for (const DISPID passed : {0, 2, 8}) CHECK_OK(GetLateBound(dispatch, passed, value));
    for (const DISPID refused : {-1, 1, 9, 0x3E9, 0x3EC}) CHECK_HR(GetLateBound(dispatch, refused, value), E_NOTIMPL);
    CHECK_HR(GetLateBound(dispatch, 100, value), DISP_E_MEMBERNOTFOUND);

    CHECK(CALL(dispatch, GetTypeInfoCount) == 1);
    ComPtr<ITypeInfo> type;
    REQUIRE_OK(dispatch->GetTypeInfo(0, LOCALE_NEUTRAL, type.Put()));
    Bstr typeName;
    CHECK_OK(type->GetDocumentation(MEMBERID_NIL, typeName.Put(), nullptr, nullptr, nullptr));
    CHECK(typeName.View() == L"Font");

    CHECK_HR(dispatch->GetTypeInfoCount(nullptr), E_POINTER);
    CHECK_HR(dispatch->GetTypeInfo(0, LOCALE_NEUTRAL, nullptr), E_POINTER);
    CHECK_HR(dispatch->GetIDsOfNames(IID_NULL, nullptr, 1, LOCALE_NEUTRAL, &id), E_INVALIDARG);
}

TEST_CASE("a font colour says which of its two parts was overridden") {
    const auto fontColor = Create<ITKVRuntimeFontColor>(CLSID_RuntimeFontColor);
    const auto answer = [&](KvOverriddenPropertyEnum property) {
        // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so it shows whether the call wrote an
        // answer. For a property that is neither colour nor font the call succeeds and leaves it
        // untouched.
        VARIANT_BOOL overridden = 7;
        CHECK_OK(fontColor->IsPropertyOverridden(property, &overridden));
        return overridden;
    };
    // Bit 1 stands for the colour and bit 2 for the font.
    for (const LONG mask : {1, 2}) {
        CHECK_OK(fontColor->put_OverriddenInfo(mask));
        CHECK(answer(kvOverriddenPropertyColor) == ToVariantBool(mask == 1));
        CHECK(answer(kvOverriddenPropertyFont) == ToVariantBool(mask == 2));
        CHECK(answer(kvOverriddenPropertyVisible) == 7);
    }
}

}  // namespace lumora::test
