#pragma once

#include "lumora/core/Cloneable.h"

namespace lumora {

/// How the interface tables of most persistent classes end.
using PersistentInterfaces = InterfaceList<IDispatch, IXmlPersistable, ISupportErrorInfo>;

/// The base of a class whose `Walk` also saves it into, and loads it from, an XML element.
template <class Dual>
class Persistent : public Cloneable<Dual>, public IXmlPersistable {
public:
    using Interfaces = InterfaceList<Dual, PersistentInterfaces>;

    STDMETHODIMP get_ClassName(BSTR* out) final { return GetPersistClassName(out); }

    STDMETHODIMP GetInterfaceIds(ULONG* count, IID** ids) final { return this->CopyInterfaceIds(count, ids); }
    STDMETHODIMP GetPersistClassName(BSTR* out) final { return this->GetQualifiedClassName(out); }
    STDMETHODIMP Save(IUnknown* node, LONG, IUnknown* context) final {
        return this->Serialize(PropertyWalk::kSave, this, node, context);
    }
    STDMETHODIMP Load(IUnknown* node, IUnknown* context) final {
        return this->Serialize(PropertyWalk::kLoad, this, node, context);
    }
    STDMETHODIMP GetPersistVersion(LONG* version) final {
        if (version) *version = 1;
        return S_OK;
    }
};

}  // namespace lumora
