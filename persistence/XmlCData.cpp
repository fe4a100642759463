#include "persistence/XmlCData.h"

#include "brix_util/tq_error.h"
#include "persistence/ChildElements.h"
#include "persistence/Dom.h"

namespace lumora {
namespace {

std::wstring_view WithoutPrefix(std::wstring_view name) {
    return name.substr(name.find(L':') + 1);
}

}  // namespace

void AppendCDataSection(IXMLDOMNode* node, const wchar_t* text) {
    const auto document = dom::OwnerDocument(node);
    if (!text) return;
    ComPtr<IXMLDOMCDATASection> section;
    PassOnFailure(document->createCDATASection(Bstr(text).Get(), section.Put()));
    dom::Append(node, section.Get());
}

void WriteCDataElement(IXMLDOMNode* node, const wchar_t* name, const wchar_t* text) {
    if (!name) return AppendCDataSection(node, text);
    const auto element = dom::CreateElementFor(node, name);
    AppendCDataSection(element.Get(), text);
    dom::Append(node, element.Get());
}

void ReadCDataElement(IXMLDOMNode* node, const wchar_t* name, Bstr& text) {
    text = Bstr();
    if (!name) return GetCDataText(node, text);
    const ChildElements children(node);
    for (const ChildElements::Child& child : children.All()) {
        if (WithoutPrefix(child.name.View()) == name) return GetCDataText(child.element.Get(), text);
    }
}

void GetCDataText(IXMLDOMNode* node, Bstr& text) {
    for (auto child = dom::FirstChild(node); child; child = dom::NextSibling(child.Get())) {
        if (const auto section = Query<IXMLDOMCDATASection>(child)) return PassOnFailure(section->get_data(text.Put()));
    }
}

}  // namespace lumora
