// RbTreeBed in Explore: a red-black tree of letters, driven one operation at a time by the
// commands of Explore_Command.h over RedBlackTreeUtility's own functions.
//
// Operations and their answers:
//   insert LETTERS...           every character of the words, in order, through insert (which
//                               prints its drawn trace); one line each: "Inserted M", or
//                               "M is present: ignored"; then "Nodes: N, height: H"
//   generate COUNT KIND SEED    COUNT (up to 1000) letters of ALPHABET (Explore_Generate.h, range
//                               52) inserted as above, after the line "Letters: ..."; then
//                               "Generated COUNT letters, N inserted, P already present (a tree
//                               of letters holds at most 52)" and the size line
//   inorder, preorder, postorder  the module's traversal line (printed); "Nodes: N, height: H"
//   clear                       clearTree; "Tree cleared"
// The state report is "tree" (rb_tree_bed/RbTreeBed_States.cpp). No operation is ever refused; a
// present letter is ignored as the module ignores it.

#ifndef RB_TREE_BED_RBTREEBED_EXPLORE_H_
#define RB_TREE_BED_RBTREEBED_EXPLORE_H_

#include "RedBlackTreeUtility.h"

struct ExploreStructureType {
  RedBlackNodeType* tree;  // owned; nullptr when empty
};

#endif  // RB_TREE_BED_RBTREEBED_EXPLORE_H_
