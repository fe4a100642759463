#include "persistence/DomDocuments.h"

#include <atomic>
#include <span>

#include "brix_util/tq_error.h"
#include "brix_util/tqbstrformat.h"
#include "persistence/Dom.h"

namespace lumora {
namespace {

struct DocumentClass {
    int version;
    CLSID clsid;
};

constexpr DocumentClass kApartmentThreadedClasses[] = {
    {4, {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}}},
    {3, {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}}},
    {2, {0xF5078F1B, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}}},
};

constexpr DocumentClass kFreeThreadedClasses[] = {
    {4, {0x88D969C1, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}}},
    {3, {0xF5078F33, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}}},
    {2, {0x2933BF91, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}}},
};

constexpr int kNoVersion = 0;
constinit std::atomic<int> apartmentThreadedVersion = kNoVersion;
constinit std::atomic<int> freeThreadedVersion = kNoVersion;
constinit std::atomic<bool> apartmentIsPinned = false;

ComPtr<IXMLDOMDocument> CreateFirstThatWorks(std::span<const DocumentClass> classes, std::atomic<int>& cachedVersion) {
    int known = cachedVersion;
    HRESULT result = REGDB_E_CLASSNOTREG;
    for (const auto& [version, clsid] : classes) {
        if (known != kNoVersion && known != version) continue;
        ComPtr<IXMLDOMDocument> document;
        result = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, document.PutVoid());
        if (SUCCEEDED(result)) {
            cachedVersion.compare_exchange_strong(known, version);
            return document;
        }
    }
    throw _com_error(result);
}

/// Keeps the multithreaded apartment open for the life of the process, with no thread in it. Needs Windows 8.
bool PinMultithreadedApartment() noexcept {
    if (apartmentIsPinned) return true;
    void* const entry = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ole32.dll"), "CoIncrementMTAUsage"));
    const auto incrementUsage = reinterpret_cast<HRESULT(WINAPI*)(void** cookie)>(entry);
    void* cookie = nullptr;
    if (incrementUsage && SUCCEEDED(incrementUsage(&cookie))) apartmentIsPinned = true;
    return apartmentIsPinned;
}

/// A stay in the multithreaded apartment, for a thread that is in no other. The last thread to leave an apartment
/// unloads MSXML under its documents, so a thread that was not in it before leaves only if the apartment stays open.
class ApartmentVisit {
public:
    ApartmentVisit() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {
        if (FAILED(result_) && result_ != RPC_E_CHANGED_MODE) throw _com_error(result_);
    }
    ApartmentVisit(const ApartmentVisit&) = delete;
    ApartmentVisit& operator=(const ApartmentVisit&) = delete;
    ~ApartmentVisit() {
        if (result_ == S_FALSE || (result_ == S_OK && PinMultithreadedApartment())) CoUninitialize();
    }

    bool HasJoined() const noexcept { return SUCCEEDED(result_); }

private:
    HRESULT result_;
};

/// Not every parser knows every detail, and one that is missing must not hide the error.
Bstr Describe(IXMLDOMParseError& error) noexcept {
    Bstr url;
    Bstr reason;
    LONG line = 0;
    LONG position = 0;
    error.get_url(url.Put());
    error.get_reason(reason.Put());
    error.get_line(&line);
    error.get_linepos(&position);
    try {
        MessageBuilder message(L"%1 (%2, %3): %4");
        return message.AddText(url.Get()).AddNumber(line).AddNumber(position).AddText(reason.Get()).Format();
    } catch (...) {
        return reason;
    }
}

}  // namespace

ComPtr<IXMLDOMDocument> CreateXmlDocument() {
    const ApartmentVisit visit;
    auto document = visit.HasJoined() ? CreateFreeThreadedDomDocument() : CreateDomDocument();
    PassOnFailure(document->put_preserveWhiteSpace(VARIANT_TRUE));
    PassOnFailure(document->put_validateOnParse(VARIANT_FALSE));
    PassOnFailure(document->put_resolveExternals(VARIANT_FALSE));
    return document;
}

ComPtr<IXMLDOMDocument> CreateDomDocument() {
    return CreateFirstThatWorks(kApartmentThreadedClasses, apartmentThreadedVersion);
}

ComPtr<IXMLDOMDocument> CreateFreeThreadedDomDocument() {
    return CreateFirstThatWorks(kFreeThreadedClasses, freeThreadedVersion);
}

ComPtr<IXMLDOMProcessingInstruction> CreateXmlDeclaration(IXMLDOMDocument* document) {
    dom::Require(document);
    const Bstr data(LR"(version="1.0" encoding="UTF-8")");
    ComPtr<IXMLDOMProcessingInstruction> declaration;
    PassOnFailure(document->createProcessingInstruction(Bstr(L"xml").Get(), data.Get(), declaration.Put()));
    return declaration;
}

void RaiseXmlParseError(IXMLDOMDocument* document) {
    dom::Require(document);
    ComPtr<IXMLDOMParseError> error;
    PassOnFailure(document->get_parseError(error.Put()));
    HRESULT code = S_OK;
    ComPtr<IErrorInfo> info;
    if (error) PassOnFailure(BuildParseErrorInfo(error.Get(), code, info));
    throw _com_error(FAILED(code) ? code : E_FAIL, info.Detach());
}

HRESULT BuildParseErrorInfo(IXMLDOMParseError* error, HRESULT& code, ComPtr<IErrorInfo>& info) noexcept {
    code = S_OK;
    info = nullptr;
    if (!error) return E_INVALIDARG;
    const HRESULT result = error->get_errorCode(&code);
    if (FAILED(result)) return result;
    if (code == S_OK) return S_OK;

    info = BuildErrorInfo(
        {.result = code, .description = Describe(*error), .source = Bstr::Adopt(SysAllocString(L"msxmldom"))});
    return info ? S_OK : E_OUTOFMEMORY;
}

}  // namespace lumora
