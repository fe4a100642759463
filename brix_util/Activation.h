#pragma once

#include "brix_util/ComPtr.h"

namespace lumora {

struct ThreadState;

/// While a scope is open on a thread, each class that the thread activates is looked up only once: COM's search of
/// the registry costs thousands of times what the object does. Scopes nest; the outermost lets the classes go.
class ActivationScope {
public:
    ActivationScope() noexcept;
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;
    ~ActivationScope();

private:
    ThreadState* thread_;
};

/// CoCreateInstance without an outer object, through the open scope if there is one.
HRESULT Activate(REFCLSID clsid, DWORD context, REFIID iid, void** out) noexcept;

template <class Interface>
HRESULT Activate(REFCLSID clsid, DWORD context, ComPtr<Interface>& out) noexcept {
    return Activate(clsid, context, __uuidof(Interface), out.PutVoid());
}

/// CLSIDFromProgID, through the open scope if there is one.
HRESULT FindClassByProgID(const wchar_t* progId, CLSID& clsid) noexcept;

}  // namespace lumora
