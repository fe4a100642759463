#include "persistence/XmlDocuments.h"

#include "brix_util/Variant.h"
#include "brix_util/tq_error.h"
#include "persistence/Dom.h"
#include "persistence/DomDocuments.h"
#include "persistence/XmlNames.h"
#include "persistence/XmlObjects.h"

namespace lumora {
namespace {

ComPtr<IXMLDOMElement> RootOf(IXMLDOMDocument* document) {
    dom::Require(document);
    ComPtr<IXMLDOMElement> root;
    PassOnFailure(document->get_documentElement(root.Put()));
    return root;
}

ComPtr<IXMLDOMDocument> ParseSource(IUnknown* source) {
    dom::Require(source);
    auto document = CreateXmlDocument();
    // Otherwise the load may return before the document is there.
    PassOnFailure(document->put_async(VARIANT_FALSE));
    VARIANT_BOOL parsed = VARIANT_FALSE;
    PassOnFailure(document->load(Variant(ComPtr<IUnknown>(source)), &parsed));
    if (!parsed) RaiseXmlParseError(document.Get());
    return document;
}

ComPtr<IXMLDOMDocument> ParseText(const Bstr& text) {
    auto document = CreateXmlDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    PassOnFailure(document->loadXML(text.Get(), &parsed));
    if (!parsed) RaiseXmlParseError(document.Get());
    return document;
}

}  // namespace

ComPtr<IXMLDOMElement> SaveRootElement(IXmlPersistable* object, IUnknown* context, IXMLDOMDocument* document,
                                       const wchar_t* name) {
    dom::Require(object);
    const Bstr className = ClassNameOf(*object);
    auto root = dom::CreateElement(document, name ? name : className.Get());
    dom::SetAttribute(root.Get(), L"xmlns", xml::kReportNamespace);
    dom::SetAttribute(root.Get(), L"xmlns:xsi", xml::kSchemaInstanceNamespace);
    dom::SetAttribute(root.Get(), L"xmlns:xsd", xml::kSchemaNamespace);
    dom::SetAttribute(root.Get(), xml::kTypeAttribute, className.Get());
    PassOnFailure(object->Save(root.Get(), 1, context));
    return root;
}

ComPtr<IXMLDOMDocument> SaveToNewDocument(IXmlPersistable* object, IUnknown* context) {
    auto document = CreateXmlDocument();
    PassOnFailure(document->putref_documentElement(SaveRootElement(object, context, document.Get(), nullptr).Get()));
    return document;
}

void SaveToDestination(IXmlPersistable* object, IUnknown* context, IUnknown* destination) {
    dom::Require(destination);
    PassOnFailure(SaveToNewDocument(object, context)->save(Variant(ComPtr<IUnknown>(destination))));
}

Bstr SaveToXmlText(IXmlPersistable* object, IUnknown* context) {
    Bstr text;
    PassOnFailure(SaveToNewDocument(object, context)->get_xml(text.Put()));
    return text;
}

void LoadFromDocument(IXmlPersistable* object, IUnknown* context, IXMLDOMDocument* document) {
    dom::Require(object);
    if (const auto root = RootOf(document)) PassOnFailure(object->Load(root.Get(), context));
}

void LoadFromSource(IXmlPersistable* object, IUnknown* context, IUnknown* source) {
    LoadFromDocument(object, context, ParseSource(source).Get());
}

void LoadFromXmlText(IXmlPersistable* object, IUnknown* context, const Bstr& text) {
    LoadFromDocument(object, context, ParseText(text).Get());
}

ComPtr<IXmlPersistable> LoadNewObjectFromElement(IXMLDOMElement* element, ITKVObjectCreator* creator,
                                                 IUnknown* context) {
    auto object = CreateObjectForElement(element, creator, context);
    if (object) PassOnFailure(object->Load(element, context));
    return object;
}

ComPtr<IXmlPersistable> LoadNewObjectFromDocument(IXMLDOMDocument* document, ITKVObjectCreator* creator,
                                                  IUnknown* context) {
    const auto root = RootOf(document);
    return root ? LoadNewObjectFromElement(root.Get(), creator, context) : nullptr;
}

ComPtr<IXmlPersistable> LoadNewObjectFromSource(IUnknown* source, ITKVObjectCreator* creator, IUnknown* context) {
    return LoadNewObjectFromDocument(ParseSource(source).Get(), creator, context);
}

ComPtr<IXmlPersistable> LoadNewObjectFromXmlText(const Bstr& text, ITKVObjectCreator* creator, IUnknown* context) {
    return LoadNewObjectFromDocument(ParseText(text).Get(), creator, context);
}

}  // namespace lumora
