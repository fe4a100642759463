#pragma once

#include "tests/support/Server.h"
#include "tests/support/TestObject.h"

namespace lumora::test {

/// A host's own collection of toolbar controls. It counts two, but asking for the second fails with E_ACCESSDENIED
/// and one of COM's plain error objects, which says "Out of reach" and names "Host" as its source.
class ShortControls : public TestDual<ITKVToolbarControls> {
public:
    explicit ShortControls(ComPtr<ITKVToolbarControlBase> first = nullptr) : first_(std::move(first)) {}

    STDMETHODIMP get_Count(LONG* out) override {
        *out = 2;
        return S_OK;
    }

    STDMETHODIMP get_Item(LONG index, ITKVToolbarControlBase** out) override {
        if (index == 0) return first_.CopyTo(out);
        ComPtr<ICreateErrorInfo> error;
        CreateErrorInfo(error.Put());
        error->SetDescription(Bstr(L"Out of reach").Get());
        error->SetSource(Bstr(L"Host").Get());
        SetErrorInfo(0, Query<IErrorInfo>(error).Get());
        return E_ACCESSDENIED;
    }

    STDMETHODIMP Clone(VARIANT_BOOL, ITKVToolbarControls**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(ITKVToolbarControls*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(ITKVToolbarControls*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP put_Item(LONG, ITKVToolbarControlBase*) override { return E_NOTIMPL; }
    STDMETHODIMP Add(ITKVToolbarControlBase*) override { return E_NOTIMPL; }
    STDMETHODIMP Remove(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP Insert(LONG, ITKVToolbarControlBase*) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveAll() override { return E_NOTIMPL; }
    STDMETHODIMP EnsureCapacity(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP FindIndexOf(ITKVToolbarControlBase*, LONG*) override { return E_NOTIMPL; }

private:
    ComPtr<ITKVToolbarControlBase> first_;
};

}  // namespace lumora::test
