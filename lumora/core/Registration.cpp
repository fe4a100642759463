#include "lumora/core/Registration.h"

#include "brix_util/ThisModule.h"
#include "brix_util/tq_error.h"
#include "idl/Registrar.h"
#include "lumora/core/ComModule.h"

namespace lumora {
namespace {

/// The registrar is a COM class, and not every installer starts COM before it calls us.
class Apartment {
public:
    Apartment() noexcept : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() {
        if (joined_) CoUninitialize();
    }

private:
    bool joined_;
};

/// A script's texts stand in apostrophes, so one in a path must be doubled.
std::wstring Quoted(std::wstring_view text) {
    std::wstring quoted;
    for (const wchar_t character : text) quoted.append(character == L'\'' ? 2 : 1, character);
    return quoted;
}

}  // namespace

std::wstring RegistryText(REFGUID guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

void UpdateRegistry(REFCLSID clsid, const wchar_t* className, const wchar_t* persistName, UINT script,
                    bool registering) {
    const Apartment apartment;
    ComPtr<IRegistrar> registrar;
    CheckHResult(CoCreateInstance(CLSID_Registrar, nullptr, CLSCTX_INPROC_SERVER, IID_IRegistrar, registrar.PutVoid()));

    const std::wstring name = className;
    const std::wstring path = ModulePath(ThisModule());
    const std::pair<const wchar_t*, std::wstring> replacements[] = {
        {L"UUID", RegistryText(clsid)},
        {L"HelpString", name + L" Class 12.0"},
        {L"ProgID", persistName + std::wstring(L".1")},
        {L"VIProgID", L"KorvelReports." + name},
        {L"TypeLibVersion", L"12.0"},
        {L"TypeLibUUID", RegistryText(TheModule().TypeLibraryId())},
        {L"APPID", {}},
        {L"MODULE", Quoted(path)},
    };
    for (const auto& [key, value] : replacements) CheckHResult(registrar->AddReplacement(key, value.c_str()));

    CheckHResult(registering ? registrar->ResourceRegister(path.c_str(), script, L"REGISTRY")
                             : registrar->ResourceUnregister(path.c_str(), script, L"REGISTRY"));
}

}  // namespace lumora
