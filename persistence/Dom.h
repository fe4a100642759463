#pragma once

// The DOM calls that the writers and readers share. A failure is raised with the DOM's own error information, and a
// null node with E_INVALIDARG.

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"
#include "persistence/Msxml.h"

namespace lumora {
struct ThreadState;
}

namespace lumora::dom {

/// While an object saves itself into an element: the element's document, and the element last made in it. An object
/// makes an element for each of its properties, and asking a node for its document each time costs a call. The
/// scope holds what it knows only while the save is under way.
class DocumentScope {
public:
    explicit DocumentScope(IXMLDOMElement* element) noexcept;
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;
    ~DocumentScope();

    /// The document of the node when a scope of this thread knows it, else null.
    static ComPtr<IXMLDOMDocument> Known(IXMLDOMNode* node) noexcept;
    /// Learns the document of the scope's own element, and the element just made in it.
    static void Learn(IXMLDOMNode* node, const ComPtr<IXMLDOMDocument>& document, IXMLDOMNode* made) noexcept;

private:
    ThreadState* thread_;
    DocumentScope* outer_ = nullptr;
    IXMLDOMNode* element_;
    ComPtr<IXMLDOMDocument> document_;
    ComPtr<IXMLDOMNode> lastMade_;
};

/// Raises E_INVALIDARG for a null argument.
void Require(IUnknown* argument);

/// Raises E_POINTER when the node has none.
ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node);

/// A new element that has no parent yet.
ComPtr<IXMLDOMElement> CreateElement(IXMLDOMDocument* document, const wchar_t* name);

/// A new element of the parent's document, for the caller to fill and append.
ComPtr<IXMLDOMElement> CreateElementFor(IXMLDOMNode* parent, const wchar_t* name);

void Append(IXMLDOMNode* parent, IXMLDOMNode* child);

/// Appends a text node, an empty one for a null text. Raises E_FAIL, naming the element and the character ("U+000C"),
/// for a text that holds a character that XML 1.0 cannot carry.
void AppendText(IXMLDOMNode* parent, const Bstr& text);

/// Gives an element without children its text in one call, an empty text node for an empty text. Unlike a text
/// node that the document makes, it keeps its carriage returns through a save, which a parser reads as line feeds.
/// Refuses what `AppendText` refuses.
void PutText(IXMLDOMElement* element, const Bstr& text);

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
