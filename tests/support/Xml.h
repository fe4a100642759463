#pragma once

// Making, saving into and looking at XML elements. Every function raises what fails, unless it returns an HRESULT.

#include <string>

#include "persistence/Msxml.h"
#include "tests/support/Checks.h"

namespace lumora::test {

using Element = ComPtr<IXMLDOMElement>;

ComPtr<IXMLDOMDocument> NewDocument();

/// The root element of a new document.
Element NewElement(const wchar_t* name = L"Object");

/// Parses the text of one element, which may use the prefix "xsi" without declaring it.
Element ParseElement(std::wstring_view text);

std::wstring XmlOf(const Element& element);

/// The element as a reader of its saved text gets it.
Element Reparse(const Element& element);

/// The first child element of a name; raises when there is none.
Element Child(const Element& parent, const wchar_t* name);

/// The names of the child elements in order, as "Left Top Width".
std::wstring ChildNames(const Element& parent);

/// The text that the first child element of a name begins with; raises when there is no such child.
std::wstring ChildText(const Element& parent, const wchar_t* name);

/// The attributes in order, as "xsi:type=Box id=1 version=2".
std::wstring Attributes(const Element& element);

/// An attribute's value; empty when there is none.
std::wstring Attribute(const Element& element, const wchar_t* name);

/// A new element that the object's `IXmlPersistable::Save` has filled.
Element SaveToElement(IUnknown* object, IUnknown* context = nullptr);

/// The result of the object's `IXmlPersistable::Load`.
[[nodiscard]] HRESULT LoadFromElement(IUnknown* object, const Element& element, IUnknown* context = nullptr);

}  // namespace lumora::test
