#pragma once

#include <atomic>

#include "lumora/core/Instance.h"

namespace lumora {

/// One entry of a module's object map, which is also the class's COM class object. It lives as long as the module,
/// and every reference to it locks the module.
class ClassObject final : public IClassFactory {
public:
    constexpr ClassObject(REFCLSID clsid, const wchar_t* name, const wchar_t* persistName, const ClassInfo& info,
                          UINT script) noexcept
        : clsid(clsid), name(name), persistName(persistName), info(info), script(script) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final;
    STDMETHODIMP_(ULONG) AddRef() final;
    STDMETHODIMP_(ULONG) Release() final;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) final;
    STDMETHODIMP LockServer(BOOL lock) final;

    const CLSID& clsid;
    const wchar_t* const name;
    /// The ProgID up to its second dot, which is how a saved object names its class.
    const wchar_t* const persistName;
    const ClassInfo& info;
    /// The resource number of the class's registry script.
    const UINT script;

private:
    std::atomic<ULONG> references_ = 1;
};

}  // namespace lumora

#define LUMORA_CLASS_OBJECT(Class, script) \
    ClassObject(CLSID_##Class, L"" #Class, L"KorvelReports12." #Class, Instance<Class>::kInfo, script)
