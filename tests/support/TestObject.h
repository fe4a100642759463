#pragma once

#include <atomic>

#include "brix_util/ComPtr.h"

namespace lumora::test {

/// The `IUnknown` of a test's own COM object with one interface. Make such an object with `MakeTestObject`.
template <class Interface>
class TestObject : public Interface {
public:
    virtual ~TestObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        *out = nullptr;
        if (iid != IID_IUnknown && iid != __uuidof(Interface)) return E_NOINTERFACE;
        return ComPtr<Interface>(this).CopyTo(reinterpret_cast<Interface**>(out));
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

private:
    std::atomic<ULONG> references_ = 1;
};

/// The same for a dual interface, which is then called through its vtable only.
template <class Dual>
class TestDual : public TestObject<Dual> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

template <class Class, class... Arguments>
ComPtr<Class> MakeTestObject(Arguments&&... arguments) {
    return ComPtr<Class>::Adopt(new Class(std::forward<Arguments>(arguments)...));
}

}  // namespace lumora::test
