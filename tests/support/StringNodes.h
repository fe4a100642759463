#pragma once

// Lists of strings as the reader builds them, and the collections that are made of them.

#include <vector>

#include "tests/support/Objects.h"

namespace lumora::test {

using Strings = std::vector<std::wstring>;

/// Owns the nodes of a list over literals.
class StringNodes {
public:
    StringNodes(std::vector<const wchar_t*> strings) : nodes_(strings.size()) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            nodes_[i] = {i + 1 < nodes_.size() ? &nodes_[i + 1] : nullptr, const_cast<wchar_t*>(strings[i])};
        }
    }
    StringNodes(const StringNodes&) = delete;
    StringNodes& operator=(const StringNodes&) = delete;

    _KVStringListNode* First() { return nodes_.empty() ? nullptr : nodes_.data(); }

private:
    std::vector<_KVStringListNode> nodes_;
};

/// The entries in order, "<null>" for a null one.
inline Strings StringsOf(const ComPtr<IStringCollection>& collection) {
    Strings strings;
    for (LONG index = 0; index < GET(collection, Count); ++index) {
        Bstr text;
        CheckHResult(collection->get_Item(index, text.Put()));
        strings.emplace_back(text ? text.View() : L"<null>");
    }
    return strings;
}

}  // namespace lumora::test
