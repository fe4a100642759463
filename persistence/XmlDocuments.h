#pragma once

// Saving an object as a whole document, and loading one. The context and the creator may be null.

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"
#include "idl/Persistence.h"
#include "persistence/Msxml.h"

namespace lumora {

/// The object's element with the namespace declarations, not yet placed in the document. Without a name it is called
/// after the object's class.
ComPtr<IXMLDOMElement> SaveRootElement(IXmlPersistable* object, IUnknown* context, IXMLDOMDocument* document,
                                       const wchar_t* name);

ComPtr<IXMLDOMDocument> SaveToNewDocument(IXmlPersistable* object, IUnknown* context);
/// The destination is anything that a DOM document can be saved to, such as a stream.
void SaveToDestination(IXmlPersistable* object, IUnknown* context, IUnknown* destination);
Bstr SaveToXmlText(IXmlPersistable* object, IUnknown* context);

/// Does nothing for a document without a root element.
void LoadFromDocument(IXmlPersistable* object, IUnknown* context, IXMLDOMDocument* document);
void LoadFromSource(IXmlPersistable* object, IUnknown* context, IUnknown* source);
void LoadFromXmlText(IXmlPersistable* object, IUnknown* context, const Bstr& text);

/// Null when the element names no class. Unlike a nested object, it is not looked up or registered by identifier.
ComPtr<IXmlPersistable> LoadNewObjectFromElement(IXMLDOMElement* element, ITKVObjectCreator* creator,
                                                 IUnknown* context);
/// Null for a document without a root element.
ComPtr<IXmlPersistable> LoadNewObjectFromDocument(IXMLDOMDocument* document, ITKVObjectCreator* creator,
                                                  IUnknown* context);
ComPtr<IXmlPersistable> LoadNewObjectFromSource(IUnknown* source, ITKVObjectCreator* creator, IUnknown* context);
ComPtr<IXmlPersistable> LoadNewObjectFromXmlText(const Bstr& text, ITKVObjectCreator* creator, IUnknown* context);

}  // namespace lumora
