#pragma once

#include <atomic>
#include <string>

#include "lumora/core/Instance.h"

namespace lumora {

/// A class's ProgID up to its second dot, which is how a saved object names its class.
std::wstring PersistName(const wchar_t* className);

/// One entry of a module's object map, which is also the class's COM class object. It lives as long as the module,
/// and every reference to it locks the module.
class ClassObject final : public IClassFactory {
public:
    constexpr ClassObject(REFCLSID clsid, const wchar_t* name, const ClassInfo& info, UINT script) noexcept
        : clsid(clsid), name(name), info(info), script(script) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final;
    STDMETHODIMP_(ULONG) AddRef() final;
    STDMETHODIMP_(ULONG) Release() final;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) final;
    STDMETHODIMP LockServer(BOOL lock) final;

    std::wstring PersistName() const { return lumora::PersistName(name); }

    const CLSID& clsid;
    const wchar_t* const name;
    const ClassInfo& info;
    /// The resource number of the class's registry script.
    const UINT script;

private:
    std::atomic<ULONG> references_ = 1;
};

}  // namespace lumora

#define LUMORA_CLASS_OBJECT(Class, script) ClassObject(CLSID_##Class, L"" #Class, Instance<Class>::kInfo, script)
