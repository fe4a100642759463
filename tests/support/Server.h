#pragma once

// The two COM DLLs as a host meets them.

#include <string>

#include "brix_util/Library.h"
#include "idl/Internal.h"
#include "idl/SuiteLib.h"
#include "tests/support/Checks.h"

namespace lumora::test {

/// A file beside the running program, which is where the DLLs are built.
std::wstring BesideProgram(const std::wstring& name);

/// A COM server DLL, loaded for as long as this lives.
class Server {
public:
    explicit Server(const std::wstring& path);

    HMODULE Module() const { return module_.get(); }
    HRESULT Register() const { return Export<decltype(DllRegisterServer)>("DllRegisterServer")(); }
    HRESULT Unregister() const { return Export<decltype(DllUnregisterServer)>("DllUnregisterServer")(); }
    HRESULT CanUnloadNow() const { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) const {
        return Export<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, out);
    }

    /// A class's class object, and a new object of it, without a look at the registry. Both raise a failure.
    ComPtr<IClassFactory> ClassObject(REFCLSID clsid) const {
        ComPtr<IClassFactory> factory;
        CheckHResult(GetClassObject(clsid, IID_IClassFactory, factory.PutVoid()));
        return factory;
    }
    template <class Interface>
    ComPtr<Interface> Create(REFCLSID clsid) const {
        ComPtr<Interface> object;
        CheckHResult(ClassObject(clsid)->CreateInstance(nullptr, __uuidof(Interface), object.PutVoid()));
        return object;
    }

private:
    template <class Function>
    Function* Export(const char* name) const {
        return FindExport<Function>(Module(), name);
    }

    Library module_;
};

const Server& LumoraServer();
const Server& SuiteServer();

/// Activates a registered class. Raises a failure.
template <class Interface>
ComPtr<Interface> Create(REFCLSID clsid) {
    ComPtr<Interface> object;
    CheckHResult(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.PutVoid()));
    return object;
}

}  // namespace lumora::test
