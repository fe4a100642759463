#pragma once

// What the caller's save or load context decides. A context may be null, or an object without `IXmlPersistContext`.

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"
#include "idl/Persistence.h"
#include "persistence/Msxml.h"

namespace lumora {

/// Null when the context does not offer the interface; any other failure of the query is raised.
ComPtr<IXmlPersistContext> PersistContextOf(IUnknown* context);

bool OmitsNullValues(IUnknown* context);

/// Sets the element's format version, unless the context lets the document's current version stand for it.
void WriteVersionAttribute(IXMLDOMElement* element, IUnknown* context, const wchar_t* version);

/// The element's own version, else the document's current one, else "1". Null without attribute and context.
Bstr ReadVersionAttribute(IXMLDOMElement* element, IUnknown* context);

inline bool IsNullOrEmpty(const wchar_t* text) noexcept {
    return !text || !*text;
}

}  // namespace lumora
