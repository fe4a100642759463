#include "tests/support/PersistContext.h"

#include "brix_util/tqbstr.h"
#include "persistence/XmlObjects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

std::wstring ContentOf(IXmlPersistable* object) {
    const Element element = NewElement();
    WriteObjectElement(element.Get(), object, nullptr);
    return XmlOf(element);
}

HRESULT HandOut(const std::map<LONG, ComPtr<IXmlPersistable>>& objects, LONG id, IUnknown** object) {
    const auto known = objects.find(id);
    return (known != objects.end() ? known->second : nullptr).CopyTo(object);
}

}  // namespace

HRESULT ObjectCreator::CreateObject(BSTR className, BSTR version, REFIID iid, void** object) {
    *object = nullptr;
    const std::wstring name(ViewOf(className));
    lastRequest = name + L' ' + std::wstring(ViewOf(version));

    const auto [entry, isNew] = classObjects.try_emplace(name);
    ComPtr<IClassFactory>& factory = entry->second;
    CLSID clsid;
    if (isNew && SUCCEEDED(CLSIDFromProgID((name + L".1").c_str(), &clsid))) {
        CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid());
    }
    return factory ? factory->CreateInstance(nullptr, iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT PersistContext::GetObjectId(IXmlPersistable* object, LONG* id) {
    *id = ids_.try_emplace(object, LONG(ids_.size() + 1)).first->second;
    return RegisterObject(*id, object);
}

HRESULT PersistContext::GetObjectById(LONG id, IUnknown** object) {
    return HandOut(objects_, id, object);
}

HRESULT PersistContext::RegisterObject(LONG id, IXmlPersistable* object) {
    if (id != 0) objects_[id] = object;
    return S_OK;
}

HRESULT PersistContext::GetFlags(LONG* out) {
    *out = flags;
    return S_OK;
}

HRESULT PersistContext::GetObjectCreator(ITKVObjectCreator** out) {
    return creator.CopyTo(out);
}

HRESULT PersistContext::GetContentId(IXmlPersistable* object, LONG* contentId) {
    *contentId = 0;
    return Guarded([&] {
        for (const LONG id : std::exchange(unexaminedContents_, {})) {
            contentIds_.try_emplace(ContentOf(contents_[id].Get()), id);
        }
        const auto known = contentIds_.find(ContentOf(object));
        if (known != contentIds_.end()) *contentId = known->second;
    });
}

HRESULT PersistContext::GetContentObject(LONG contentId, IUnknown** object) {
    return HandOut(contents_, contentId, object);
}

HRESULT PersistContext::RegisterContent(LONG id, IXmlPersistable* object) {
    if (id != 0 && contents_.try_emplace(id, object).second) unexaminedContents_.push_back(id);
    return S_OK;
}

HRESULT PersistContext::GetCurrentVersion(BSTR* version) {
    return CopyBstrOut(currentVersion.Get(), version);
}

HRESULT PersistContext::PutCurrentVersion(BSTR version) {
    currentVersion = Bstr(version);
    return S_OK;
}

ComPtr<PersistContext> NewContext(LONG flags, ComPtr<ITKVObjectCreator> creator) {
    auto context = MakeTestObject<PersistContext>();
    context->flags = flags;
    context->creator = std::move(creator);
    return context;
}

ComPtr<ObjectCreator> NewCreator() {
    return MakeTestObject<ObjectCreator>();
}

}  // namespace lumora::test
