// Late binding as a script engine does it: through the object's own IDispatch.

#include "tests/support/LateBound.h"
#include "tests/support/Objects.h"
#include "tests/support/ShortControls.h"

namespace lumora::test {
namespace {

// Also checks that result and identifier agree: DISP_E_UNKNOWNNAME must come with DISPID_UNKNOWN,
// and S_OK with anything else. The name is taken by value because GetIDsOfNames wants a pointer to
// writable text.
DISPID IdOf(const ComPtr<IDispatch>& object, std::wstring name) {
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    const HRESULT result = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    CHECK_HR(result, id == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK);
    return id;
}

// What a script engine gets back from one call. The last three members come from the EXCEPINFO,
// which starts out zeroed, so they say something only if the object has filled it in.
struct Outcome {
    HRESULT result;
    Variant value;
    SCODE raised;
    Bstr source, description;
};

// Takes the arguments in the order in which a script writes them. A name that the object does not
// know is passed on as DISPID_UNKNOWN, so that Invoke itself has to refuse it.
Outcome Invoke(const ComPtr<IDispatch>& object, const std::wstring& name, WORD kind,
               std::vector<Variant> arguments = {}) {
    // IDispatch wants the last argument first: a call with (-1, controls) goes out as {controls,
    // -1}.
    std::ranges::reverse(arguments);
    DISPID put = DISPID_PROPERTYPUT;
    // An assignment must mark its new value with the name DISPID_PROPERTYPUT. Named arguments
    // stand first in the array, which is where the reversal puts the value.
    const bool puts = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS parameters{arguments.data(), &put, UINT(arguments.size()), puts ? 1u : 0u};
    Variant value;
    EXCEPINFO exception{};
    const HRESULT result = object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                          value.Put(), &exception, nullptr);
    // The strings of an EXCEPINFO belong to the caller, so the outcome takes them over.
    return {result, std::move(value), exception.scode, Bstr::Adopt(exception.bstrSource),
            Bstr::Adopt(exception.bstrDescription)};
}

Variant Object(const ComPtr<IDispatch>& object) {
    return Variant(object);
}

}  // namespace

TEST_CASE("an object describes itself by its dual interface in the type library") {
    const auto button = Create<IDispatch>(CLSID_ToolbarButtonControl);
    CHECK(CALL(button, GetTypeInfoCount) == 1);
    CHECK_HR(button->GetTypeInfoCount(nullptr), E_POINTER);
    CHECK_HR(button->GetTypeInfo(0, LOCALE_NEUTRAL, nullptr), E_POINTER);

    ComPtr<ITypeInfo> type;
    // The index is not held against the count: 7 succeeds although the count is 1.
    REQUIRE_OK(button->GetTypeInfo(7, LOCALE_NEUTRAL, type.Put()));
    ComPtr<ITypeLib> library;
    REQUIRE_OK(type->GetContainingTypeLib(library.Put(), nullptr));
    Bstr typeName, libraryName;
    CHECK_OK(type->GetDocumentation(MEMBERID_NIL, typeName.Put(), nullptr, nullptr, nullptr));
    CHECK_OK(library->GetDocumentation(-1, libraryName.Put(), nullptr, nullptr, nullptr));
    CHECK(typeName.View() == L"ITKVToolbarButtonControl");
    CHECK(libraryName.View() == L"LUMORALib");

    // Names match in any case, as `copyto` and `EQUALS` show. The last entry is a name that this
    // object does not have.
    const std::pair<const wchar_t*, DISPID> members[] = {
        {L"Clone", 0x3E9},
        {L"copyto", 0x3EA},
        {L"EQUALS", 0x3EB},
        {L"ClassName", 0x3EC},
        {L"Name", 1},
        {L"PartnerControl", 0x15},
        {L"LabelText", DISPID_UNKNOWN},
    };
    for (const auto& [name, id] : members) CHECK(IdOf(button, name) == id);
}

TEST_CASE("a late-bound call converts its arguments, and assigns an object with or without Set") {
    const auto toolbar = Create<ITKVToolbar>(CLSID_Toolbar);
    CHECK_OK(Invoke(toolbar, L"Width", DISPATCH_PROPERTYPUT, {Variant(Bstr(L"640"))}).result);
    // A script engine cannot tell a method from a property with arguments when it uses the value,
    // so it passes both flags.
    CHECK(Describe(Invoke(toolbar, L"GetWidthAndUnit", DISPATCH_METHOD | DISPATCH_PROPERTYGET).value) == L"640.0px");
    CHECK_HR(Invoke(toolbar, L"Width", DISPATCH_PROPERTYPUT, {Variant(Bstr(L"wide"))}).result, DISP_E_TYPEMISMATCH);
    CHECK_HR(Invoke(toolbar, L"InsertToolbarAt", DISPATCH_METHOD).result, DISP_E_BADPARAMCOUNT);
    CHECK_HR(Invoke(toolbar, L"Absent", DISPATCH_METHOD).result, DISP_E_MEMBERNOTFOUND);

    // `Set` arrives as a put by reference and a plain assignment as a put by value. Each round
    // uses a new collection, so the second cannot pass on what the first has stored.
    for (const WORD kind : {DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF}) {
        const auto controls = Create<ITKVToolbarControls>(CLSID_ToolbarControls);
        CHECK_OK(Invoke(toolbar, L"Controls", kind, {Object(controls)}).result);
        CHECK(GET(toolbar, Controls).Get() == controls.Get());
    }
}

TEST_CASE("a late-bound clone or copy is deep unless it says otherwise") {
    const auto box = Create<ITKVToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
    // Compares the addresses of the two lists: a shallow copy points to the box's own list, a deep
    // one does not.
    const auto sharesList = [&](IUnknown* other) {
        const auto copy = Query<ITKVToolbarComboBoxControl>(other);
        REQUIRE(copy);
        return GET(copy, ListItems).Get() == GET(box, ListItems).Get();
    };
    CHECK_FALSE(sharesList(Invoke(box, L"Clone", DISPATCH_METHOD).value.pdispVal));

    const Variant shallow = Invoke(box, L"Clone", DISPATCH_METHOD, {BoolVariant(false)}).value;
    CHECK(sharesList(shallow.pdispVal));
    // The target still shares the list from the shallow clone, so the next check passes only if
    // the copy has replaced it.
    CHECK_OK(Invoke(box, L"CopyTo", DISPATCH_METHOD, {shallow}).result);
    CHECK_FALSE(sharesList(shallow.pdispVal));
}

TEST_CASE("a late-bound call that fails tells its own error, and never an earlier one") {
    const auto toolbar = Create<ITKVToolbar>(CLSID_Toolbar);
    const auto controls = MakeTestObject<ShortControls>();
    const Bstr name(L"Print");
    CHECK_OK(toolbar->put_Controls(controls.Get()));

    const Outcome search = Invoke(toolbar, L"FindElementWithName", DISPATCH_METHOD, {Variant(name)});
    // Invoke reports only that there was an exception. The HRESULT of the method itself travels in
    // the EXCEPINFO.
    CHECK_HR(search.result, DISP_E_EXCEPTION);
    CHECK_HR(search.raised, E_ACCESSDENIED);
    CHECK(search.source.View() == L"Lumora.dll");
    CHECK(search.description.View() == L"Out of reach");

    LONG index;
    CHECK_HR(toolbar->FindElementWithName(name.Get(), &index), E_ACCESSDENIED);  // whose error nobody takes
    // The direct call has left "Out of reach" as the thread's error information. Refusing the
    // index -1 must give an empty description and not that older text.
    const Outcome refusal = Invoke(toolbar, L"InsertToolbarAt", DISPATCH_METHOD, {Variant(LONG(-1)), Object(controls)});
    CHECK_HR(refusal.raised, E_INVALIDARG);
    CHECK(refusal.description.View() == L"");
}

}  // namespace lumora::test
