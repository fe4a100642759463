#pragma once

#include <optional>
#include <span>
#include <vector>

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"
#include "persistence/Msxml.h"

namespace lumora {

/// The child elements of a node, fetched from the DOM once, when first asked for. Every reader takes one: a load that
/// hands the same one to all of them walks its element a single time, and a bare node will do for a single read.
class ChildElements {
public:
    struct Child {
        Bstr name;
        ComPtr<IXMLDOMElement> element;
    };

    /// A null node raises E_INVALIDARG at the first search.
    ChildElements(IXMLDOMNode* node) noexcept : node_(node) {}
    ChildElements(const ChildElements&) = delete;
    ChildElements& operator=(const ChildElements&) = delete;

    /// In document order.
    std::span<const Child> All() const;

    /// The first element with exactly this tag name, or null. It is held for as long as this object lives.
    IXMLDOMElement* Find(const wchar_t* name) const;

private:
    ComPtr<IXMLDOMNode> node_;
    mutable std::optional<std::vector<Child>> children_;
};

inline ComPtr<IXMLDOMElement> FindChildElement(const ChildElements& parent, const wchar_t* name) {
    return parent.Find(name);
}

inline bool HasChildElement(const ChildElements& parent, const wchar_t* name) {
    return parent.Find(name) != nullptr;
}

}  // namespace lumora
