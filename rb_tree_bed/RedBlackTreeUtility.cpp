/*
 * Keeps a red-black tree of unique letters with parent links, and draws it as text. insert finds
 * the place through insertHelper, hangs a red leaf there and lets resolveRBT restore the colour
 * rules by recolouring or rotating upwards. A rotation can change the root, so resolveRBT takes
 * the root's address and insert returns the root for the caller to keep. The drawing functions lay
 * the tree out level by level from its height, and checkRBTInvariants verifies links, order and
 * colours without changing anything.
 */
#include "RedBlackTreeUtility.h"

#include <climits>
#include <cstdio>

#include "Observe.h"

RedBlackNodeType* initializeRBT() { return nullptr; }

bool isEmpty(const RedBlackNodeType* tree) { return tree == nullptr; }

RedBlackNodeType* createNodeFromData(char letter, int color) {
  RedBlackNodeType* node = new RedBlackNodeType;
  node->color = color;
  node->letter = letter;
  node->parentPtr = nullptr;
  node->leftChildPtr = nullptr;
  node->rightChildPtr = nullptr;
  return node;
}

RedBlackNodeType* createNodeFromNode(const RedBlackNodeType* node) {
  return createNodeFromData(node->letter, node->color);
}

// A letter already present leaves the tree as it was and prints nothing. The first letter becomes
// a black root directly, so it needs no resolving and draws no tree.
RedBlackNodeType* insert(RedBlackNodeType* tree, char letter) {
  if (tree == nullptr) {
    std::printf("\nInserting %c and resolving\n", letter);
    std::printf("   - Root color set to black\n");
    OBSERVE_ATTACH(nullptr, letter);
    OBSERVE_RECOLOR(letter, "black");
    return createNodeFromData(letter, BLACK_COLOR);
  }
  RedBlackNodeType* added = insertHelper(tree, letter);
  if (added == nullptr) {
    return tree;
  }
  std::printf("\nInserting %c and resolving\n", letter);
  resolveRBT(&tree, added);
  return tree;
}

// Returns the difference of the two letters as signed character codes.
static int privateCompareLetters(char left, char right) {
  // Reading the codes as signed makes the order the same whether plain char is signed or not: a
  // byte of 0xC3 counts as -61 and sorts before A (65).
  return static_cast<signed char>(left) - static_cast<signed char>(right);
}

// Descends from node, which must not be nullptr, and returns the new leaf, or nullptr when the
// letter is already there. The leaf is red, so no path gains a black node; the one rule it can
// break is that a red node has no red parent.
RedBlackNodeType* insertHelper(RedBlackNodeType* node, char letter) {
  OBSERVE_COMPARISON(letter, node->letter);
  const int difference = privateCompareLetters(letter, node->letter);
  if (difference == 0) {
    return nullptr;
  }
  // Holding the address of the chosen link lets one piece of code descend or attach on either
  // side.
  RedBlackNodeType** link = difference < 0 ? &node->leftChildPtr : &node->rightChildPtr;
  if (*link != nullptr) {
    return insertHelper(*link, letter);
  }
  OBSERVE_ATTACH(node->letter, letter);  // a red leaf under node
  *link = createNodeFromData(letter, RED_COLOR);
  (*link)->parentPtr = node;
  return *link;
}

// Stores pivot as the root when a rotation has left it without a parent.
static void privateUpdateRoot(RedBlackNodeType** rootPtr, RedBlackNodeType* pivot) {
  if (pivot->parentPtr == nullptr) {
    *rootPtr = pivot;
  }
}

// Draws the tree in letters and in colours, each followed by its divider.
static void privateDrawTrace(const RedBlackNodeType* tree) {
  displayTreeStructure(tree, LETTER_DISPLAY);
  displayDivider(tree, THIN_DIVIDER);
  displayTreeStructure(tree, COLOR_DISPLAY);
  displayDivider(tree, THICK_DIVIDER);
}

// Repairs a red node under a red parent, working upwards from node. Each call draws the whole tree
// on its way out, so a repair that recurses prints several drawings, the innermost call's first.
void resolveRBT(RedBlackNodeType** rootPtr, RedBlackNodeType* node) {
  RedBlackNodeType* parent = node->parentPtr;
  RedBlackNodeType* grandparent = parent != nullptr ? parent->parentPtr : nullptr;
  // Without a grandparent, the parent is the root, which is black between insertions, so there is
  // nothing to repair.
  if (grandparent != nullptr && parent->color == RED_COLOR) {
    const bool parentIsLeft = grandparent->leftChildPtr == parent;
    RedBlackNodeType* uncle = parentIsLeft ? grandparent->rightChildPtr : grandparent->leftChildPtr;
    // A missing uncle counts as black and leads to a rotation.
    if (uncle != nullptr && uncle->color == RED_COLOR) {
      OBSERVE_CASE("parent and uncle red", node->letter);
      OBSERVE_RECOLOR(parent->letter, "black");
      parent->color = BLACK_COLOR;
      OBSERVE_RECOLOR(uncle->letter, "black");
      uncle->color = BLACK_COLOR;
      OBSERVE_RECOLOR(grandparent->letter, "red");
      grandparent->color = RED_COLOR;
      std::printf("   - Parent is red\n");
      std::printf("   - Uncle is red\n");
      // Each path through the grandparent still meets one black node in these two levels, but the
      // grandparent is now red and may clash with its own parent, so the check resumes there.
      resolveRBT(rootPtr, grandparent);
    } else if (parentIsLeft == (parent->leftChildPtr == node)) {
      // Outer case: the parent moves up into the grandparent's place.
      OBSERVE_CASE("outer grandchild", node->letter);
      // Inserting C, B, A ends here: B rises over C, then the colour swap makes B black and C red,
      // beside the red A.
      if (parentIsLeft) {
        rotateRight(parent, grandparent);
      } else {
        rotateLeft(parent, grandparent);
      }
      privateUpdateRoot(rootPtr, parent);
      // The parent takes over the grandparent's black, so what lies above sees no change and no
      // further recursion is needed.
      swapColors(parent, grandparent);
    } else {
      // Inner case: the node moves up into its parent's place, leaving an outer case below.
      OBSERVE_CASE("inner grandchild", node->letter);
      // Inserting C, A, B ends here: B rises over A, still below C. A is now the lower of two red
      // nodes on the outer side, so the call on parent takes the outer case.
      if (parentIsLeft) {
        rotateLeft(node, parent);
      } else {
        rotateRight(node, parent);
      }
      privateUpdateRoot(rootPtr, node);
      resolveRBT(rootPtr, parent);
    }
  }
  // The root may have turned red as a grandparent. Blackening it adds one black node to every path
  // alike, so the counts stay equal.
  if (*rootPtr == node) {
    OBSERVE_RECOLOR(node->letter, "black");
    node->color = BLACK_COLOR;
  }
  privateDrawTrace(*rootPtr);
}

// Puts pivot in node's place under node's parent (or leaves it without a parent).
static void privateReplaceInParent(RedBlackNodeType* pivot, RedBlackNodeType* node) {
  // Runs before the rotation changes node->parentPtr, which still names the old parent here. The
  // link from node up to pivot is left to the caller.
  RedBlackNodeType* parent = node->parentPtr;
  if (parent != nullptr) {
    if (parent->leftChildPtr == node) {
      parent->leftChildPtr = pivot;
    } else {
      parent->rightChildPtr = pivot;
    }
  }
  pivot->parentPtr = parent;
}

// Expects pivot to be node's left child. The right subtree of pivot holds letters between the two,
// so it becomes node's left subtree and the order is kept. Colours and the caller's root pointer
// are not touched; resolveRBT sees to both.
RedBlackNodeType* rotateRight(RedBlackNodeType* pivot, RedBlackNodeType* node) {
  OBSERVE_ROTATION("right", node->letter);
  privateReplaceInParent(pivot, node);
  // This subtree must move before pivot's right link is overwritten with node, or it would be
  // lost.
  node->leftChildPtr = pivot->rightChildPtr;
  if (node->leftChildPtr != nullptr) {
    node->leftChildPtr->parentPtr = node;
  }
  pivot->rightChildPtr = node;
  node->parentPtr = pivot;
  return pivot;
}

// The mirror of rotateRight: pivot must be node's right child, and its left subtree passes to
// node.
RedBlackNodeType* rotateLeft(RedBlackNodeType* pivot, RedBlackNodeType* node) {
  OBSERVE_ROTATION("left", node->letter);
  privateReplaceInParent(pivot, node);
  node->rightChildPtr = pivot->leftChildPtr;
  if (node->rightChildPtr != nullptr) {
    node->rightChildPtr->parentPtr = node;
  }
  pivot->leftChildPtr = node;
  node->parentPtr = pivot;
  return pivot;
}

void swapColors(RedBlackNodeType* first, RedBlackNodeType* second) {
  const int color = first->color;
  OBSERVE_RECOLOR(first->letter, second->color == RED_COLOR ? "red" : "black");
  first->color = second->color;
  OBSERVE_RECOLOR(second->letter, color == RED_COLOR ? "red" : "black");
  second->color = color;
}

// Copies every node, so the two trees share none and each needs its own clearTree. Each level sets
// the parent links of its children; the top node keeps the nullptr from createNodeFromData.
RedBlackNodeType* copyTree(const RedBlackNodeType* tree) {
  if (tree == nullptr) {
    return nullptr;
  }
  RedBlackNodeType* copy = createNodeFromNode(tree);
  copy->leftChildPtr = copyTree(tree->leftChildPtr);
  copy->rightChildPtr = copyTree(tree->rightChildPtr);
  if (copy->leftChildPtr != nullptr) {
    copy->leftChildPtr->parentPtr = copy;
  }
  if (copy->rightChildPtr != nullptr) {
    copy->rightChildPtr->parentPtr = copy;
  }
  return copy;
}

// Deletes both subtrees before the node, whose links are needed to reach them. The nullptr it
// returns is for the caller to store in place of the old root.
RedBlackNodeType* clearTree(RedBlackNodeType* tree) {
  if (tree == nullptr) {
    return nullptr;
  }
  if (tree->leftChildPtr != nullptr) {
    clearTree(tree->leftChildPtr);
  }
  if (tree->rightChildPtr != nullptr) {
    clearTree(tree->rightChildPtr);
  }
  delete tree;
  return nullptr;
}

// Counts links, not nodes: the -1 for an empty tree makes a single node 0 high.
int findTreeHeight(const RedBlackNodeType* tree) {
  if (tree == nullptr) {
    return -1;
  }
  return 1 + getMax(findTreeHeight(tree->leftChildPtr), findTreeHeight(tree->rightChildPtr));
}

int getMax(int first, int second) { return second > first ? second : first; }

int toPower(int base, int exponent) {
  if (exponent <= 0) {
    return 1;
  }
  return base * toPower(base, exponent - 1);
}

void displayTreeStructure(const RedBlackNodeType* tree, int mode) {
  if (tree == nullptr) {
    std::printf("\nEmpty Tree - No Display");
    return;
  }
  // Height plus one gives the levels that hold nodes; one more shows the empty links under the
  // deepest ones. Height 1 gives 3 levels.
  const int levelCount = findTreeHeight(tree) + 2;
  for (int level = 1; level <= levelCount; ++level) {
    bool firstPosition = true;
    displayAtTreeLevel(tree, levelCount, level, 1, &firstPosition, mode);
    std::putchar('\n');
  }
}

// Draws the positions of targetLevel under a child at childLevel, present or absent.
static void privateDisplayChildLevel(const RedBlackNodeType* child, int levelCount, int targetLevel,
                                     int childLevel, bool* firstPosition, int mode) {
  if (child != nullptr) {
    displayAtTreeLevel(child, levelCount, targetLevel, childLevel, firstPosition, mode);
  } else {
    displayEmptyNodeSpaces(levelCount, targetLevel, childLevel, firstPosition, mode);
  }
}

// node must not be nullptr; absent children go to displayEmptyNodeSpaces, so that a gap takes up
// as much width as a full subtree.
void displayAtTreeLevel(const RedBlackNodeType* node, int levelCount, int targetLevel,
                        int nodeLevel, bool* firstPosition, int mode) {
  if (nodeLevel == targetLevel) {
    const char character = mode == COLOR_DISPLAY ? static_cast<char>(node->color) : node->letter;
    displayValue(character, levelCount, nodeLevel, firstPosition);
    return;
  }
  privateDisplayChildLevel(node->leftChildPtr, levelCount, targetLevel, nodeLevel + 1,
                           firstPosition, mode);
  privateDisplayChildLevel(node->rightChildPtr, levelCount, targetLevel, nodeLevel + 1,
                           firstPosition, mode);
}

void displayEmptyNodeSpaces(int levelCount, int targetLevel, int emptyLevel, bool* firstPosition,
                            int mode) {
  char character = ' ';
  // Only the missing child itself gets a mark, drawn as black in colour mode; the positions below
  // it stay blank.
  if (targetLevel == emptyLevel) {
    character = mode == COLOR_DISPLAY ? static_cast<char>(BLACK_COLOR) : '-';
  }
  // A child missing at level 2 covers 4 positions at level 4.
  const int positions = toPower(2, targetLevel - emptyLevel);
  for (int position = 0; position < positions; ++position) {
    displayValue(character, levelCount, targetLevel, firstPosition);
  }
}

// With 3 levels, level 2 starts after 2 blanks and has 3 between characters, while level 3 starts
// after 1 and has 1 between. This centres each parent above its two children.
void displayValue(char character, int levelCount, int level, bool* firstPosition) {
  if (*firstPosition) {
    displayChars(toPower(2, levelCount - level), ' ');
    *firstPosition = false;
  } else {
    displayChars(toPower(2, levelCount - level + 1) - 1, ' ');
  }
  std::putchar(character);
}

void displayChars(int count, char character) {
  for (; count > 0; --count) {
    std::putchar(character);
  }
}

void displayDivider(const RedBlackNodeType* tree, char character) {
  // Height 1 gives 8 characters, twice the indent of the root's line.
  displayChars(toPower(2, findTreeHeight(tree) + 2), character);
  if (character == THIN_DIVIDER) {
    std::putchar('\n');
  }
  std::putchar('\n');
}

// Any code other than preorder or inorder gives postorder. The heading pointer serves only as a
// flag: the recursive calls pass nullptr, so the heading appears once, and not at all for an empty
// tree.
void displayTree(const RedBlackNodeType* tree, int traversalCode) {
  bool heading = true;
  std::putchar('\n');
  if (traversalCode == PREORDER_TRAVERSAL) {
    displayPreOrder(tree, &heading);
  } else if (traversalCode == INORDER_TRAVERSAL) {
    displayInOrder(tree, &heading);
  } else {
    displayPostOrder(tree, &heading);
  }
  std::putchar('\n');
}

// Prints one node of a traversal line.
static void privateShowNode(const RedBlackNodeType* node) {
  std::printf(" %c/%c%s", node->letter, static_cast<char>(node->color), SEMICOLON_BREAK);
}

void displayInOrder(const RedBlackNodeType* node, bool* heading) {
  if (node == nullptr) {
    return;
  }
  if (heading != nullptr) {
    std::printf("Inorder  : ");
  }
  displayInOrder(node->leftChildPtr, nullptr);
  privateShowNode(node);
  displayInOrder(node->rightChildPtr, nullptr);
}

void displayPostOrder(const RedBlackNodeType* node, bool* heading) {
  if (node == nullptr) {
    return;
  }
  if (heading != nullptr) {
    std::printf("Postorder: ");
  }
  displayPostOrder(node->leftChildPtr, nullptr);
  displayPostOrder(node->rightChildPtr, nullptr);
  privateShowNode(node);
}

void displayPreOrder(const RedBlackNodeType* node, bool* heading) {
  if (node == nullptr) {
    return;
  }
  if (heading != nullptr) {
    std::printf("Preorder : ");
  }
  privateShowNode(node);
  displayPreOrder(node->leftChildPtr, nullptr);
  displayPreOrder(node->rightChildPtr, nullptr);
}

// Returns the number of black nodes on every path from node down to an empty link (the empty
// link counted), or -1 when node's subtree breaks a rule or lies outside (lower, upper).
// Exclusive bounds that every letter, read as a signed character, lies between.
constexpr int BELOW_EVERY_LETTER = SCHAR_MIN - 1;
constexpr int ABOVE_EVERY_LETTER = SCHAR_MAX + 1;

// Checks the node before its children, narrowing the bounds on the way down, so a letter is tested
// against all its ancestors and not just its parent.
static int privateCheckSubtree(const RedBlackNodeType* node, const RedBlackNodeType* parent,
                               int lower, int upper) {
  if (node == nullptr) {
    return 1;
  }
  const int letter = static_cast<signed char>(node->letter);
  const bool isRed = node->color == RED_COLOR;
  if (node->parentPtr != parent || letter <= lower || letter >= upper ||
      (!isRed && node->color != BLACK_COLOR) ||
      (isRed && parent != nullptr && parent->color == RED_COLOR)) {
    return -1;
  }
  const int left = privateCheckSubtree(node->leftChildPtr, node, lower, letter);
  const int right = privateCheckSubtree(node->rightChildPtr, node, letter, upper);
  // A right side of -1 is caught too, since a valid left count is at least 1.
  if (left < 0 || left != right) {
    return -1;
  }
  // A lone black node gives 2: itself and the empty link.
  return left + (isRed ? 0 : 1);
}

// The root's colour is tested here because the subtree check accepts a red node that has no
// parent. An empty tree passes.
bool checkRBTInvariants(const RedBlackNodeType* tree) {
  if (tree != nullptr && tree->color != BLACK_COLOR) {
    return false;
  }
  return privateCheckSubtree(tree, nullptr, BELOW_EVERY_LETTER, ABOVE_EVERY_LETTER) > 0;
}
