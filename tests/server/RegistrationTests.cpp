/*
 * Registers and removes the server, and compares the registry with the classes that the type
 * library declares. `DeclaredClasses` reads them from the DLL, and the two check functions hold
 * the text of their keys against what each class should have. Each test makes an `Unregistered`
 * before it looks at a key, so that what it finds comes from its own copy of the DLL.
 */
#include "idl/Persistence.h"
#include "tests/support/Objects.h"
#include "tests/support/Registry.h"
#include "tests/support/ScratchFolder.h"

namespace lumora::test {
namespace {

const std::wstring kLibraryId = L"{4C96B7BA-7518-4EE6-90C9-569D395880CA}";

// A class as the type library declares it, with the registry names that follow from it:
// RuntimeBorder gives "KorvelReports12.RuntimeBorder.1" and, for any version,
// "KorvelReports.RuntimeBorder".
struct Coclass {
    std::wstring name;
    CLSID clsid;

    // The library may declare these two, but a host cannot create them, so registration has to
    // leave them out.
    bool IsCreatable() const { return name != L"PlaceHolderObjectInstance" && name != L"PageObjectFactory"; }
    std::wstring ClassKey() const { return L"CLSID\\" + GuidText(clsid); }
    std::wstring ProgId() const { return L"KorvelReports12." + name + L".1"; }
    std::wstring AnyVersionProgId() const { return L"KorvelReports." + name; }
};

std::vector<Coclass> DeclaredClasses() {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE keeps the load from registering the library, which would change the very keys
    // under test.
    CheckHResult(LoadTypeLibEx(BesideProgram(L"Lumora.dll").c_str(), REGKIND_NONE, library.Put()));
    std::vector<Coclass> classes;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        ComPtr<ITypeInfo> type;
        Bstr name;
        TYPEATTR* attributes = nullptr;
        CheckHResult(library->GetTypeInfo(index, type.Put()));
        CheckHResult(library->GetDocumentation(index, name.Put(), nullptr, nullptr, nullptr));
        CheckHResult(type->GetTypeAttr(&attributes));
        if (attributes->typekind == TKIND_COCLASS) classes.push_back({name.Get(), attributes->guid});
        // The attributes belong to the type information and must be given back, after the last use
        // of them.
        type->ReleaseTypeAttr(attributes);
    }
    // Without this, an empty list would let the loops of the callers pass with nothing checked.
    REQUIRE(classes.size() == 69);
    return classes;
}

// `RegistryTree` gives a key as one text, with the default value after a bare equals sign and
// subkeys in braces. Whole texts are compared, so a key or value too many fails just as a missing
// one does.
void CheckRegistered(const Coclass& coclass, const std::wstring& server) {
    const std::wstring description = L"=" + coclass.name + L" Class 12.0";
    const std::wstring progIdTree = description + L" CLSID{=" + GuidText(coclass.clsid) + L"}";
    CHECK(RegistryTree(coclass.ProgId()) == progIdTree);
    CHECK(RegistryTree(coclass.AnyVersionProgId()) == progIdTree + L" CurVer{=" + coclass.ProgId() + L"}");
    CHECK(RegistryTree(coclass.ClassKey()) ==
          description + L" InprocServer32{=" + server + L" ThreadingModel=Both} ProgID{=" + coclass.ProgId() +
              L"} Programmable{} TypeLib{=" + kLibraryId + L"} Version{=12.0} VersionIndependentProgID{=" +
              coclass.AnyVersionProgId() + L"}");
}

void CheckNotRegistered(const Coclass& coclass) {
    for (const std::wstring& key : {coclass.ClassKey(), coclass.ProgId(), coclass.AnyVersionProgId()}) {
        INFO("key ", key);
        CHECK(RegistryTree(key) == L"<none>");
    }
}

}  // namespace

TEST_CASE("registration writes exactly the keys of each creatable class, and the type library's") {
    const ScratchFolder folder;
    const std::wstring path = folder.Copy(L"Lumora.dll");
    const Unregistered unregistered(LumoraServer());
    const Coclass border{L"RuntimeBorder", CLSID_RuntimeBorder};
    // A remnant inside a key that is compared as a whole. Registration passes only if it clears
    // the class key out and does not merely write over it.
    RegSetValueW(HKEY_CLASSES_ROOT, (border.ClassKey() + L"\\LeftOver").c_str(), REG_SZ, L"", 0);

    CHECK_OK(Server(path).Register());
    for (const Coclass& coclass : DeclaredClasses()) {
        coclass.IsCreatable() ? CheckRegistered(coclass, path) : CheckNotRegistered(coclass);
    }
    Bstr library;
    CHECK_OK(QueryPathOfRegTypeLib(LIBID_LUMORALib, 12, 0, LOCALE_NEUTRAL, library.Put()));
    CHECK(library.View() == path);
    CHECK(RegistryTree(L"Interface\\" + GuidText(IID_ITKVToolbar)).find(kLibraryId) != std::wstring::npos);
    // The suite's interfaces appear in the type library, but are not ours to register.
    CHECK(RegistryTree(L"Interface\\" + GuidText(IID_IStringCollection)) == L"<none>");
}

TEST_CASE("removal takes away all of the server's keys and no others, and can be repeated") {
    const Unregistered unregistered(LumoraServer());
    // The removal under test is the one that `unregistered` stands for.
    for (const Coclass& coclass : DeclaredClasses()) CheckNotRegistered(coclass);
    CHECK(RegistryTree(L"TypeLib\\" + kLibraryId) == L"<none>");
    CHECK(RegistryTree(L"Interface\\" + GuidText(IID_ITKVToolbar)) == L"<none>");
    CHECK_HR(Raised([] { Create<IUnknown>(CLSID_RuntimeBorder); }), REGDB_E_CLASSNOTREG);
    // A class of the suite, whose registration has to survive the removal of the server's.
    CHECK_NOTHROW(Create<IUnknown>(CLSID_ExtendedErrorInfo));
    // Nothing is left to delete by now, and that must not count as a failure.
    CHECK_OK(LumoraServer().Unregister());
}

TEST_CASE("a server that was never registered knows its class names and its types") {
    const ScratchFolder folder;
    const Unregistered unregistered(LumoraServer());
    // Objects come straight from this copy of the DLL, so creating them needs no registry entry.
    const Server server(folder.Copy(L"Lumora.dll"));

    const auto border = server.Create<ITKVRuntimeBorder>(CLSID_RuntimeBorder);
    // The class name is the ProgID without its final ".1".
    CHECK(GET(border, ClassName) == L"KorvelReports12.RuntimeBorder");
    CHECK(CALL(Query<IXmlPersistable>(border), GetPersistClassName) == L"KorvelReports12.RuntimeBorder");
    ComPtr<ITypeInfo> type;
    CHECK_OK(border->GetTypeInfo(0, LOCALE_NEUTRAL, type.Put()));
    // A combo box gets its list through the registry, and does without.
    CHECK_FALSE(GET(server.Create<ITKVToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl), ListItems));
}

TEST_CASE("COM unloads the server once its last object is gone") {
    const ScratchFolder folder;
    const std::wstring path = folder.Copy(L"Lumora.dll");
    const Unregistered unregistered(LumoraServer());
    // The `Server` is a temporary. If it lived on, it would keep the DLL loaded to the end of the
    // test.
    CHECK_OK(Server(path).Register());

    auto border = Create<IUnknown>(CLSID_RuntimeBorder);
    // A delay of 0 makes COM unload at once what it can, without its usual wait. The border must
    // prevent that here.
    CoFreeUnusedLibrariesEx(0, 0);
    CHECK(IsLoaded(path));
    border = nullptr;
    CoFreeUnusedLibrariesEx(0, 0);
    CHECK_FALSE(IsLoaded(path));
}

}  // namespace lumora::test
