#pragma once

// An object is an element that names its class in "xsi:type" and holds what its `Save` writes. With a context, an "id"
// lets a load share an object between its holders, and a "content-id" stands for an equal object written earlier.
// The creator and the context may be null everywhere.

#include "persistence/ChildElements.h"
#include "persistence/XmlContext.h"

namespace lumora {

struct ThreadState;

/// A null object gives an empty element, or none when the context omits null values.
void WriteSubObject(IXMLDOMNode* node, const wchar_t* name, IXmlPersistable* object, IUnknown* context);

/// Null when the element is missing or names no class.
ComPtr<IXmlPersistable> ReadSubObject(const ChildElements& parent, const wchar_t* name, ITKVObjectCreator* creator,
                                      IUnknown* context);

/// An object whose load is under way on this thread, for as long as this lives. A document can name it again by its id
/// inside itself, and an object that held itself would never be freed, so that is refused.
class ObjectLoad {
public:
    /// Raises E_OUTOFMEMORY when the thread has no state.
    explicit ObjectLoad(IXmlPersistable* object);
    ObjectLoad(const ObjectLoad&) = delete;
    ObjectLoad& operator=(const ObjectLoad&) = delete;
    ~ObjectLoad();

    static void RefuseIfUnderWay(IXmlPersistable* object);

private:
    ThreadState* thread_;
    IXmlPersistable* object_;
    const ObjectLoad* outer_;
};

/// Does nothing for a null element or object.
void WriteObjectElement(IXMLDOMElement* element, IXmlPersistable* object, IUnknown* context);

/// The object that the context knows by the element's identifiers, else a new one loaded from the element, else null.
ComPtr<IXmlPersistable> ReadObjectElement(IXMLDOMElement* element, ITKVObjectCreator* creator, IUnknown* context);

/// The name for "xsi:type"; null when the object does not tell. Raises a lack of memory, which would otherwise leave a
/// document that cannot be loaded.
Bstr ClassNameOf(IXmlPersistable& object);

/// An empty object of the class and version that the element names; null when it names none. Without a creator the
/// context's is asked.
ComPtr<IXmlPersistable> CreateObjectForElement(IXMLDOMElement* element, ITKVObjectCreator* creator, IUnknown* context);

/// An empty object from the creator or, when that does not know the class, by ProgID.
ComPtr<IXmlPersistable> CreatePersistableObject(ITKVObjectCreator* creator, const Bstr& className, const Bstr& version);

/// Creates "className.version" or, when that is not registered, "className.1". In this process only: the names come
/// from documents, which must not be able to start programs.
void CreateObjectByProgID(const wchar_t* className, const wchar_t* version, REFIID iid, void** object);

}  // namespace lumora
