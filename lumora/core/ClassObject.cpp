/*
 * Serves COM's requests to a class: references and server locks are counted on the module, and
 * objects come from the class's `ClassInfo`.
 */
#include "lumora/core/ClassObject.h"

#include "brix_util/tq_error.h"
#include "lumora/core/ComModule.h"

namespace lumora {

HRESULT ClassObject::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = iid == IID_IUnknown || iid == IID_IClassFactory ? ComPtr<IClassFactory>(this).Detach() : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

ULONG ClassObject::AddRef() {
    TheModule().Lock();
    return ++references_;
}

ULONG ClassObject::Release() {
    const ULONG remaining = --references_;
    TheModule().Unlock();
    return remaining;
}

HRESULT ClassObject::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // An outer object must ask for IUnknown, the one interface that does not delegate back to it.
    if (outer && (iid != IID_IUnknown || !info.aggregatable)) return CLASS_E_NOAGGREGATION;
    // The creator's reference ends with this statement, so a failed query destroys the object.
    return Guarded([&] { return info.create(outer)->QueryInterface(iid, out); }, E_OUTOFMEMORY);
}

HRESULT ClassObject::LockServer(BOOL lock) {
    lock ? TheModule().Lock() : TheModule().Unlock();
    return S_OK;
}

}  // namespace lumora
