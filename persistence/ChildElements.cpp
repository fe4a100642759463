#include "persistence/ChildElements.h"

#include "brix_util/tq_error.h"
#include "persistence/Dom.h"

namespace lumora {
namespace {

/// Goes from sibling to sibling, because a node list counts from its start for every index.
std::vector<ChildElements::Child> FetchChildren(IXMLDOMNode* parent) {
    std::vector<ChildElements::Child> children;
    for (auto node = dom::FirstChild(parent); node; node = dom::NextSibling(node.Get())) {
        auto element = Query<IXMLDOMElement>(node);
        if (!element) continue;
        Bstr name;
        PassOnFailure(element->get_tagName(name.Put()));
        children.push_back({std::move(name), std::move(element)});
    }
    return children;
}

}  // namespace

std::span<const ChildElements::Child> ChildElements::All() const {
    if (!children_) children_ = FetchChildren(node_.Get());
    return *children_;
}

IXMLDOMElement* ChildElements::Find(const wchar_t* name) const {
    const std::wstring_view wanted = ViewOf(name);
    for (const Child& child : All()) {
        if (std::wstring_view(child.name.Get(), SysStringLen(child.name.Get())) == wanted) return child.element.Get();
    }
    return nullptr;
}

}  // namespace lumora
