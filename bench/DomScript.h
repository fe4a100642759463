#pragma once

#include <utility>
#include <vector>

#include "brix_util/Bstr.h"
#include "brix_util/Variant.h"
#include "persistence/Msxml.h"

namespace lumora::bench {

/// What lies in an element, kept so that the same content can be made again with nothing but DOM calls: the least
/// that any save of it must cost.
class DomScript {
public:
    /// Notes the attributes that the element has beyond those of a new root, and all that lies below it.
    explicit DomScript(IXMLDOMElement& root);

    /// Makes the same content in a new root: one call for each element, attribute and text, and one to append each
    /// node, except that an element that holds nothing but a text gets it in the same call that makes the text.
    void MakeIn(IXMLDOMElement& root) const;

private:
    struct Node {
        bool isText = false;
        /// The tag name of an element, the data of a text.
        Bstr name;
        std::vector<std::pair<Bstr, Variant>> attributes;
        std::vector<Node> children;
    };

    static Node Note(IXMLDOMNode& node);
    static bool HoldsOnlyText(const Node& element);
    static void Make(IXMLDOMDocument& document, IXMLDOMNode& parent, const Node& node);

    Node root_;
};

/// Reads the name of every element below the node, and every text in it: the least that any load must do.
void ReadNamesAndTexts(IXMLDOMNode& node);

}  // namespace lumora::bench
