// A small host. It reaches Lumora through COM alone, and takes only the smart pointers and `CheckHResult` from the
// utility library.

#include <cstdio>

#include "brix_util/tq_error.h"
#include "examples/host/Outline.h"
#include "examples/host/SalesReport.h"
#include "idl/Persistence.h"
#include "persistence/Msxml.h"

namespace lumora::example {
namespace {

// A relative name: `Save` and `Load` both resolve it against the current directory of the process.
constexpr wchar_t kFile[] = L"sales.xml";

// Needs COM to be initialised on the calling thread and the class to be registered under its
// ProgID.
template <class Interface>
ComPtr<Interface> Create(const wchar_t* progId) {
    CLSID clsid;
    CheckHResult(CLSIDFromProgID(progId, &clsid));
    ComPtr<Interface> object;
    CheckHResult(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.PutVoid()));
    return object;
}

void Save(ITKVPageObjectInstance& page) {
    const auto document = Create<IXMLDOMDocument>(L"Msxml2.DOMDocument.3.0");
    ComPtr<IXMLDOMElement> root;
    CheckHResult(document->createElement(Bstr(L"Page").Get(), root.Put()));
    // Lumora writes attributes such as "xsi:type", and leaves it to the document's owner to declare their prefix.
    const Variant schemaInstances(Bstr(L"http://www.w3.org/2001/XMLSchema-instance"));
    CheckHResult(root->setAttribute(Bstr(L"xmlns:xsi").Get(), schemaInstances));
    // `createElement` makes an element that is not yet in the document's tree. Without this step
    // the document would be saved without it.
    CheckHResult(document->putref_documentElement(root.Get()));

    CheckHResult(Query<IXmlPersistable>(&page)->Save(root.Get(), 1, nullptr));
    CheckHResult(document->save(Variant(Bstr(kFile))));
}

ComPtr<ITKVPageObjectInstance> Load() {
    const auto document = Create<IXMLDOMDocument>(L"Msxml2.DOMDocument.3.0");
    // Loading would otherwise go on in the background, and the root could be asked for before it
    // has been parsed.
    CheckHResult(document->put_async(VARIANT_FALSE));
    // Has to be set before `load`, since MSXML drops text made of white space alone while it
    // parses, and the loaded page could then differ from the saved one.
    CheckHResult(document->put_preserveWhiteSpace(VARIANT_TRUE));
    VARIANT_BOOL parsed = VARIANT_FALSE;
    CheckHResult(document->load(Variant(Bstr(kFile)), &parsed));
    // `load` reports a file that is missing or malformed with S_FALSE, which is a success code, so
    // the flag must be tested as well.
    if (!parsed) RaiseError(E_FAIL, L"The saved page cannot be parsed");
    ComPtr<IXMLDOMElement> root;
    CheckHResult(document->get_documentElement(root.Put()));

    const auto page = Create<ITKVPageObjectInstance>(L"KorvelReports.PageObjectInstance");
    CheckHResult(Query<IXmlPersistable>(page)->Load(root.Get(), nullptr));
    return page;
}

void ShowGroups() {
    ComPtr<ITKVGroupTree> tree;
    CheckHResult(Create<ITKVETFFactory>(L"KorvelReports.ETFFactory")->GetGroupTree(RenderSalesGroups(), tree.Put()));
    ComPtr<ITKVGroupTreeNode> root;
    CheckHResult(tree->get_TreeRoot(root.Put()));
    PrintOutline(*root);
}

void Run() {
    ComPtr<ITKVPageObjectInstance> page;
    CheckHResult(Create<ITKVEPFFactory>(L"KorvelReports.EPFFactory")->GetPageObject(RenderSalesPage(), page.Put()));
    PrintOutline(*page);
    ShowGroups();

    Save(*page);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The loaded page is a temporary that lives until the end of this statement, and so through
    // the call to `Equals`.
    CheckHResult(page->Equals(Load().Get(), &equal));
    if (!equal) RaiseError(E_FAIL, L"The loaded page differs from the one that was saved");
    std::printf("Saved as %ls and loaded back: the two pages are equal\n", kFile);
}

}  // namespace
}  // namespace lumora::example

int main() {
    // COM has to outlive the interface pointers. They are locals of `Run` and the functions below
    // it, so they are released on return or while an exception unwinds. The caught error, which
    // can hold an error object of its own, is gone at the end of its handler, before
    // `CoUninitialize`.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = EXIT_SUCCESS;
    try {
        lumora::example::Run();
    } catch (const _com_error& error) {
        std::fprintf(stderr, "Error 0x%08lX: %ls\n", error.Error(), static_cast<const wchar_t*>(error.Description()));
        status = EXIT_FAILURE;
    }
    CoUninitialize();
    return status;
}
