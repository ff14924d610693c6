// Helpers for the tests of the two trees (BstBed's and RbTreeBed's): the nodes of a tree, and the
// check that a copy owns every one of its nodes. Each program has its own node type, linked by
// leftChildPtr and rightChildPtr, so the helpers take the node type as a parameter.

#ifndef TEST_SUPPORT_TREE_TEST_SUPPORT_H_
#define TEST_SUPPORT_TREE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <set>

namespace tree_test {

// Adds every node of tree to nodes.
template <typename Node>
void collectNodes(const Node* tree, std::set<const Node*>* nodes) {
  if (tree != nullptr) {
    nodes->insert(tree);
    collectNodes(tree->leftChildPtr, nodes);
    collectNodes(tree->rightChildPtr, nodes);
  }
}

// Checks that copy holds nodeCount nodes and that none of them is a node of source.
template <typename Node>
void expectSeparateCopy(const Node* source, const Node* copy, std::size_t nodeCount) {
  std::set<const Node*> sourceNodes;
  std::set<const Node*> copyNodes;
  collectNodes(source, &sourceNodes);
  collectNodes(copy, &copyNodes);
  EXPECT_EQ(copyNodes.size(), nodeCount);
  for (const Node* node : copyNodes) {
    EXPECT_EQ(sourceNodes.count(node), 0u);
  }
}

}  // namespace tree_test

#endif  // TEST_SUPPORT_TREE_TEST_SUPPORT_H_
