// BstBed in Explore: a binary search tree of state temperature records, driven one operation at
// a time by the commands of Explore_Command.h over BST_Utility's own functions.
//
// Operations and their answers (TEXT is the module's stateDataToString, "name/avg/low/high"; the
// size line is "Nodes: N, height: H", height -1 for the empty tree):
//   insert NAME AVG LOW HIGH   insert; "Inserted TEXT", or "Replaced TEXT" when the name was
//                              there; a name over 31 characters is cut by its field, and a line
//                              says so; then the size line
//   find NAME                  search; "Found: TEXT" or "Not found: NAME"
//   remove NAME                removeItem; "Removed: TEXT (a leaf|one child|two children)", the
//                              case read from the node before it goes, or "Not found: NAME"; then
//                              the size line
//   inorder, preorder, postorder  the module's numbered lines (printed); the size line
//   copy                       copyTree, replacing any earlier copy; "Copied: " and the copy's
//                              size line
//   size                       the size line
//   generate COUNT KIND SEED   COUNT (up to 1000) records named generatedExploreName (names
//                              sort as their keys), temperatures 50/40/60, inserted in order;
//                              "Generated COUNT records, R repeated names replaced" (a name
//                              made again replaces its record) and the size line
//   clear                      clearTree on the tree and the copy; "Tree cleared"
// The state reports are "tree" and, once a copy is made, "copy" (bst_bed/BstBed_States.cpp).

#ifndef BST_BED_BSTBED_EXPLORE_H_
#define BST_BED_BSTBED_EXPLORE_H_

#include "BST_Utility.h"

struct ExploreStructureType {
  StateNodeType* tree;  // owned; nullptr when empty
  StateNodeType* copy;  // the last copy, owned; nullptr before the first
};

#endif  // BST_BED_BSTBED_EXPLORE_H_
