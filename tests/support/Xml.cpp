/*
 * Gives tests short ways to make, parse and inspect MSXML elements. Failed calls are raised at the
 * step where they happen, so results can be used without a check. Saving and loading both go
 * through Persistable, which finds the object's IXmlPersistable.
 */
#include "tests/support/Xml.h"

#include "idl/Persistence.h"
#include "persistence/ChildElements.h"
#include "persistence/Dom.h"
#include "persistence/DomDocuments.h"
#include "persistence/XmlNames.h"

namespace lumora::test {
namespace {

void AppendWord(std::wstring& list, std::wstring_view word) {
    if (!list.empty()) list += L' ';
    list += word;
}

// Query gives null for a missing interface; raising here spares the callers that check.
ComPtr<IXmlPersistable> Persistable(IUnknown* object) {
    auto persistable = Query<IXmlPersistable>(object);
    if (!persistable) RaiseError(E_NOINTERFACE, L"The object has no IXmlPersistable");
    return persistable;
}

}  // namespace

ComPtr<IXMLDOMDocument> NewDocument() {
    return CreateXmlDocument();
}

// The element is appended so that it becomes the document's root. It stays usable after the local
// document pointer goes, because an MSXML node keeps its document alive.
Element NewElement(const wchar_t* name) {
    const auto document = NewDocument();
    Element element = dom::CreateElement(document.Get(), name);
    dom::Append(document.Get(), element.Get());
    return element;
}

// The text is wrapped in a Root element that declares "xsi". It must begin with the element
// itself, since Root's first child is returned, and it cannot have an XML declaration, which is
// allowed only at the very start.
Element ParseElement(std::wstring_view text) {
    const std::wstring wrapped =
        std::wstring(L"<Root xmlns:xsi='") + xml::kSchemaInstanceNamespace + L"'>" + std::wstring(text) + L"</Root>";
    const auto document = NewDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    CheckHResult(document->loadXML(Bstr(wrapped).Get(), &parsed));
    // For malformed text loadXML returns S_FALSE, which is a success code, so the flag has to be
    // checked as well.
    if (!parsed) RaiseError(E_FAIL, (L"Malformed XML: " + wrapped).c_str());
    Element root;
    CheckHResult(document->get_documentElement(root.Put()));
    return Query<IXMLDOMElement>(dom::FirstChild(root.Get()));
}

std::wstring XmlOf(const Element& element) {
    Bstr text;
    CheckHResult(element->get_xml(text.Put()));
    return std::wstring(text.View());
}

// The result belongs to a new document and shares no nodes with the original.
Element Reparse(const Element& element) {
    return ParseElement(XmlOf(element));
}

Element Child(const Element& parent, const wchar_t* name) {
    Element child = FindChildElement(parent.Get(), name);
    if (!child) RaiseError(E_FAIL, (std::wstring(L"No child element ") + name).c_str());
    return child;
}

std::wstring ChildNames(const Element& parent) {
    const ChildElements children(parent.Get());
    std::wstring names;
    for (const auto& child : children.All()) AppendWord(names, child.name.View());
    return names;
}

std::wstring ChildText(const Element& parent, const wchar_t* name) {
    return std::wstring(dom::LeadingText(Child(parent, name).Get()).View());
}

std::wstring Attributes(const Element& element) {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckHResult(element->get_attributes(attributes.Put()));
    LONG count = 0;
    CheckHResult(attributes->get_length(&count));
    std::wstring list;
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        CheckHResult(attributes->get_item(index, attribute.Put()));
        Bstr name;
        // The node name includes the prefix, as in "xsi:type", and the value is looked up by that
        // full name.
        CheckHResult(attribute->get_nodeName(name.Put()));
        AppendWord(list, std::wstring(name.View()) + L'=' + Attribute(element, name.Get()));
    }
    return list;
}

std::wstring Attribute(const Element& element, const wchar_t* name) {
    return std::wstring(dom::GetAttribute(element.Get(), name).View());
}

Element SaveToElement(IUnknown* object, IUnknown* context) {
    Element element = NewElement();
    PassOnFailure(Persistable(object)->Save(element.Get(), 1, context));
    return element;
}

// Only the result of Load is returned; an object without IXmlPersistable still raises.
HRESULT LoadFromElement(IUnknown* object, const Element& element, IUnknown* context) {
    return Persistable(object)->Load(element.Get(), context);
}

}  // namespace lumora::test
