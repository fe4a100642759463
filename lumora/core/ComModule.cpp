/*
 * Finds class objects in the module's map and loads its type library once; the two exports pass
 * COM's questions to the one module object.
 */
#include "lumora/core/ComModule.h"

#include "brix_util/ThisModule.h"
#include "brix_util/tq_error.h"

namespace lumora {

const ClassObject* ComModule::EntryOf(const ClassInfo& info) const noexcept {
    for (const ClassObject& entry : objectMap_) {
        // Entries are matched by address, which works because each class has a single static
        // `kInfo`.
        if (&entry.info == &info) return &entry;
    }
    return nullptr;
}

HRESULT ComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (ClassObject& entry : objectMap_) {
        if (entry.clsid == clsid) return entry.QueryInterface(iid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

ComPtr<ITypeLib> ComModule::TypeLibrary() {
    const std::lock_guard lock(typeLibraryLock_);
    // A failed load throws and leaves the pointer null, so the next call tries again.
    if (!typeLibrary_) CheckHResult(LoadTypeLibEx(ModulePath(ThisModule()).c_str(), REGKIND_NONE, typeLibrary_.Put()));
    return typeLibrary_;
}

GUID ComModule::TypeLibraryId() {
    const ComPtr<ITypeLib> library = TypeLibrary();
    TLIBATTR* attributes = nullptr;
    CheckHResult(library->GetLibAttr(&attributes));
    // The attributes belong to the library, so the identifier is copied before they are given
    // back.
    const GUID id = attributes->guid;
    library->ReleaseTLibAttr(attributes);
    return id;
}

}  // namespace lumora

// The two exports that are the same in every server.

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    return lumora::TheModule().GetClassObject(clsid, iid, out);
}

STDAPI DllCanUnloadNow() {
    return lumora::TheModule().GetLockCount() == 0 ? S_OK : S_FALSE;
}
