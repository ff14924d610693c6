// Web build only: BstBed's driver reaches insert, removeItem and copyTree through these probes,
// which call the module's functions and then report the tree: its preorder, each node's name,
// with "." for an empty link.
#undef insert
#undef removeItem
#undef copyTree

#include "BST_Utility.h"
#include "Probe_Report.h"

StateNodeType* webProbeInsert(StateNodeType* tree, StateNodeType record);
bool webProbeRemoveItem(StateNodeType** rootPtr, StateNodeType* removed, StateNodeType key);
StateNodeType* webProbeCopyTree(const StateNodeType* tree);

namespace {

void reportNodes(const StateNodeType* tree) {
  if (tree == nullptr) {
    probeWord(".");
    return;
  }
  probeName(tree->name);
  reportNodes(tree->leftChildPtr);
  reportNodes(tree->rightChildPtr);
}

void reportTree(const char* kind, const StateNodeType* tree) {
  probeBegin(kind);
  reportNodes(tree);
  probeEnd();
}

}  // namespace

StateNodeType* webProbeInsert(StateNodeType* tree, StateNodeType record) {
  StateNodeType* result = insert(tree, record);
  reportTree("tree", result);
  return result;
}

bool webProbeRemoveItem(StateNodeType** rootPtr, StateNodeType* removed, StateNodeType key) {
  const bool found = removeItem(rootPtr, removed, key);
  reportTree("tree", *rootPtr);
  return found;
}

StateNodeType* webProbeCopyTree(const StateNodeType* tree) {
  StateNodeType* copy = copyTree(tree);
  reportTree("copy", copy);
  return copy;
}
