/*
 * Supplies the COM surroundings of the measurements: class objects, a creator that finds classes
 * by name, a check of where a DLL was loaded from, and XML documents. A save writes into the
 * element from `NewRoot`. `Reparsed` then turns that document into text and parses it into a
 * second one for loads.
 */
#include "bench/Host.h"

#include "brix_util/Variant.h"
#include "persistence/DomDocuments.h"
#include "persistence/XmlNames.h"

namespace lumora::bench {
namespace {

ComPtr<IXMLDOMElement> RootOf(IXMLDOMDocument& document) {
    ComPtr<IXMLDOMElement> root;
    CheckHResult(document.get_documentElement(root.Put()));
    if (!root) RaiseError(E_FAIL, L"The document has no root");
    return root;
}

// Keeps the trailing backslash, so `C:\x\a.dll` gives `C:\x\`. A null module stands for the
// program itself.
std::wstring FolderOf(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), DWORD(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

ComPtr<IClassFactory> ClassObject(REFCLSID clsid) {
    ComPtr<IClassFactory> classObject;
    CheckHResult(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, classObject.PutVoid()));
    return classObject;
}

HRESULT HeldClassCreator::CreateObject(BSTR className, BSTR, REFIID iid, void** object) {
    *object = nullptr;
    const std::wstring_view name = ViewOf(className);
    auto known = classObjects_.find(name);
    if (known == classObjects_.end()) {
        ComPtr<IClassFactory> factory;
        CLSID clsid;
        if (SUCCEEDED(CLSIDFromProgID((std::wstring(name) + L".1").c_str(), &clsid))) {
            CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid());
        }
        // A class that was not found is stored too, as null, so that asking for it again costs no
        // second look at the registry.
        known = classObjects_.emplace(name, factory).first;
    }
    return known->second ? known->second->CreateInstance(nullptr, iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

void RequireBesideProgram(const wchar_t* dll) {
    const HMODULE module = GetModuleHandleW(dll);
    if (!module ||
        CompareStringOrdinal(FolderOf(module).c_str(), -1, FolderOf(nullptr).c_str(), -1, TRUE) != CSTR_EQUAL) {
        RaiseError(E_FAIL, L"Another build's DLLs are registered; ./dev bench registers these");
    }
}

ComPtr<IXMLDOMElement> NewRoot() {
    const ComPtr<IXMLDOMDocument> document = CreateDomDocument();
    ComPtr<IXMLDOMElement> root;
    CheckHResult(document->createElement(Bstr(L"Report").Get(), root.Put()));
    CheckHResult(root->setAttribute(Bstr(L"xmlns:xsi").Get(), Variant(Bstr(xml::kSchemaInstanceNamespace))));
    CheckHResult(document->putref_documentElement(root.Get()));
    // The root keeps its document alive after the local pointer has gone, as MSXML nodes do.
    return root;
}

ComPtr<IXMLDOMElement> Reparsed(IXMLDOMElement& root) {
    ComPtr<IXMLDOMDocument> saved;
    CheckHResult(root.get_ownerDocument(saved.Put()));
    Bstr text;
    CheckHResult(saved->get_xml(text.Put()));

    const ComPtr<IXMLDOMDocument> document = CreateDomDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    CheckHResult(document->loadXML(text.Get(), &parsed));
    // `loadXML` reports malformed text through this flag and not through a failing result.
    if (!parsed) RaiseXmlParseError(document.Get());
    return RootOf(*document);
}

}  // namespace lumora::bench
