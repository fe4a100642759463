#pragma once

#include <vector>

#include "tests/support/Objects.h"

namespace lumora::test {

using Tree = ComPtr<ITKVGroupTree>;
using Node = ComPtr<ITKVGroupTreeNode>;
using NodeID = ComPtr<ITKVGroupTreeNodeID>;

/// A node with a copy of the name, which may be null, and these subgroups.
Node NewNode(const wchar_t* name, std::initializer_list<Node> subgroups = {});

/// An array of zeros, with one count for each dimension. Its indexes start at 1, as a host's may.
Variant ArrayOf(VARTYPE elementType, std::initializer_list<ULONG> counts);
Variant PathOf(const std::vector<ULONG>& indexes);

/// The names below a node, as "A(A1 A2) B"; a null entry is "-".
std::wstring Outline(const Node& node);
/// The names below the root; "<null>" without a tree.
std::wstring OutlineOf(const Tree& tree);

/// The node that the positions lead to.
Node NodeAt(const Tree& tree, std::initializer_list<LONG> positions);

/// What a search hands out. Raises its failure.
Tree FindByPath(const Tree& tree, const VARIANT& path);
Tree FindByNames(const Tree& tree, const std::wstring& path);

bool Match(const NodeID& a, const NodeID& b);

}  // namespace lumora::test
