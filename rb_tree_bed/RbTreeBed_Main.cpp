// RbTreeBed: inserts fifteen fixed letters into a red-black tree, printing every balancing step as
// a drawn tree (letters, then colours, between dividers); then shows the tree in order, in
// postorder and in preorder, copies it and draws the copy.
//
// Run it with no arguments; it reads no file and no keyboard input and always ends with status 0.
//
// The start of every run; these lines stand in tests/golden/whole_run/expected_stdout:
//
//   |
//   | Red Black Tree Test Program
//   | ===========================
//   |
//   | Inserting M and resolving
//   |    - Root color set to black
//   |
//   | Inserting G and resolving
//   |     M
//   |   G   -
//   |  - -
//   | --------

#include <cstdio>

#include "Observe.h"
#include "Output_Status_Utility.h"
#include "RedBlackTreeUtility.h"

// The level order of a complete tree of four levels: no insertion needs a rotation.
static const char LETTERS[] = {'M', 'G', 'R', 'B', 'J', 'P', 'U', 'A',
                               'C', 'H', 'L', 'N', 'Q', 'S', 'X'};

int main() {
  std::printf("\nRed Black Tree Test Program\n");
  std::printf("===========================\n");
  RedBlackNodeType* tree = initializeRBT();
  RedBlackNodeType* copy = initializeRBT();

  OBSERVE_STATE("tree", tree);
  for (const char letter : LETTERS) {
    tree = insert(tree, letter);
    OBSERVE_STATE("tree", tree);
  }

  displayTree(tree, INORDER_TRAVERSAL);
  displayTree(tree, POSTORDER_TRAVERSAL);
  displayTree(tree, PREORDER_TRAVERSAL);

  std::printf("\nCopying Tree\n");
  copy = copyTree(tree);
  OBSERVE_STATE("copy", copy);
  displayTreeStructure(copy, LETTER_DISPLAY);

  tree = clearTree(tree);
  copy = clearTree(copy);
  std::printf("\nEnd Program\n");
  return finishStandardOutput("RbTreeBed", 0);
}
