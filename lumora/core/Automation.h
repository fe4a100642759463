#pragma once

#include "lumora/core/Instance.h"
#include "lumora/core/Properties.h"

namespace lumora {

/// IDispatch, served from the type information of a dual interface.
namespace dispatch {
HRESULT GetTypeInfo(REFIID dual, ITypeInfo** out) noexcept;
HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept;
}  // namespace dispatch

/// The base of a class that scripts can call.
template <class DualInterface, class Root = ComObject>
class Automation : public Root, public DualInterface, public ISupportErrorInfo {
public:
    using Dual = DualInterface;
    using Interfaces = InterfaceList<Dual, IDispatch, ISupportErrorInfo>;

    /// The object as its dual interface, without a reference.
    Dual* GetTypedInterface() noexcept { return this; }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) final { return iid == __uuidof(Dual) ? S_OK : S_FALSE; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return GetValue(1u, count); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** out) override {
        return dispatch::GetTypeInfo(__uuidof(Dual), out);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return dispatch::GetIDsOfNames(__uuidof(Dual), names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return dispatch::Invoke(__uuidof(Dual), this, id, flags, arguments, result, exception, badArgument);
    }
};

}  // namespace lumora
