// The size of a linked tree for Explore's answers: its node count and its height, walked with an
// explicit stack, since an unbalanced tree can be as deep as it has nodes.

#ifndef EXPLORE_EXPLORE_TREE_MEASURE_H_
#define EXPLORE_EXPLORE_TREE_MEASURE_H_

#include <utility>
#include <vector>

// Returns the number of nodes under root and stores the height in *height: -1 for the empty
// tree, 0 for a single node. Node has leftChildPtr and rightChildPtr.
template <typename Node>
int measureExploreTree(const Node* root, int* height) {
  int count = 0;
  *height = -1;
  std::vector<std::pair<const Node*, int>> waiting;
  if (root != nullptr) {
    waiting.push_back({root, 0});
  }
  while (!waiting.empty()) {
    const std::pair<const Node*, int> next = waiting.back();
    waiting.pop_back();
    count++;
    *height = next.second > *height ? next.second : *height;
    if (next.first->leftChildPtr != nullptr) {
      waiting.push_back({next.first->leftChildPtr, next.second + 1});
    }
    if (next.first->rightChildPtr != nullptr) {
      waiting.push_back({next.first->rightChildPtr, next.second + 1});
    }
  }
  return count;
}

#endif  // EXPLORE_EXPLORE_TREE_MEASURE_H_
