// An unbalanced binary search tree of state temperature records, ordered by state name.
//
// Rules: a tree is a link to its root node and the empty tree is nullptr; the caller holds that
// link and stores back what insert, removeItem and clearTree give. Every node is allocated on its
// own and belongs to the tree that links it; copyTree makes a tree that shares no node with its
// source, and each tree is released on its own with clearTree. Names are unique and compared with
// privateCompareStrings (case-sensitive by signed character code, a prefix before the longer
// text). A name is cut to MAX_STATE_NAME_LENGTH characters wherever it is stored. Records are
// handed in by value and their links are never read. The tree is never rebalanced, so its depth
// can reach the number of records; every operation therefore walks the tree with loops and
// explicit stacks instead of recursion, so long sorted inputs cannot exhaust the call stack.
// A failed allocation ends the program (std::bad_alloc is not caught). Nothing here prints
// except the three displays.

#ifndef BST_BED_BST_UTILITY_H_
#define BST_BED_BST_UTILITY_H_

// Most visible characters of a state name; the field holds one more for the terminator.
constexpr int MAX_STATE_NAME_LENGTH = 31;

// Size of a buffer for stateDataToString: any name and any three doubles fit whole.
constexpr int STATE_TEXT_SIZE = 1024;

struct StateNodeType {
  char name[MAX_STATE_NAME_LENGTH + 1];  // the key
  double avgTemp;                        // average temperature
  double lowTemp;                        // lowest temperature
  double highTemp;                       // highest temperature
  StateNodeType* leftChildPtr;           // names that compare less
  StateNodeType* rightChildPtr;          // names that compare greater
};

// Sets the caller's handle to the empty tree.
void initializeBST(StateNodeType** rootPtr);

// Returns true when the tree holds no node.
bool isEmpty(const StateNodeType* tree);

// Returns a new node holding the (cut) name and the three values, both links empty.
StateNodeType* initializeStateNodeFromData(const char* name, double avgTemp, double lowTemp,
                                           double highTemp);

// Returns a new node made from the record's name and temperatures.
StateNodeType* initializeStateNodeFromNode(StateNodeType record);

// Copies name and temperatures of source into destination; destination's links stay.
void setStateNodeData(StateNodeType* destination, StateNodeType source);

// Makes node the empty record: empty name, 0.0 temperatures, empty links.
void setStateNodeToEmpty(StateNodeType* node);

// Writes "name/avg/low/high\n" (two decimals each) into text, which holds STATE_TEXT_SIZE bytes.
void stateDataToString(char* text, StateNodeType record);

// Returns the root after adding the record; a name already present has its data replaced.
StateNodeType* insert(StateNodeType* tree, StateNodeType record);

// Returns the node named like key, or nullptr when there is none.
StateNodeType* search(StateNodeType* tree, StateNodeType key);

// Removes the node named like key and copies its record into *removed first. Returns false,
// changing neither the tree nor *removed, when the name is absent or either pointer is null.
bool removeItem(StateNodeType** rootPtr, StateNodeType* removed, StateNodeType key);

// Returns the new root of the subtree after removing the node named like key (if present).
StateNodeType* removeItemHelper(StateNodeType* tree, StateNodeType key);

// Detaches and returns the smallest node at or below node, whose parent is parent; the node's
// right subtree takes its place. The node's own links are left as they were.
StateNodeType* removeFromMin(StateNodeType* parent, StateNodeType* node);

// Returns the root of a new tree with the same shape and data, sharing no node with tree.
StateNodeType* copyTree(const StateNodeType* tree);

// Releases every node; returns nullptr for the caller to store in its handle.
StateNodeType* clearTree(StateNodeType* tree);

// Print one line per record, "%2d)   name/avg/low/high", numbered on from *counter.
void displayInOrder(const StateNodeType* tree, int* counter);
void displayPreOrder(const StateNodeType* tree, int* counter);
void displayPostOrder(const StateNodeType* tree, int* counter);

// Returns negative, zero or positive as left sorts before, equal to or after right.
int privateCompareStrings(const char* left, const char* right);

// Copies source with its terminator into destination (MAX_STATE_NAME_LENGTH + 1 bytes),
// cutting it to MAX_STATE_NAME_LENGTH characters.
void privateCopyString(char* destination, const char* source);

// Returns the number of characters before the terminator.
int privateGetStringLen(const char* text);

// Returns true when names are properly ordered and unique throughout the tree (and every name is
// terminated inside its field). Meant for tests, which call it after every change.
bool checkBSTInvariants(const StateNodeType* tree);

#endif  // BST_BED_BST_UTILITY_H_
