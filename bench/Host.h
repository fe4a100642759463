#pragma once

// What a host does around Lumora's objects: activate classes, lend a creator to a load, and make documents.

#include <map>
#include <string>

#include "brix_util/Bstr.h"
#include "brix_util/tq_error.h"
#include "idl/Persistence.h"
#include "persistence/Msxml.h"
#include "tests/support/TestObject.h"

namespace lumora::bench {

/// A registered class's class object, which makes objects without a look at the registry.
ComPtr<IClassFactory> ClassObject(REFCLSID clsid);

template <class Interface>
ComPtr<Interface> CreateFrom(IClassFactory& classObject) {
    ComPtr<Interface> object;
    CheckHResult(classObject.CreateInstance(nullptr, __uuidof(Interface), object.PutVoid()));
    return object;
}

template <class Interface>
ComPtr<Interface> Create(REFCLSID clsid) {
    return CreateFrom<Interface>(*ClassObject(clsid));
}

/// Creates objects by class name from the class objects that it keeps, which are those registered as
/// "<class name>.1". It looks each class up once.
class HeldClassCreator : public test::TestObject<ITKVObjectCreator> {
public:
    STDMETHODIMP CreateObject(BSTR className, BSTR version, REFIID iid, void** object) final;

private:
    std::map<std::wstring, ComPtr<IClassFactory>, std::less<>> classObjects_;
};

/// The context of a load that lends its creator, and numbers and shares nothing.
class CreatorContext : public test::TestObject<IXmlPersistContext> {
public:
    CreatorContext() : creator_(test::MakeTestObject<HeldClassCreator>()) {}

    STDMETHODIMP GetObjectCreator(ITKVObjectCreator** out) final { return creator_.CopyTo(out); }
    STDMETHODIMP GetFlags(LONG* flags) final { return Answer(flags, 0); }
    STDMETHODIMP GetObjectId(IXmlPersistable*, LONG* id) final { return Answer(id, 0); }
    STDMETHODIMP GetContentId(IXmlPersistable*, LONG* id) final { return Answer(id, 0); }
    STDMETHODIMP GetObjectById(LONG, IUnknown** object) final { return Answer(object, nullptr); }
    STDMETHODIMP GetContentObject(LONG, IUnknown** object) final { return Answer(object, nullptr); }
    STDMETHODIMP RegisterObject(LONG, IXmlPersistable*) final { return S_OK; }
    STDMETHODIMP RegisterContent(LONG, IXmlPersistable*) final { return S_OK; }
    STDMETHODIMP GetCurrentVersion(BSTR* version) final { return Answer(version, nullptr); }
    STDMETHODIMP PutCurrentVersion(BSTR) final { return S_OK; }

    STDMETHODIMP Reserved3() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved20() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved21() final { return E_NOTIMPL; }

private:
    template <class T>
    static HRESULT Answer(T* out, std::type_identity_t<T> value) {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }

    ComPtr<ITKVObjectCreator> creator_;
};

/// Raises unless the loaded DLL of this name lies beside the program: each build registers its own DLLs.
void RequireBesideProgram(const wchar_t* dll);

/// The root element of a new document, which declares the prefix of the attributes that Lumora writes.
ComPtr<IXMLDOMElement> NewRoot();

/// The root of a document parsed from the text of the element's document, as a host that loads a saved file has it.
ComPtr<IXMLDOMElement> Reparsed(IXMLDOMElement& root);

}  // namespace lumora::bench
