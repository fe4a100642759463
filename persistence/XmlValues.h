#pragma once

// A plain property is a child element, named after it, whose text is the value. A writer appends the element; a
// reader takes the first of that name, and reads a missing one as 0, false or an empty string. Failures are raised.

#include "brix_util/Variant.h"
#include "persistence/ChildElements.h"
#include "persistence/XmlContext.h"

namespace lumora {

/// Appends the value's text to the element. A null string also marks the element "xsi:nil".
void SetElementValue(IXMLDOMElement* element, const VARIANT& value);
void SetElementValue(IXMLDOMElement* element, const Bstr& value);
void SetElementValue(IXMLDOMElement* element, const wchar_t* value);
void SetElementValue(IXMLDOMElement* element, LONG value);

/// The element's text, a null string for "xsi:nil", or VT_EMPTY when it has neither.
void GetElementValue(IXMLDOMElement* element, Variant& value);
void GetElementValue(IXMLDOMElement* element, Bstr& value);
void GetElementValue(IXMLDOMElement* element, LONG& value);

void WriteValueElement(IXMLDOMNode* node, const wchar_t* name, const VARIANT& value);
void ReadValueElement(const ChildElements& parent, const wchar_t* name, Variant& value);

void WriteLong(IXMLDOMNode* node, const wchar_t* name, LONG value);
void WriteShort(IXMLDOMNode* node, const wchar_t* name, SHORT value);
void WriteChar(IXMLDOMNode* node, const wchar_t* name, signed char value);
void WriteDouble(IXMLDOMNode* node, const wchar_t* name, double value);
void WriteBool(IXMLDOMNode* node, const wchar_t* name, bool value);

/// A null string is left out when the context omits null values.
void WriteBstr(IXMLDOMNode* node, const wchar_t* name, const Bstr& value, IUnknown* context);
void WriteString(IXMLDOMNode* node, const wchar_t* name, const wchar_t* value, IUnknown* context);
/// The text is in the ANSI code page of the thread's locale.
void WriteString(IXMLDOMNode* node, const wchar_t* name, const char* value, IUnknown* context);

/// A text that cannot be converted leaves the variable as it was.
void ReadLong(const ChildElements& parent, const wchar_t* name, LONG& value);
void ReadShort(const ChildElements& parent, const wchar_t* name, SHORT& value);
void ReadChar(const ChildElements& parent, const wchar_t* name, signed char& value);
void ReadDouble(const ChildElements& parent, const wchar_t* name, double& value);
/// Only "true", in any case, is true.
void ReadBool(const ChildElements& parent, const wchar_t* name, bool& value);
void ReadBstr(const ChildElements& parent, const wchar_t* name, Bstr& value);

inline void ReadString(const ChildElements& parent, const wchar_t* name, Bstr& value) {
    ReadBstr(parent, name, value);
}

}  // namespace lumora
