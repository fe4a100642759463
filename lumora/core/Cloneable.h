#pragma once

#include "idl/LumoraLib.h"
#include "idl/Persistence.h"
#include "lumora/core/Automation.h"
#include "lumora/core/ModelObject.h"

namespace lumora {

/// The base of a class with the common members `Clone`, `CopyTo`, `Equals` and `ClassName`, which follow from its
/// `Walk`. Any object that answers the class's dual interface can be the other side, one of a derived class too.
template <class Dual>
class Cloneable : public Automation<Dual, ModelObject>, public ICloneHelper {
    using Common = CommonInterfaceOf<Dual>;

public:
    STDMETHODIMP Clone(VARIANT_BOOL deep, Common** out) final {
        if (!out) return E_POINTER;
        ComPtr<Dual> clone;
        HRESULT result = this->CreateSibling(__uuidof(Dual), clone.PutVoid());
        if (SUCCEEDED(result)) result = this->CopyProperties(this->GetTypedInterface(), clone.Get(), deep);
        if (SUCCEEDED(result)) *out = clone.Detach();
        return result;
    }

    STDMETHODIMP CopyTo(Common* target, VARIANT_BOOL deep) final {
        if (!target) return E_POINTER;
        if (IsSameObject(this->GetTypedInterface(), target)) return S_OK;
        const ComPtr<Dual> peer = AsPeer(target);
        return peer ? this->CopyProperties(this->GetTypedInterface(), peer.Get(), deep) : E_NOINTERFACE;
    }

    STDMETHODIMP Equals(Common* other, VARIANT_BOOL* equal) final {
        if (!other || !equal) return E_POINTER;
        const ComPtr<Dual> peer = AsPeer(other);
        *equal = ToVariantBool(bool(peer));
        if (!peer || IsSameObject(this->GetTypedInterface(), other)) return S_OK;
        return this->CompareProperties(this->GetTypedInterface(), peer.Get(), equal);
    }

    STDMETHODIMP get_ClassName(BSTR* out) override { return this->GetPlainClassName(out); }

    // ICloneHelper. Only a class that lists it among its interfaces answers for it.

    STDMETHODIMP Clone(VARIANT_BOOL deep, ICloneHelper** out) final {
        ComPtr<Common> clone;
        const HRESULT result = Clone(deep, clone.Put());
        return FAILED(result) ? result : clone->QueryInterface(IID_ICloneHelper, reinterpret_cast<void**>(out));
    }
    STDMETHODIMP CopyTo(IUnknown* target, VARIANT_BOOL deep) final { return CopyTo(Query<Common>(target).Get(), deep); }
    STDMETHODIMP Equals(IUnknown* other, VARIANT_BOOL* equal) final {
        return Equals(Query<Common>(other).Get(), equal);
    }

private:
    static ComPtr<Dual> AsPeer(Common* object) noexcept {
        if constexpr (std::is_same_v<Common, Dual>) {
            return object;
        } else {
            return Query<Dual>(object);
        }
    }
};

}  // namespace lumora
