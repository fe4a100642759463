#pragma once

#include "brix_util/ComPtr.h"
#include "persistence/Msxml.h"

namespace lumora {

/// A document of the kind that suits the thread's apartment. It keeps white space, does not validate and resolves
/// nothing external. The thread need not have initialised COM.
ComPtr<IXMLDOMDocument> CreateXmlDocument();

/// A document of the newest of MSXML 4, 3 and 2 that is installed. The first version that works is kept to.
ComPtr<IXMLDOMDocument> CreateDomDocument();
ComPtr<IXMLDOMDocument> CreateFreeThreadedDomDocument();

/// The declaration of a UTF-8 document, for the caller to insert.
ComPtr<IXMLDOMProcessingInstruction> CreateXmlDeclaration(IXMLDOMDocument* document);

/// Raises the reason why the document could not be parsed; E_FAIL when it gives none.
[[noreturn]] void RaiseXmlParseError(IXMLDOMDocument* document);

/// Gives a parse error's code and, unless that is 0, information that says where and why.
HRESULT BuildParseErrorInfo(IXMLDOMParseError* error, HRESULT& code, ComPtr<IErrorInfo>& info) noexcept;

}  // namespace lumora
