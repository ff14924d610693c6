// BstBed's state report: the tree in preorder, each node as its name, "." for an empty link.
#include "BST_Utility.h"
#include "Observe_Record.h"

static void privateNodeFields(const StateNodeType* node) {
  if (node == nullptr) {
    observeNull();
    return;
  }
  observeName(node->name);
  privateNodeFields(node->leftChildPtr);
  privateNodeFields(node->rightChildPtr);
}

template <>
void observeState(const char* kind, StateNodeType* const& tree) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  privateNodeFields(tree);
  observeEndLine();
}
