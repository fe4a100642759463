#pragma once

#include <vector>

#include "suite/classes/StandIn.h"

namespace lumora {

/// An ordered list of strings, counted from 0. An entry may be null, and then equals an empty one.
class StringCollection : public StandIn<IStringCollection> {
public:
    STDMETHODIMP get__NewEnum(IUnknown** out) final;
    STDMETHODIMP get_Item(LONG index, BSTR* out) final;
    STDMETHODIMP put_Item(LONG index, BSTR text) final;
    STDMETHODIMP get_Count(LONG* out) final { return GetValue(Count(), out); }
    STDMETHODIMP Add(BSTR text) final { return Insert(Count(), text); }
    STDMETHODIMP Remove(LONG index) final;
    STDMETHODIMP Insert(LONG index, BSTR text) final;
    STDMETHODIMP RemoveAll() final { return PutValue(strings_, {}); }
    STDMETHODIMP EnsureCapacity(LONG capacity) final;
    STDMETHODIMP FindIndexOf(BSTR wanted, LONG* out) final;

private:
    LONG Count() const noexcept { return LONG(strings_.size()); }
    bool Has(LONG index) const noexcept { return index >= 0 && index < Count(); }

    void Walk(PropertyWalk& walk) final;
    void CopyStrings(IStringCollection& target) const;
    bool HasStringsOf(IStringCollection& other) const;

    std::vector<Bstr> strings_;
};

}  // namespace lumora
