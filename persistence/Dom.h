#pragma once

// The DOM calls that the writers and readers share. A failure is raised with the DOM's own error information, and a
// null node with E_INVALIDARG.

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"
#include "persistence/Msxml.h"

namespace lumora::dom {

/// Raises E_INVALIDARG for a null argument.
void Require(IUnknown* argument);

/// Raises E_POINTER when the node has none.
ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node);

/// A new element that has no parent yet.
ComPtr<IXMLDOMElement> CreateElement(IXMLDOMDocument* document, const wchar_t* name);

/// A new element of the parent's document, for the caller to fill and append.
ComPtr<IXMLDOMElement> CreateElementFor(IXMLDOMNode* parent, const wchar_t* name);

void Append(IXMLDOMNode* parent, IXMLDOMNode* child);

/// Appends a text node, an empty one for a null text.
void AppendText(IXMLDOMNode* parent, const Bstr& text);

/// Both give null when there is no such node.
ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node);
ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node);

/// The data of the first child when that is a text node; otherwise null.
Bstr LeadingText(IXMLDOMNode* node);

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* value);

/// The value of the attribute with this qualified name; null when there is none.
Bstr GetAttribute(IXMLDOMElement* element, const wchar_t* name);

/// False only when the element surely has no attribute. One call tells, where looking for a prefixed attribute that
/// is not there costs several, and most elements that a load looks at have none.
bool HasAttributes(IXMLDOMElement* element);

}  // namespace lumora::dom
