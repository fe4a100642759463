#pragma once

// A VARIANT is an element whose "VariantType" names the kind of its text. A date has the "xsi:type" "dateTime"
// instead, and an object is written into the element itself. Only the kind is kept: any integer comes back as VT_I4
// (VT_UI4 if it takes that), a VT_R4 as VT_R8 and an object as VT_UNKNOWN.

#include "brix_util/Variant.h"
#include "idl/Persistence.h"
#include "persistence/ChildElements.h"

namespace lumora {

/// A value that cannot be written raises an error and adds nothing to the node.
void WriteVariant(IXMLDOMNode* node, const wchar_t* name, const VARIANT& value, IUnknown* context);

/// A missing element reads as VT_EMPTY, and one that names no type as VT_NULL.
void ReadVariant(const ChildElements& parent, const wchar_t* name, Variant& value, ITKVObjectCreator* creator,
                 IUnknown* context);

void WriteVariantValue(IXMLDOMElement* element, const VARIANT& value, IUnknown* context);
void ReadVariantValue(IXMLDOMElement* element, Variant& value, ITKVObjectCreator* creator, IUnknown* context);

/// Raises E_UNEXPECTED for a type that has no name.
const wchar_t* VariantTypeName(const VARIANT& value);

/// Ignores case. Raises E_UNEXPECTED for an unknown name.
VARTYPE VariantTypeFromName(const wchar_t* name);

}  // namespace lumora
