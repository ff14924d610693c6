// A red-black tree of single letters whose insertion prints a drawn trace of every balancing step.
//
// Rules: a tree is a link to its root node and the empty tree is nullptr; the caller holds that
// link and stores back what insert and clearTree give. Every node is allocated on its own and
// belongs to the tree that links it; copyTree makes an independent tree (parent links included)
// that is released on its own. Letters are ordered by signed character code and are unique: a
// letter already present is ignored without a word. Insertion keeps the red-black rules (black
// root, no red node with a red child, the same number of black nodes on every path down to an
// empty link, empty links counting as black) and prints its trace on standard output. A failed
// allocation ends the program (std::bad_alloc is not caught). Since there are at most 256
// distinct letters, the tree is at most about sixteen levels deep, so recursion stays shallow;
// only the divider, whose length doubles with every level, is printed with a loop.

#ifndef RB_TREE_BED_RED_BLACK_TREE_UTILITY_H_
#define RB_TREE_BED_RED_BLACK_TREE_UTILITY_H_

// Colour codes held in a node's color field.
constexpr int RED_COLOR = 'R';
constexpr int BLACK_COLOR = 'B';

// Ends every node printed by the traversal displays.
constexpr const char* SEMICOLON_BREAK = "; ";

// Divider characters drawn under the letter drawing (thin) and the colour drawing (thick).
constexpr char THICK_DIVIDER = '=';
constexpr char THIN_DIVIDER = '-';

// Drawing modes of displayTreeStructure; every mode other than COLOR_DISPLAY draws letters.
constexpr int COLOR_DISPLAY = 191;
constexpr int LETTER_DISPLAY = 192;

// Traversal codes of displayTree; every code other than 101 and 102 shows the postorder.
constexpr int PREORDER_TRAVERSAL = 101;
constexpr int INORDER_TRAVERSAL = 102;
constexpr int POSTORDER_TRAVERSAL = 103;

struct RedBlackNodeType {
  int color;                        // RED_COLOR or BLACK_COLOR
  char letter;                      // the key
  RedBlackNodeType* parentPtr;      // nullptr for the root
  RedBlackNodeType* leftChildPtr;   // smaller letters
  RedBlackNodeType* rightChildPtr;  // greater letters
};

// Returns the empty tree.
RedBlackNodeType* initializeRBT();

// Returns true when the tree holds no node.
bool isEmpty(const RedBlackNodeType* tree);

// Returns a new node with letter and color and all three links empty.
RedBlackNodeType* createNodeFromData(char letter, int color);

// Returns a new unlinked node with node's letter and colour.
RedBlackNodeType* createNodeFromNode(const RedBlackNodeType* node);

// Adds letter, printing the trace, and returns the (possibly new) root; a present letter is
// ignored and nothing is printed.
RedBlackNodeType* insert(RedBlackNodeType* tree, char letter);

// Links a new red leaf for letter below node; returns it, or nullptr when letter is present.
RedBlackNodeType* insertHelper(RedBlackNodeType* node, char letter);

// Restores the red-black rules upward from node, storing a new root in *rootPtr and drawing the
// tree once per call.
void resolveRBT(RedBlackNodeType** rootPtr, RedBlackNodeType* node);

// Lifts pivot (node's left child) into node's place; returns pivot.
RedBlackNodeType* rotateRight(RedBlackNodeType* pivot, RedBlackNodeType* node);

// Lifts pivot (node's right child) into node's place; returns pivot.
RedBlackNodeType* rotateLeft(RedBlackNodeType* pivot, RedBlackNodeType* node);

// Exchanges the colours of the two nodes.
void swapColors(RedBlackNodeType* first, RedBlackNodeType* second);

// Returns the root of an independent copy with the same shape, letters, colours and parents.
RedBlackNodeType* copyTree(const RedBlackNodeType* tree);

// Releases every node; returns nullptr for the caller to store in its handle.
RedBlackNodeType* clearTree(RedBlackNodeType* tree);

// Returns -1 for the empty tree, 0 for a single node.
int findTreeHeight(const RedBlackNodeType* tree);

int getMax(int first, int second);

// Returns base to the power exponent; 1 when exponent is 0 or less.
int toPower(int base, int exponent);

// Draws the tree one line per level plus a line for the empty links below the deepest nodes.
void displayTreeStructure(const RedBlackNodeType* tree, int mode);

// Draws the positions of targetLevel that lie under node, which stands at nodeLevel.
void displayAtTreeLevel(const RedBlackNodeType* node, int levelCount, int targetLevel,
                        int nodeLevel, bool* firstPosition, int mode);

// Draws the positions of targetLevel that lie under an absent node at emptyLevel.
void displayEmptyNodeSpaces(int levelCount, int targetLevel, int emptyLevel, bool* firstPosition,
                            int mode);

// Prints the blanks before one position of level, then character.
void displayValue(char character, int levelCount, int level, bool* firstPosition);

// Prints character count times (nothing when count is 0 or less).
void displayChars(int count, char character);

// Prints character 2^(height + 2) times and a line break (two after THIN_DIVIDER).
void displayDivider(const RedBlackNodeType* tree, char character);

// Prints a line break, the chosen traversal line, and a line break.
void displayTree(const RedBlackNodeType* tree, int traversalCode);

// Print every node as " letter/colour; " in their order, after the heading when heading is
// given; the empty tree prints nothing.
void displayInOrder(const RedBlackNodeType* node, bool* heading);
void displayPostOrder(const RedBlackNodeType* node, bool* heading);
void displayPreOrder(const RedBlackNodeType* node, bool* heading);

// Returns true when the tree keeps every red-black rule, its letters are strictly ordered and
// every child's parent link names its parent. Meant for tests, which call it after every change.
bool checkRBTInvariants(const RedBlackNodeType* tree);

#endif  // RB_TREE_BED_RED_BLACK_TREE_UTILITY_H_
