#include "tests/fuzz/XmlMutation.h"

#include "persistence/Dom.h"
#include "persistence/XmlNames.h"
#include "tests/support/Xml.h"

namespace lumora::test::fuzz {
namespace {

using Node = ComPtr<IXMLDOMNode>;

const std::vector<std::wstring> kTexts = {
    L"",
    L"0",
    L"-1",
    L"1",
    L"2",
    L"255",
    L"256",
    L"65536",
    L"2147483647",
    L"2147483648",
    L"-2147483649",
    L"99999999999999999999",
    L"1.5",
    L"-0",
    L"1e308",
    L"-1e309",
    L"NaN",
    L"INF",
    L"true",
    L"false",
    L"x",
    L"&amp;",
    L"2001-02-03T04:05:06.7",
    L"0-0-0T99:99:99.99",
    L"-1-13-32T0:0:0.0",
    L"AAAA",
    L"QUJD=",
    L"not Base64!",
    L"\u20AC\xD800",
    std::wstring(5000, L'W'),
};
const std::vector<std::wstring> kIds = {L"", L"0", L"1", L"2", L"3", L"5", L"-1", L"999999", L"x"};
const std::vector<std::wstring> kVersions = {L"", L"1", L"2", L"3", L"0", L"x", L"2.0"};
const std::vector<std::wstring> kVariantTypes = {L"Nothing", L"Null",    L"Integer", L"Double", L"Currency",
                                                 L"Decimal", L"Boolean", L"String",  L"Object", L"x"};

void CollectElements(IXMLDOMNode* node, std::vector<Node>& elements) {
    for (Node child = dom::FirstChild(node); child; child = dom::NextSibling(child.Get())) {
        DOMNodeType type = NODE_INVALID;
        CheckHResult(child->get_nodeType(&type));
        if (type != NODE_ELEMENT) continue;
        elements.push_back(child);
        CollectElements(child.Get(), elements);
    }
}

Node ParentOf(const Node& node) {
    Node parent;
    CheckHResult(node->get_parentNode(parent.Put()));
    return parent;
}

void InsertBefore(const Node& parent, const Node& child, const Node& before) {
    Node inserted;
    CheckHResult(parent->insertBefore(child.Get(), Variant(ComPtr<IUnknown>(before)), inserted.Put()));
}

Node CopyOf(const Node& node) {
    Node copy;
    CheckHResult(node->cloneNode(VARIANT_TRUE, copy.Put()));
    return copy;
}

bool Contains(const Node& outer, const Node& inner) {
    for (Node node = inner; node; node = ParentOf(node)) {
        if (IsSameObject(node.Get(), outer.Get())) return true;
    }
    return false;
}

/// Wine's `put_text` frees the children that it replaces even while others hold them, so they go one by one. The
/// text goes to the DOM as it is, since a document may hold what a save refuses to write.
void SetText(const Node& node, const std::wstring& text) {
    while (const Node child = dom::FirstChild(node.Get())) CheckHResult(node->removeChild(child.Get(), nullptr));
    ComPtr<IXMLDOMText> textNode;
    CheckHResult(dom::OwnerDocument(node.Get())->createTextNode(Bstr(text).Get(), textNode.Put()));
    dom::Append(node.Get(), textNode.Get());
}

void ChangeAttribute(IXMLDOMElement& element, Random& random, const std::vector<std::wstring>& classNames) {
    switch (random.Below(6)) {
        case 0: dom::SetAttribute(&element, xml::kIdAttribute, random.Pick(kIds).c_str()); break;
        case 1: dom::SetAttribute(&element, xml::kContentIdAttribute, random.Pick(kIds).c_str()); break;
        case 2: dom::SetAttribute(&element, xml::kVersionAttribute, random.Pick(kVersions).c_str()); break;
        case 3: dom::SetAttribute(&element, xml::kTypeAttribute, random.Pick(classNames).c_str()); break;
        case 4: dom::SetAttribute(&element, xml::kVariantTypeAttribute, random.Pick(kVariantTypes).c_str()); break;
        default: {
            const wchar_t* names[] = {xml::kIdAttribute, xml::kContentIdAttribute, xml::kVersionAttribute,
                                      xml::kTypeAttribute, xml::kNilAttribute};
            if (random.OneIn(2)) {
                dom::SetAttribute(&element, xml::kNilAttribute, xml::kTrue);
            } else {
                CheckHResult(element.removeAttribute(Bstr(names[random.Below(std::size(names))]).Get()));
            }
        }
    }
}

/// Any element but the root may be dropped, repeated or moved; the root may only change.
void MutateElements(const Element& root, Random& random, const std::vector<std::wstring>& classNames) {
    std::vector<Node> elements{root};
    CollectElements(root.Get(), elements);
    const Node node = random.Pick(elements), other = random.Pick(elements);
    const bool isRoot = IsSameObject(node.Get(), root.Get());
    switch (random.Below(7)) {
        case 0:
            if (!isRoot) CheckHResult(ParentOf(node)->removeChild(node.Get(), nullptr));
            break;
        case 1:
            if (!isRoot) InsertBefore(ParentOf(node), CopyOf(node), node);
            break;
        case 2:  // a swap of the two, or a move of one into the other
            if (isRoot || Contains(node, other)) break;
            if (Contains(other, node) || random.OneIn(2)) {
                Node added;
                CheckHResult(other->appendChild(node.Get(), added.Put()));
            } else if (!IsSameObject(other.Get(), root.Get())) {
                const Node place = CopyOf(other);
                InsertBefore(ParentOf(other), place, other);
                InsertBefore(ParentOf(node), other, node);
                InsertBefore(ParentOf(place), node, place);
                CheckHResult(ParentOf(place)->removeChild(place.Get(), nullptr));
            }
            break;
        case 3:
            if (!isRoot && !Contains(node, other)) {
                InsertBefore(ParentOf(node), CopyOf(other), node);
                CheckHResult(ParentOf(node)->removeChild(node.Get(), nullptr));
            }
            break;
        case 4:
        case 5: SetText(node, random.Pick(kTexts)); break;
        default: ChangeAttribute(*Query<IXMLDOMElement>(node), random, classNames); break;
    }
}

void MutateCharacters(std::wstring& text, Random& random) {
    const size_t at = random.Below(text.size());
    const wchar_t characters[] = L"<>&\"'/=x0-9 ;#";
    switch (random.Below(3)) {
        case 0: text.erase(at, 1 + random.Below(16)); break;
        case 1: text.insert(at, 1, characters[random.Below(std::size(characters) - 1)]); break;
        default: text[at] = wchar_t(random.Below(0x10000)); break;
    }
}

}  // namespace

std::wstring MutatedXml(const std::wstring& xml, Random& random, const std::vector<std::wstring>& classNames) {
    const Element root = ParseElement(xml);
    for (size_t changes = 1 + random.Below(3); changes > 0; --changes) MutateElements(root, random, classNames);
    std::wstring text = XmlOf(root);
    if (random.OneIn(4)) {
        for (size_t changes = 1 + random.Below(3); changes > 0; --changes) MutateCharacters(text, random);
    }
    return text;
}

}  // namespace lumora::test::fuzz
