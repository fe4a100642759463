#pragma once

// A host's side of saving and loading.

#include <map>
#include <string>
#include <vector>

#include "brix_util/Bstr.h"
#include "idl/Persistence.h"
#include "tests/support/TestObject.h"

namespace lumora::test {

/// Creates objects from class objects that it holds: those it is given, and those registered as "<class name>.1".
class ObjectCreator : public TestObject<ITKVObjectCreator> {
public:
    std::map<std::wstring, ComPtr<IClassFactory>> classObjects;
    /// What the latest call asked for, as "<class name> <version>".
    std::wstring lastRequest;

    STDMETHODIMP CreateObject(BSTR className, BSTR version, REFIID iid, void** object) override;
};

/// The state of one save or one load. Objects are numbered from 1 as they are met, and two have equal content when
/// they are of one class and save the same XML.
class PersistContext : public TestObject<IXmlPersistContext> {
public:
    /// Any of `KvXmlPersistFlags`.
    LONG flags = 0;
    ComPtr<ITKVObjectCreator> creator;
    Bstr currentVersion;

    STDMETHODIMP GetObjectId(IXmlPersistable* object, LONG* id) override;
    STDMETHODIMP GetObjectById(LONG id, IUnknown** object) override;
    STDMETHODIMP RegisterObject(LONG id, IXmlPersistable* object) override;
    STDMETHODIMP GetFlags(LONG* out) override;
    STDMETHODIMP GetObjectCreator(ITKVObjectCreator** out) override;
    STDMETHODIMP GetContentId(IXmlPersistable* object, LONG* contentId) override;
    STDMETHODIMP GetContentObject(LONG contentId, IUnknown** object) override;
    STDMETHODIMP RegisterContent(LONG id, IXmlPersistable* object) override;
    STDMETHODIMP GetCurrentVersion(BSTR* version) override;
    STDMETHODIMP PutCurrentVersion(BSTR version) override;

    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved20() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved21() override { return E_NOTIMPL; }

private:
    std::map<LONG, ComPtr<IXmlPersistable>> objects_;
    std::map<IXmlPersistable*, LONG> ids_;
    std::map<LONG, ComPtr<IXmlPersistable>> contents_;
    std::map<std::wstring, LONG> contentIds_;
    /// A load registers objects while they are still empty, so content is looked at only when a save asks.
    std::vector<LONG> unexaminedContents_;
};

ComPtr<PersistContext> NewContext(LONG flags = 0, ComPtr<ITKVObjectCreator> creator = nullptr);
ComPtr<ObjectCreator> NewCreator();

}  // namespace lumora::test
