#include <cstring>

#include "tests/support/ClassOverride.h"
#include "tests/support/LateBound.h"
#include "tests/support/StringNodes.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Field = ComPtr<ITKVFieldObjectInstance>;

Field NewField(_KVStringListNode* strings = nullptr, REFCLSID clsid = CLSID_FieldObjectInstance) {
    const auto field = Create<ITKVFieldObjectInstance>(clsid);
    CheckHResult(Query<ITKVFieldObjectInstanceEx>(field)->setFieldStrings(strings));
    return field;
}

/// A host's field: it aggregates one of ours and shows nothing of it but its dual interface.
class HostField : public TestObject<IUnknown> {
public:
    HostField() {
        CheckHResult(CoCreateInstance(CLSID_FieldObjectInstance, this, CLSCTX_ALL, IID_IUnknown, inner_.PutVoid()));
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final {
        return iid == IID_ITKVFieldObjectInstance ? inner_->QueryInterface(iid, out)
                                                  : TestObject::QueryInterface(iid, out);
    }

private:
    ComPtr<IUnknown> inner_;
};

/// A string collection that has room for one string.
class FullCollection : public TestObject<IStringCollection> {
public:
    STDMETHODIMP Add(BSTR) final { return std::exchange(full_, true) ? E_OUTOFMEMORY : S_OK; }

    STDMETHODIMP GetTypeInfoCount(UINT*) final { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) final { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) final { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) final {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IStringCollection**) final { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStringCollection*, VARIANT_BOOL) final { return E_NOTIMPL; }
    STDMETHODIMP Equals(IStringCollection*, VARIANT_BOOL*) final { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) final { return E_NOTIMPL; }
    STDMETHODIMP get__NewEnum(IUnknown**) final { return E_NOTIMPL; }
    STDMETHODIMP get_Item(LONG, BSTR*) final { return E_NOTIMPL; }
    STDMETHODIMP put_Item(LONG, BSTR) final { return E_NOTIMPL; }
    STDMETHODIMP get_Count(LONG*) final { return E_NOTIMPL; }
    STDMETHODIMP Remove(LONG) final { return E_NOTIMPL; }
    STDMETHODIMP Insert(LONG, BSTR) final { return E_NOTIMPL; }
    STDMETHODIMP RemoveAll() final { return E_NOTIMPL; }
    STDMETHODIMP EnsureCapacity(LONG) final { return E_NOTIMPL; }
    STDMETHODIMP FindIndexOf(BSTR, LONG*) final { return E_NOTIMPL; }

private:
    bool full_ = false;
};

VARIANT ReferenceTo(wchar_t* word) {
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_UI2;
    reference.byref = word;
    return reference;
}

}  // namespace

TEST_CASE("a field's text joins the lines of a string or a stored memo, and is the first line of anything else") {
    const struct {
        KvFieldValueTypeEnum type;
        std::vector<const wchar_t*> strings;
        std::wstring text;
    } cases[] = {
        {kvFieldValueTypeString, {}, L""},
        {kvFieldValueTypeString, {L"a", L"", L"b"}, L"a\r\n\r\nb"},
        {kvFieldValueTypePersistentMemo, {L"a", nullptr}, L"a\r\n"},
        {kvFieldValueTypeTransientMemo, {L"12", L"x"}, L"12"},
        {kvFieldValueTypeInt32s, {nullptr, L"x"}, L""},
    };
    for (const auto& [type, strings, text] : cases) {
        StringNodes nodes(strings);
        const Field field = NewField(nodes.First());
        CHECK_OK(field->put_FieldValueType(type));
        CHECK(CALL(field, GetObjectText) == text);
        CHECK(CALL(Query<ITKVReportObjectInstanceEx>(field), GetObjectText) == text);
    }
}

TEST_CASE("a field's text and collection are built once, and a copy has no text") {
    StringNodes first({L"a", nullptr, L"b"}), second({L"c"});
    const Field field = NewField();
    const auto raw = Query<ITKVFieldObjectInstanceEx>(field);
    CHECK(CALL(field, GetObjectText) == L"");

    for (StringNodes* nodes : {&first, &second}) {
        CHECK_OK(raw->setFieldStrings(nodes->First()));
        CHECK(CALL(raw, getFieldStrings) == nodes->First());
        CHECK(CALL(field, GetObjectText) == L"a");
        CHECK(StringsOf(GET(field, FieldStrings)) == Strings{L"a", L"<null>", L"b"});
    }
    CHECK(CALL(CloneOf(field), GetObjectText) == L"");
}

TEST_CASE("a numeric field's text is its first string between the decorations, or empty without one") {
    StringNodes blank({L"", L"8"}), number({L"7", L"8"});
    const Field field = NewField(blank.First(), CLSID_NumericFieldObjectInstance);
    CHECK_OK(field->put_FieldValueType(kvFieldValueTypeString));
    const LateBound late(field.Get());
    for (const std::wstring piece : {L"FixedLeft", L"FixedRight", L"LeftFill", L"RightFill", L"Suffix",
                                     L"PrefixReserve", L"SuffixReserve", L"FixedLeftReserve", L"FixedRightReserve"}) {
        CHECK_OK(late.Put(piece, Variant(Bstr(L"[" + piece + L"]"))));
    }
    const auto raw = Query<ITKVNumericFieldObjectInstanceEx>(field);
    CHECK_OK(raw->setPrefix(L"$"));
    CHECK(CALL(field, GetObjectText) == L"");

    CHECK_OK(Query<ITKVFieldObjectInstanceEx>(field)->setFieldStrings(number.First()));
    for (const wchar_t* laterPrefix : {L"$", L"#"}) {
        CHECK_OK(raw->setPrefix(laterPrefix));
        CHECK(CALL(field, GetObjectText) == L"[FixedLeft][LeftFill]$7[Suffix][RightFill][FixedRight]");
    }
}

TEST_CASE("copies and XML carry field strings that nobody has asked for") {
    StringNodes nodes({L"a", L"b"}), others({L"a", L"B"});
    const auto check = [&](const Field& copy) {
        CHECK(StringsOf(GET(copy, FieldStrings)) == Strings{L"a", L"b"});
        CHECK(Equal(copy, NewField(nodes.First())));
        CHECK(Equal(NewField(nodes.First()), copy));
        CHECK_FALSE(Equal(NewField(others.First()), copy));
    };
    for (const bool deep : {true, false}) {
        const Field source = NewField(nodes.First());
        const Field clone = CloneOf(source, deep);
        CHECK(IsSameObject(GET(clone, FieldStrings).Get(), GET(source, FieldStrings).Get()) == !deep);
        check(clone);
    }
    for (const Field& target :
         {NewField(others.First()), Query<ITKVFieldObjectInstance>(MakeTestObject<HostField>())}) {
        CHECK_OK(NewField(nodes.First())->CopyTo(target.Get(), VARIANT_TRUE));
        check(target);
    }
    const Field loaded = NewField(others.First());
    CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(NewField(nodes.First()).Get())));
    check(loaded);
}

TEST_CASE("field strings and Flash parameters whose build failed half-way are not kept") {
    StringNodes nodes({L"a", L"b"});
    const Field field = NewField(nodes.First());
    const auto flash = Create<ITKVFlashObjectInstance>(CLSID_FlashObjectInstance);
    CHECK_OK(Query<ITKVFlashObjectInstanceEx>(flash)->setParamValues(nodes.First()));
    {
        const ClassOverride full(CLSID_StringCollection, [] { return MakeTestObject<FullCollection>(); });
        ComPtr<IStringCollection> strings;
        CHECK_HR(flash->get_ParamValues(strings.Put()), E_OUTOFMEMORY);
        CHECK_HR(field->get_FieldStrings(strings.Put()), E_OUTOFMEMORY);
        CHECK_HR(field->get_FieldStrings(strings.Put()), E_OUTOFMEMORY);
        CHECK_HR(field->CopyTo(NewField().Get(), VARIANT_FALSE), E_OUTOFMEMORY);
        CHECK_FALSE(TakeErrorDescription().empty());
    }
    CHECK(StringsOf(GET(field, FieldStrings)) == Strings{L"a", L"b"});
    CHECK(StringsOf(GET(flash, ParamValues)) == Strings{L"a", L"b"});
}

TEST_CASE("a plain field copies into any field class, kind included, but none of those into it") {
    StringNodes nodes({L"a"});
    const Field plain = NewField(nodes.First());
    for (const CLSID& clsid :
         {CLSID_FieldObjectInstanceInGrid, CLSID_NumericFieldObjectInstance, CLSID_NumericFieldObjectInstanceInGrid}) {
        const Field richer = NewField(nullptr, clsid);
        CHECK_HR(richer->CopyTo(plain.Get(), VARIANT_TRUE), E_NOINTERFACE);
        CHECK_OK(plain->CopyTo(richer.Get(), VARIANT_TRUE));
        CHECK(GET(richer, Kind) == kvObjectInstanceKindFieldObject);
        CHECK(Equal(plain, richer));
        CHECK_FALSE(Equal(richer, plain));
    }
}

TEST_CASE("a field offers drill-down for database, formula, summary and group name fields") {
    const Field field = NewField();
    for (LONG kind = -1; kind <= 10; ++kind) {
        CHECK_OK(field->put_FieldType(KvRuntimeFieldKindEnum(kind)));
        CHECK(CALL(field, CanBeDrillDown) == ToVariantBool(kind == 1 || kind == 5 || kind == 6 || kind == 8));
    }
}

TEST_CASE("raw data that cannot be copied is refused, and its getter reads nothing of the caller's VARIANT") {
    const Field field = NewField();
    CHECK_OK(field->put_RawData(Variant(Bstr(L"kept"))));
    VARIANT garbage;
    std::memset(&garbage, 0x7F, sizeof garbage);
    CHECK_HR(field->put_RawData(garbage), DISP_E_BADVARTYPE);

    garbage.vt = VT_DISPATCH;
    REQUIRE_OK(field->get_RawData(&garbage));
    CHECK(Bstr::Adopt(garbage.bstrVal).View() == L"kept");
}

TEST_CASE("raw data that a script puts from a variable keeps the value, not the variable") {
    const Field field = NewField();
    Variant variable(Bstr(L"value"));
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &variable;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{&reference, &put, 1, 1};
    REQUIRE_OK(field->Invoke(0x35, IID_NULL, 0, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr, nullptr));

    variable = Variant(Bstr(L"changed"));
    CHECK(Describe(GET(field, RawData)) == L"value");
}

TEST_CASE("a reference to a word that a caller puts as raw data stays one number") {
    wchar_t word[] = L"Ab", sameWord[] = L"Ac";
    const Field field = NewField(), other = NewField();
    CHECK_OK(field->put_RawData(ReferenceTo(word)));
    CHECK_OK(other->put_RawData(ReferenceTo(sameWord)));
    CHECK(Equal(field, other));
    CHECK(GET(CloneOf(field), RawData).byref == word);

    const Element saved = SaveToElement(field.Get());
    CHECK(Attribute(Child(saved, L"RawData"), L"VariantType") == L"Integer");
    CHECK(ChildText(saved, L"RawData") == L"65");
}

}  // namespace lumora::test
