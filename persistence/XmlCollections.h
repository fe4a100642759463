#pragma once

// A collection is a run of item elements of one name, in a container element or, when the container's name is null or
// empty, in the node itself.

#include "persistence/ChildElements.h"

namespace lumora {

/// A collection as its writer and reader see it. Failures are raised.
class IXmlCollection {
public:
    virtual LONG Count() = 0;
    virtual void Clear() = 0;
    /// Reads one item from its element and appends it.
    virtual void AddFromXml(IXMLDOMElement* element, IUnknown* context) = 0;
    virtual void WriteItem(IXMLDOMElement* element, IUnknown* context, LONG index) = 0;

protected:
    ~IXmlCollection() = default;
};

void WriteCollection(IXMLDOMNode* node, const wchar_t* container, const wchar_t* itemName, IXmlCollection& collection,
                     IUnknown* context);

/// Clears the collection first. Children of other names are passed over.
void ReadCollection(const ChildElements& parent, const wchar_t* container, const wchar_t* itemName,
                    IXmlCollection& collection, IUnknown* context);

void WriteCollectionItems(IXMLDOMNode* container, const wchar_t* itemName, IXmlCollection& collection,
                          IUnknown* context);
void ReadCollectionItems(const ChildElements& container, const wchar_t* itemName, IXmlCollection& collection,
                         IUnknown* context);

}  // namespace lumora
