#include "persistence/XmlContext.h"

#include "brix_util/tq_error.h"
#include "brix_util/tqbstr.h"
#include "persistence/Dom.h"
#include "persistence/XmlNames.h"

namespace lumora {
namespace {

constexpr wchar_t kFirstVersion[] = L"1";

bool HasFlag(IXmlPersistContext& context, KvXmlPersistFlags flag) {
    LONG flags = 0;
    PassOnFailure(context.GetFlags(&flags));
    return (flags & flag) != 0;
}

/// Null when the document has none yet.
Bstr CurrentVersion(IXmlPersistContext& context) {
    Bstr version;
    if (FAILED(context.GetCurrentVersion(version.Put())) || IsNullOrEmpty(version.Get())) return {};
    return version;
}

/// Null when the attribute is missing, empty or cannot be read. Raises a lack of memory.
Bstr OwnVersion(IXMLDOMElement* element) try {
    Bstr version = dom::GetAttribute(element, xml::kVersionAttribute);
    return IsNullOrEmpty(version.Get()) ? Bstr() : std::move(version);
} catch (const _com_error& error) {
    if (error.Error() == E_OUTOFMEMORY) throw;
    return {};
}

}  // namespace

ComPtr<IXmlPersistContext> PersistContextOf(IUnknown* context) {
    if (!context) return nullptr;
    ComPtr<IXmlPersistContext> persistContext;
    const HRESULT result = context->QueryInterface(IID_IXmlPersistContext, persistContext.PutVoid());
    if (result != E_NOINTERFACE) PassOnFailure(result);
    return persistContext;
}

bool OmitsNullValues(IUnknown* context) {
    const auto persistContext = PersistContextOf(context);
    return persistContext && HasFlag(*persistContext, kvXmlOmitNullValues);
}

void WriteVersionAttribute(IXMLDOMElement* element, IUnknown* context, const wchar_t* version) {
    dom::Require(element);
    if (IsNullOrEmpty(version)) return;

    const auto persistContext = PersistContextOf(context);
    const bool omitsCurrent = persistContext && HasFlag(*persistContext, kvXmlOmitCurrentVersion);
    const Bstr implied = omitsCurrent ? CurrentVersion(*persistContext) : Bstr();
    if (CompareBstr(implied.Get(), version, true)) return;

    dom::SetAttribute(element, xml::kVersionAttribute, version);
    if (persistContext && !implied) persistContext->PutCurrentVersion(Bstr(version).Get());
}

Bstr ReadVersionAttribute(IXMLDOMElement* element, IUnknown* context) {
    dom::Require(element);
    Bstr version = OwnVersion(element);
    const auto persistContext = PersistContextOf(context);
    if (!persistContext) return version;

    if (Bstr current = CurrentVersion(*persistContext)) return std::move(version ? version : current);
    if (!version) version = Bstr(kFirstVersion);
    persistContext->PutCurrentVersion(version.Get());
    return version;
}

}  // namespace lumora
