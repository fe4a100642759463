#pragma once

#include "brix_util/Bstr.h"
#include "persistence/Msxml.h"

namespace lumora {

/// A null text appends nothing.
void AppendCDataSection(IXMLDOMNode* node, const wchar_t* text);

/// Puts the section into a new child element or, without a name, into the node itself.
void WriteCDataElement(IXMLDOMNode* node, const wchar_t* name, const wchar_t* text);

/// Reads from the first child element whose name, prefix aside, is `name` or, without a name, from the node itself.
/// The text is null when there is no section.
void ReadCDataElement(IXMLDOMNode* node, const wchar_t* name, Bstr& text);

/// The data of the node's first CDATA section. The text stays as it was when there is none.
void GetCDataText(IXMLDOMNode* node, Bstr& text);

}  // namespace lumora
