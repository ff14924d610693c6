// RbTreeBed's state report: the tree in preorder, each node as its letter and its colour ("R" or
// "B"), "." for an empty link.
#include "Observe_Record.h"
#include "RedBlackTreeUtility.h"

static void privateNodeFields(const RedBlackNodeType* node) {
  if (node == nullptr) {
    observeNull();
    return;
  }
  observeLetter(node->letter);
  observeLetter(node->color == RED_COLOR ? 'R' : 'B');
  privateNodeFields(node->leftChildPtr);
  privateNodeFields(node->rightChildPtr);
}

template <>
void observeState(const char* kind, RedBlackNodeType* const& tree) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  privateNodeFields(tree);
  observeEndLine();
}
