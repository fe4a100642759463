#include "persistence/XmlCollections.h"

#include "brix_util/tqbstr.h"
#include "persistence/Dom.h"
#include "persistence/XmlContext.h"

namespace lumora {

void WriteCollection(IXMLDOMNode* node, const wchar_t* container, const wchar_t* itemName, IXmlCollection& collection,
                     IUnknown* context) {
    if (IsNullOrEmpty(container)) return WriteCollectionItems(node, itemName, collection, context);
    const auto element = dom::CreateElementFor(node, container);
    dom::Append(node, element.Get());
    WriteCollectionItems(element.Get(), itemName, collection, context);
}

void ReadCollection(const ChildElements& parent, const wchar_t* container, const wchar_t* itemName,
                    IXmlCollection& collection, IUnknown* context) {
    collection.Clear();
    if (IsNullOrEmpty(container)) {
        ReadCollectionItems(parent, itemName, collection, context);
    } else if (IXMLDOMElement* element = parent.Find(container)) {
        ReadCollectionItems(element, itemName, collection, context);
    }
}

void WriteCollectionItems(IXMLDOMNode* container, const wchar_t* itemName, IXmlCollection& collection,
                          IUnknown* context) {
    const auto document = dom::OwnerDocument(container);
    const LONG count = collection.Count();
    for (LONG index = 0; index < count; ++index) {
        const auto element = dom::CreateElement(document.Get(), itemName);
        collection.WriteItem(element.Get(), context, index);
        dom::Append(container, element.Get());
    }
}

void ReadCollectionItems(const ChildElements& container, const wchar_t* itemName, IXmlCollection& collection,
                         IUnknown* context) {
    for (const ChildElements::Child& child : container.All()) {
        if (CompareBstr(child.name.Get(), itemName)) collection.AddFromXml(child.element.Get(), context);
    }
}

}  // namespace lumora
