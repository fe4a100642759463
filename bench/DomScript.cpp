/*
 * Turns a DOM element into a plain tree of names, attributes and texts, and builds that content
 * again with direct MSXML calls. `Note` walks the source recursively, the constructor drops what a
 * new root has anyway, and `MakeIn` hands the rest to `Make`, which recurses in the same way.
 * Making leaves the script unchanged, so one script can fill any number of roots.
 * `ReadNamesAndTexts` stands apart: it walks a live document and throws away what it reads.
 */
#include "bench/DomScript.h"

#include <algorithm>

#include "brix_util/tq_error.h"

namespace lumora::bench {
namespace {

/// What `NewRoot` gives every root.
constexpr wchar_t kRootAttribute[] = L"xmlns:xsi";

// MSXML gives null for a node without children, and that ends the loops over children.
ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode& node) {
    ComPtr<IXMLDOMNode> child;
    CheckHResult(node.get_firstChild(child.Put()));
    return child;
}

ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode& node) {
    ComPtr<IXMLDOMNode> sibling;
    CheckHResult(node.get_nextSibling(sibling.Put()));
    return sibling;
}

DOMNodeType TypeOf(IXMLDOMNode& node) {
    DOMNodeType type = NODE_INVALID;
    CheckHResult(node.get_nodeType(&type));
    return type;
}

Bstr NameOf(IXMLDOMNode& node) {
    Bstr name;
    CheckHResult(node.get_nodeName(name.Put()));
    return name;
}

Variant ValueOf(IXMLDOMNode& node) {
    Variant value;
    CheckHResult(node.get_nodeValue(value.Put()));
    return value;
}

}  // namespace

// The attribute is dropped at the root only, by name; kept, it would make `MakeIn` pay for setting
// it a second time.
DomScript::DomScript(IXMLDOMElement& root) : root_(Note(root)) {
    std::erase_if(root_.attributes, [](const auto& attribute) { return attribute.first.View() == kRootAttribute; });
}

DomScript::Node DomScript::Note(IXMLDOMNode& node) {
    Node noted;
    if (TypeOf(node) == NODE_TEXT) {
        noted.isText = true;
        // `Detach` takes the string out of the temporary `Variant`, which would otherwise free
        // what the `Bstr` now owns.
        noted.name = Bstr::Adopt(ValueOf(node).Detach().bstrVal);
        return noted;
    }

    noted.name = NameOf(node);
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckHResult(node.get_attributes(attributes.Put()));
    LONG count = 0;
    CheckHResult(attributes->get_length(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        CheckHResult(attributes->get_item(index, attribute.Put()));
        noted.attributes.emplace_back(NameOf(*attribute), ValueOf(*attribute));
    }
    for (auto child = FirstChild(node); child; child = NextSibling(*child)) {
        const DOMNodeType type = TypeOf(*child);
        // Comments and other kinds are passed over. They must not reach `Note`, which asks
        // whatever is not a text for its attributes, and a comment has none to give.
        if (type == NODE_ELEMENT || type == NODE_TEXT) noted.children.push_back(Note(*child));
    }
    return noted;
}

void DomScript::MakeIn(IXMLDOMElement& root) const {
    ComPtr<IXMLDOMDocument> document;
    CheckHResult(root.get_ownerDocument(document.Put()));
    for (const auto& [name, value] : root_.attributes) CheckHResult(root.setAttribute(name.Get(), value));
    for (const Node& child : root_.children) Make(*document, root, child);
}

// True for `a` in `<a>x</a>`, but not in `<a>x<b/></a>`, which has two children. An empty text
// also takes the longer way through `createTextNode`.
bool DomScript::HoldsOnlyText(const Node& element) {
    return element.children.size() == 1 && element.children.front().isText &&
           !element.children.front().name.View().empty();
}

void DomScript::Make(IXMLDOMDocument& document, IXMLDOMNode& parent, const Node& node) {
    if (node.isText) {
        ComPtr<IXMLDOMText> text;
        CheckHResult(document.createTextNode(node.name.Get(), text.Put()));
        CheckHResult(parent.appendChild(text.Get(), nullptr));
        return;
    }
    ComPtr<IXMLDOMElement> element;
    CheckHResult(document.createElement(node.name.Get(), element.Put()));
    for (const auto& [name, value] : node.attributes) CheckHResult(element->setAttribute(name.Get(), value));
    if (HoldsOnlyText(node)) {
        CheckHResult(element->put_text(node.children.front().name.Get()));
    } else {
        for (const Node& child : node.children) Make(document, *element, child);
    }
    // The element joins its parent only once it is complete, so its subtree is built detached.
    CheckHResult(parent.appendChild(element.Get(), nullptr));
}

// For `a` in `<a><b>x</b></a>` this reads the name `b` and then the text `x`, but not the name of
// `a` itself. Attributes are not read.
void ReadNamesAndTexts(IXMLDOMNode& node) {
    for (auto child = FirstChild(node); child; child = NextSibling(*child)) {
        const DOMNodeType type = TypeOf(*child);
        if (type == NODE_ELEMENT) {
            NameOf(*child);
            ReadNamesAndTexts(*child);
        } else if (type == NODE_TEXT) {
            ValueOf(*child);
        }
    }
}

}  // namespace lumora::bench
