/*
 * Turns the property list that a class gives in its `Walk` into copy, compare, save and load. Each
 * of these builds a `PropertyWalk` for its mode and runs it inside `Guarded`, so that what the
 * walk raises comes back as an HRESULT. Names, interface ids and new siblings come from the class
 * description instead and need no walk.
 */
#include "lumora/core/ModelObject.h"

#include <optional>

#include "brix_util/Activation.h"
#include "lumora/core/ComModule.h"
#include "lumora/core/NestingGuard.h"
#include "persistence/Dom.h"
#include "persistence/XmlObjects.h"
#include "persistence/XmlValues.h"

namespace lumora {

void ModelObject::RunWalk(PropertyWalk& walk) {
    // Entered before any property is visited. Where objects hold each other, each walk starts
    // another one here, and the guard ends the chain with an error at the 513th level instead of
    // letting the stack run out.
    const NestingGuard nesting;
    const ActivationScope activation;
    Walk(walk);
}

HRESULT ModelObject::CopyProperties(IDispatch* self, IDispatch* target, VARIANT_BOOL deep) noexcept {
    PropertyWalk walk(self, target, deep);
    return Guarded([&] { RunWalk(walk); }, E_OUTOFMEMORY);
}

// `equal` must point to a nonzero value on entry. The walk compares only while it is nonzero, so a
// preset VARIANT_FALSE would come back unchanged.
HRESULT ModelObject::CompareProperties(IDispatch* self, IDispatch* other, VARIANT_BOOL* equal) noexcept {
    PropertyWalk walk(self, other, equal);
    return Guarded([&] { RunWalk(walk); }, E_OUTOFMEMORY);
}

HRESULT ModelObject::Serialize(PropertyWalk::Mode saveOrLoad, IXmlPersistable* self, IUnknown* node,
                               IUnknown* context) noexcept {
    ComPtr<IXMLDOMElement> element;
    const HRESULT queried = node ? node->QueryInterface(IID_IXMLDOMElement, element.PutVoid()) : E_NOINTERFACE;
    // A null node and a node that is not an element both end as E_INVALIDARG, while other query
    // failures keep their code.
    if (FAILED(queried)) return SetErrorInfoAndReturn(_com_error(queried == E_NOINTERFACE ? E_INVALIDARG : queried));

    PropertyWalk walk(saveOrLoad, element.Get(), context);
    return Guarded(
        [&] {
            const dom::DocumentScope document(walk.Saving() ? element.Get() : nullptr);
            if (walk.Saving()) WriteVersionAttribute(element.Get(), context, L"2");
            // Also the object that a host loads may be known to its context, and so be named inside its element.
            std::optional<ObjectLoad> load;
            // An optional, so that the mark is made for a load only and yet lasts until the walk
            // is over.
            if (walk.Loading()) load.emplace(self);
            RunWalk(walk);
        },
        E_OUTOFMEMORY);
}

HRESULT ModelObject::CreateSibling(REFIID dual, void** out) const noexcept {
    return Guarded([&] { return Class().create(nullptr)->QueryInterface(dual, out); }, E_OUTOFMEMORY);
}

HRESULT ModelObject::GetPlainClassName(BSTR* out) const noexcept {
    // A class without an entry in the module gets an empty name, not an error.
    const ClassObject* entry = TheModule().EntryOf(Class());
    return CopyBstrOut(entry ? entry->name : L"", out);
}

HRESULT ModelObject::GetQualifiedClassName(BSTR* out) const noexcept {
    const ClassObject* entry = TheModule().EntryOf(Class());
    return CopyBstrOut(entry ? entry->persistName : L"", out);
}

HRESULT ModelObject::CopyInterfaceIds(ULONG* count, IID** ids) const noexcept {
    if (!count || !ids) return E_POINTER;
    // The caller frees the array with CoTaskMemFree. If the allocation fails, `*ids` is null and
    // the count 0, so the loop copies nothing.
    const std::span interfaces = Class().interfaces;
    *ids = static_cast<IID*>(CoTaskMemAlloc(interfaces.size() * sizeof(IID)));
    *count = *ids ? ULONG(interfaces.size()) : 0;
    for (ULONG i = 0; i < *count; ++i) (*ids)[i] = *interfaces[i].iid;
    return *ids ? S_OK : E_OUTOFMEMORY;
}

}  // namespace lumora
