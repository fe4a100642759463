#pragma once

#include <functional>

#include "tests/support/Checks.h"
#include "tests/support/TestObject.h"

namespace lumora::test {

/// For as long as it lives, activating a class gives what a function makes, or the failure that this raises.
class ClassOverride {
public:
    using Maker = std::function<ComPtr<IUnknown>()>;

    ClassOverride(REFCLSID clsid, Maker make) {
        CheckHResult(CoRegisterClassObject(clsid, MakeTestObject<Factory>(std::move(make)).Get(), CLSCTX_INPROC_SERVER,
                                           REGCLS_MULTIPLEUSE, &cookie_));
    }
    ClassOverride(const ClassOverride&) = delete;
    ClassOverride& operator=(const ClassOverride&) = delete;
    ~ClassOverride() { CoRevokeClassObject(cookie_); }

private:
    class Factory : public TestObject<IClassFactory> {
    public:
        explicit Factory(Maker make) : make_(std::move(make)) {}

        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) final {
            *out = nullptr;
            return Guarded([&] { return make_()->QueryInterface(iid, out); });
        }
        STDMETHODIMP LockServer(BOOL) final { return S_OK; }

    private:
        Maker make_;
    };

    DWORD cookie_ = 0;
};

}  // namespace lumora::test
