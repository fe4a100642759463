#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/EPFArena.h"

namespace lumora {

/// Links nodes of the type library's lists, which lie in the arena, in the order in which they arrive.
template <class Node>
class ArenaList {
public:
    /// Null for an empty list.
    Node* First() const noexcept { return first_; }

    void Append(Node& node) noexcept {
        (last_ ? last_->pNext : first_) = &node;
        last_ = &node;
    }

private:
    Node* first_ = nullptr;
    Node* last_ = nullptr;
};

using RunList = ArenaList<_KVParagraphElement>;

class ArenaStringList : public ArenaList<_KVStringListNode> {
public:
    void Add(const wchar_t* text, EPFArena& arena) {
        auto& node = arena.New<_KVStringListNode>();
        node.pString = const_cast<wchar_t*>(text);
        Append(node);
    }
};

}  // namespace lumora
