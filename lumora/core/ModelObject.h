#pragma once

#include "idl/Persistence.h"
#include "lumora/core/ComObject.h"
#include "lumora/core/PropertyWalk.h"

namespace lumora {

/// An object that lists its properties, and so can be copied, compared, saved and loaded. This is the work behind
/// `Cloneable` and `Persistent`, which are templates and stay thin.
class ModelObject : public ComObject {
protected:
    /// Visits the properties of the level below, then this level's.
    virtual void Walk(PropertyWalk& walk) = 0;

    /// `self` and the peer are the two objects' dual interfaces.
    HRESULT CopyProperties(IDispatch* self, IDispatch* target, VARIANT_BOOL deep) noexcept;
    HRESULT CompareProperties(IDispatch* self, IDispatch* other, VARIANT_BOOL* equal) noexcept;
    /// `self` is the object's own `IXmlPersistable`, which a load marks as under way.
    HRESULT Serialize(PropertyWalk::Mode saveOrLoad, IXmlPersistable* self, IUnknown* node, IUnknown* context) noexcept;

    /// Makes an empty object of the same class.
    HRESULT CreateSibling(REFIID dual, void** out) const noexcept;

    HRESULT GetPlainClassName(BSTR* out) const noexcept;
    HRESULT GetQualifiedClassName(BSTR* out) const noexcept;
    HRESULT CopyInterfaceIds(ULONG* count, IID** ids) const noexcept;

private:
    void RunWalk(PropertyWalk& walk);
};

}  // namespace lumora
