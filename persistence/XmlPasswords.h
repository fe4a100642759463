#pragma once

// A protected value is an element whose text is the value in the form of PasswordCodec.h. What is stored are its bytes
// in the ANSI code page of the thread's locale.

#include "persistence/ChildElements.h"

namespace lumora {

/// Raises ERROR_NO_UNICODE_TRANSLATION, and writes nothing, for a value that the code page cannot hold.
void WritePasswordValue(IXMLDOMElement* element, const wchar_t* value);

/// A null value is left out when the context omits null values.
void WritePasswordElement(IXMLDOMNode* node, const wchar_t* name, const wchar_t* value, IUnknown* context);

/// The value stays as it was when the element has no text.
void ReadPasswordText(IXMLDOMElement* element, Bstr& value);

/// The value is null when the element is missing or has no text.
void ReadPasswordValue(const ChildElements& parent, const wchar_t* name, Bstr& value);

}  // namespace lumora
