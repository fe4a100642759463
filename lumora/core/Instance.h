#pragma once

#include <utility>

#include "lumora/core/ComObject.h"

namespace lumora {

/// Completes a class: gives all its interfaces one IUnknown, and derives its `ClassInfo` from its `Interfaces`.
template <class T>
class Instance final : public T {
    static ComPtr<IUnknown> Create(IUnknown* outer) {
        auto* object = new Instance;
        object->AggregateInto(outer);
        return ComPtr<IUnknown>::Adopt(object->OwnUnknown());
    }

public:
    static constexpr ClassInfo kInfo{detail::InterfaceTable<T, typename T::Interfaces>::entries, T::kAggregatable,
                                     &Create};

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final { return this->DelegateQueryInterface(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() final { return this->DelegateAddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return this->DelegateRelease(); }

    const ClassInfo& Class() const noexcept final { return kInfo; }
};

/// A reference to one of our own objects, through which its C++ members can be reached too.
template <class T>
using Ref = ComPtr<Instance<T>>;

/// Makes an object without COM's activation. Raises E_OUTOFMEMORY, or the failure of the class's constructor.
template <class T>
Ref<T> Make() {
    return Ref<T>::Adopt(new Instance<T>);
}

}  // namespace lumora
