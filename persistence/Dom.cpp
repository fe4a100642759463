#include "persistence/Dom.h"

#include <cwchar>
#include <optional>
#include <string>
#include <utility>

#include "brix_util/ThreadState.h"
#include "brix_util/Variant.h"
#include "brix_util/WideText.h"
#include "brix_util/tq_error.h"

namespace lumora::dom {
namespace {

Bstr TakeString(Variant value) {
    return value.vt == VT_BSTR ? Bstr::Adopt(value.Detach().bstrVal) : Bstr();
}

bool IsHighSurrogate(wchar_t character) {
    return character >= 0xD800 && character <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t character) {
    return character >= 0xDC00 && character <= 0xDFFF;
}

/// The first character that XML 1.0 cannot carry: a control character other than TAB, LF and CR, a surrogate without
/// its partner, U+FFFE or U+FFFF.
std::optional<wchar_t> FirstCharacterXmlCannotCarry(std::wstring_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const wchar_t character = text[at];
        if (character >= 0x20 && character < 0xD800) continue;  // almost every character of almost every text
        if (IsHighSurrogate(character) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            ++at;
        } else if (character != L'\t' && character != L'\n' && character != L'\r' &&
                   (character < 0xE000 || character >= 0xFFFE)) {
            return character;
        }
    }
    return std::nullopt;
}

/// The DOM would drop or replace such a character, or write a document that does not parse again, so the save is
/// refused and names the element. The text ends at its first zero, as the DOM takes it.
void RequireXmlCharacters(IXMLDOMNode* element, const Bstr& text) {
    Require(element);
    const std::optional<wchar_t> character = FirstCharacterXmlCannotCarry(text.View());
    if (!character) return;
    Bstr name;
    PassOnFailure(element->get_nodeName(name.Put()));
    wchar_t code[8];
    FormatWide(code, L"U+%04X", unsigned(*character));
    const std::wstring message =
        L"The text of " + std::wstring(name.View()) + L" holds " + code + L", which XML cannot carry";
    RaiseError(E_FAIL, message.c_str());
}

Bstr SearchAttributes(IXMLDOMElement* element, const wchar_t* name) {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    PassOnFailure(element->get_attributes(attributes.Put()));
    LONG count = 0;
    PassOnFailure(attributes->get_length(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        PassOnFailure(attributes->get_item(index, attribute.Put()));
        if (!attribute) break;
        Bstr attributeName;
        PassOnFailure(attribute->get_nodeName(attributeName.Put()));
        if (attributeName.View() != name) continue;
        Variant value;
        PassOnFailure(attribute->get_nodeValue(value.Put()));
        return TakeString(std::move(value));
    }
    return {};
}

}  // namespace

void Require(IUnknown* argument) {
    if (!argument) throw _com_error(E_INVALIDARG);
}

DocumentScope::DocumentScope(IXMLDOMElement* element) noexcept : thread_(ThreadState::Current()), element_(element) {
    if (thread_) outer_ = static_cast<DocumentScope*>(std::exchange(thread_->documentScope, this));
}

DocumentScope::~DocumentScope() {
    if (thread_) thread_->documentScope = outer_;
}

ComPtr<IXMLDOMDocument> DocumentScope::Known(IXMLDOMNode* node) noexcept {
    const ThreadState* thread = ThreadState::Current();
    for (auto* scope = thread ? static_cast<const DocumentScope*>(thread->documentScope) : nullptr; scope;
         scope = scope->outer_) {
        if (scope->document_ && (node == scope->element_ || node == scope->lastMade_.Get())) return scope->document_;
    }
    return nullptr;
}

void DocumentScope::Learn(IXMLDOMNode* node, const ComPtr<IXMLDOMDocument>& document, IXMLDOMNode* made) noexcept {
    const ThreadState* thread = ThreadState::Current();
    auto* scope = thread ? static_cast<DocumentScope*>(thread->documentScope) : nullptr;
    if (!scope) return;
    if (!scope->document_ && node == scope->element_) scope->document_ = document;
    if (scope->document_.Get() == document.Get()) scope->lastMade_ = made;
}

ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node) {
    Require(node);
    ComPtr<IXMLDOMDocument> document = DocumentScope::Known(node);
    if (document) return document;
    PassOnFailure(node->get_ownerDocument(document.Put()));
    if (!document) throw _com_error(E_POINTER);
    return document;
}

ComPtr<IXMLDOMElement> CreateElement(IXMLDOMDocument* document, const wchar_t* name) {
    Require(document);
    ComPtr<IXMLDOMElement> element;
    PassOnFailure(document->createElement(Bstr(name).Get(), element.Put()));
    return element;
}

ComPtr<IXMLDOMElement> CreateElementFor(IXMLDOMNode* parent, const wchar_t* name) {
    const ComPtr<IXMLDOMDocument> document = OwnerDocument(parent);
    ComPtr<IXMLDOMElement> element = CreateElement(document.Get(), name);
    DocumentScope::Learn(parent, document, element.Get());
    return element;
}

void Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
    PassOnFailure(parent->appendChild(child, nullptr));
}

void AppendText(IXMLDOMNode* parent, const Bstr& text) {
    RequireXmlCharacters(parent, text);
    ComPtr<IXMLDOMText> node;
    PassOnFailure(OwnerDocument(parent)->createTextNode(text.Get(), node.Put()));
    Append(parent, node.Get());
}

void PutText(IXMLDOMElement* element, const Bstr& text) {
    if (text.View().empty()) return AppendText(element, text);
    RequireXmlCharacters(element, text);
    PassOnFailure(element->put_text(text.Get()));
}

ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node) {
    Require(node);
    ComPtr<IXMLDOMNode> child;
    PassOnFailure(node->get_firstChild(child.Put()));
    return child;
}

ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node) {
    ComPtr<IXMLDOMNode> sibling;
    PassOnFailure(node->get_nextSibling(sibling.Put()));
    return sibling;
}

Bstr LeadingText(IXMLDOMNode* node) {
    const auto text = Query<IXMLDOMText>(FirstChild(node));
    if (!text) return {};
    Bstr data;
    PassOnFailure(text->get_data(data.Put()));
    return data ? std::move(data) : Bstr(L"");
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* value) {
    Require(element);
    PassOnFailure(element->setAttribute(Bstr(name).Get(), Variant(Bstr(ViewOf(value)))));
}

Bstr GetAttribute(IXMLDOMElement* element, const wchar_t* name) {
    Require(element);
    Variant value;
    PassOnFailure(element->getAttribute(Bstr(name).Get(), value.Put()));
    // Wine does not find a prefixed attribute by its name until the document has been parsed again.
    if (value.vt != VT_BSTR && std::wcschr(name, L':')) return SearchAttributes(element, name);
    return TakeString(std::move(value));
}

bool HasAttributes(IXMLDOMElement* element) {
    Require(element);
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    LONG count = 1;
    if (SUCCEEDED(element->get_attributes(attributes.Put())) && attributes) attributes->get_length(&count);
    return count != 0;
}

}  // namespace lumora::dom
