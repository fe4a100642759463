#include "persistence/XmlObjects.h"

#include <string>

#include "brix_util/Activation.h"
#include "brix_util/ThreadState.h"
#include "brix_util/tq_error.h"
#include "persistence/Dom.h"
#include "persistence/TextForms.h"
#include "persistence/XmlNames.h"

// Objects nest hundreds deep through `Save` and `Load`. What comes before those calls is kept out of line, so that its
// variables are off the stack by then.

namespace lumora {
namespace {

/// The format version moves on while the registered classes keep this one.
constexpr wchar_t kRegisteredVersion[] = L"1";

std::wstring ProgIdOf(const wchar_t* className, const wchar_t* version) {
    std::wstring progId = className;
    if (!IsNullOrEmpty(version)) progId.append(L".").append(version);
    return progId;
}

void WriteId(IXMLDOMElement* element, const wchar_t* attribute, LONG id) {
    dom::SetAttribute(element, attribute, std::to_wstring(id).c_str());
}

std::optional<LONG> ReadId(IXMLDOMElement* element, const wchar_t* attribute) {
    Bstr text = dom::GetAttribute(element, attribute);
    if (!text) return std::nullopt;
    return ConvertXmlValue(Variant(std::move(text)), VT_I4).lVal;
}

/// Writes the object's class and identifiers. True when they point to equal content, so that nothing need follow.
[[gnu::noinline]] bool WriteIdentity(IXMLDOMElement* element, IXmlPersistable* object, IUnknown* context) {
    dom::SetAttribute(element, xml::kTypeAttribute, ClassNameOf(*object).Get());
    const auto persistContext = PersistContextOf(context);
    if (!persistContext) return false;

    LONG id = 0;
    persistContext->GetObjectId(object, &id);
    if (id == 0) return false;
    WriteId(element, xml::kIdAttribute, id);

    LONG flags = 0;
    if (FAILED(persistContext->GetFlags(&flags)) || !(flags & kvXmlUseContentIds)) return false;
    LONG contentId = 0;
    if (SUCCEEDED(persistContext->GetContentId(object, &contentId)) && contentId > 0) {
        WriteId(element, xml::kContentIdAttribute, contentId);
        return true;
    }
    persistContext->RegisterContent(id, object);
    return false;
}

ComPtr<IXmlPersistable> FindKnownObject(IXMLDOMElement* element, std::optional<LONG> id, IXmlPersistContext& context) {
    ComPtr<IUnknown> known;
    if (id) context.GetObjectById(*id, known.Put());
    if (auto object = Query<IXmlPersistable>(known)) return object;

    if (const auto contentId = ReadId(element, xml::kContentIdAttribute)) {
        context.GetContentObject(*contentId, known.Put());
    }
    return Query<IXmlPersistable>(known);
}

struct ElementObject {
    ComPtr<IXmlPersistable> object;
    bool needsLoad = false;
};

[[gnu::noinline]] ElementObject FindOrCreateObject(IXMLDOMElement* element, ITKVObjectCreator* creator,
                                                   IUnknown* context) {
    const auto persistContext = PersistContextOf(context);
    std::optional<LONG> id;
    if (persistContext) {
        id = ReadId(element, xml::kIdAttribute);
        if (auto known = FindKnownObject(element, id, *persistContext)) return {std::move(known)};
    }

    auto object = CreateObjectForElement(element, creator, context);
    if (!object) return {};
    if (persistContext) {
        persistContext->RegisterObject(id.value_or(0), object.Get());
        persistContext->RegisterContent(id.value_or(0), object.Get());
    }
    return {.object = std::move(object), .needsLoad = true};
}

}  // namespace

void WriteSubObject(IXMLDOMNode* node, const wchar_t* name, IXmlPersistable* object, IUnknown* context) {
    if (!object && OmitsNullValues(context)) return;
    const auto element = dom::CreateElementFor(node, name);
    WriteObjectElement(element.Get(), object, context);
    dom::Append(node, element.Get());
}

ComPtr<IXmlPersistable> ReadSubObject(const ChildElements& parent, const wchar_t* name, ITKVObjectCreator* creator,
                                      IUnknown* context) {
    return ReadObjectElement(parent.Find(name), creator, context);
}

void WriteObjectElement(IXMLDOMElement* element, IXmlPersistable* object, IUnknown* context) {
    if (!element || !object) return;
    if (WriteIdentity(element, object, context)) return;
    PassOnFailure(object->Save(element, 1, context));
}

ComPtr<IXmlPersistable> ReadObjectElement(IXMLDOMElement* element, ITKVObjectCreator* creator, IUnknown* context) {
    // Without "xsi:type" or an identifier there is nothing to create or find.
    if (!element || !dom::HasAttributes(element)) return nullptr;
    ElementObject found = FindOrCreateObject(element, creator, context);
    if (found.needsLoad) {
        // Ours mark themselves again in their `Load`; an object from a host's creator may not.
        const ObjectLoad load(found.object.Get());
        PassOnFailure(found.object->Load(element, context));
    } else if (found.object) {
        ObjectLoad::RefuseIfUnderWay(found.object.Get());
    }
    return std::move(found.object);
}

ObjectLoad::ObjectLoad(IXmlPersistable* object) : thread_(ThreadState::Current()), object_(object) {
    if (!thread_) throw _com_error(E_OUTOFMEMORY);
    outer_ = static_cast<const ObjectLoad*>(std::exchange(thread_->objectLoads, this));
}

ObjectLoad::~ObjectLoad() {
    thread_->objectLoads = outer_;
}

void ObjectLoad::RefuseIfUnderWay(IXmlPersistable* object) {
    const ThreadState* thread = ThreadState::Current();
    for (auto* load = thread ? static_cast<const ObjectLoad*>(thread->objectLoads) : nullptr; load;
         load = load->outer_) {
        if (IsSameObject(load->object_, object)) RaiseError(E_FAIL, L"An object is named inside itself");
    }
}

Bstr ClassNameOf(IXmlPersistable& object) {
    Bstr className;
    const HRESULT result = object.GetPersistClassName(className.Put());
    if (result == E_OUTOFMEMORY) PassOnFailure(result);
    return className;
}

ComPtr<IXmlPersistable> CreateObjectForElement(IXMLDOMElement* element, ITKVObjectCreator* creator, IUnknown* context) {
    const Bstr className = dom::GetAttribute(element, xml::kTypeAttribute);
    if (!className) return nullptr;
    const Bstr version = ReadVersionAttribute(element, context);

    ComPtr<ITKVObjectCreator> chosenCreator = creator;
    if (!chosenCreator) {
        if (const auto persistContext = PersistContextOf(context))
            persistContext->GetObjectCreator(chosenCreator.Put());
    }
    return CreatePersistableObject(chosenCreator.Get(), className, version);
}

ComPtr<IXmlPersistable> CreatePersistableObject(ITKVObjectCreator* creator, const Bstr& className,
                                                const Bstr& version) {
    ComPtr<IXmlPersistable> object;
    if (creator) {
        const HRESULT result =
            creator->CreateObject(className.Get(), version.Get(), IID_IXmlPersistable, object.PutVoid());
        if (result != CLASS_E_CLASSNOTAVAILABLE) PassOnFailure(result);
    }
    if (!object) CreateObjectByProgID(className.Get(), version.Get(), IID_IXmlPersistable, object.PutVoid());
    return object;
}

void CreateObjectByProgID(const wchar_t* className, const wchar_t* version, REFIID iid, void** object) {
    *object = nullptr;
    if (!className) throw _com_error(E_INVALIDARG);

    CLSID clsid;
    HRESULT result = FindClassByProgID(ProgIdOf(className, version).c_str(), clsid);
    if (FAILED(result)) result = FindClassByProgID(ProgIdOf(className, kRegisteredVersion).c_str(), clsid);
    if (FAILED(result)) throw _com_error(result);
    PassOnFailure(Activate(clsid, CLSCTX_INPROC_SERVER, iid, object));
}

}  // namespace lumora
