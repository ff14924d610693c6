/*
 * Keeps temperature records in a binary search tree keyed by name. insert, search and
 * removeItemHelper all go down by the sign of privateCompareStrings, so the comparison must stay
 * the same for as long as a tree lives. insert and removeItemHelper carry the address of the link
 * they followed instead of a node, so one assignment changes the root and an inner child alike.
 * Removal passes from removeItem through removeItemHelper to privateRemoveNode, which calls
 * removeFromMin when the successor lies deeper. Copying, displaying and checking keep their
 * unfinished work in a vector, while clearTree reshapes the tree as it releases it.
 */
#include "BST_Utility.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "Observe.h"

void initializeBST(StateNodeType** rootPtr) { *rootPtr = nullptr; }

bool isEmpty(const StateNodeType* tree) { return tree == nullptr; }

StateNodeType* initializeStateNodeFromData(const char* name, double avgTemp, double lowTemp,
                                           double highTemp) {
  StateNodeType* node = new StateNodeType;
  privateCopyString(node->name, name);
  node->avgTemp = avgTemp;
  node->lowTemp = lowTemp;
  node->highTemp = highTemp;
  node->leftChildPtr = nullptr;
  node->rightChildPtr = nullptr;
  return node;
}

// The record is copied whole and its name's last byte terminated: the same name and
// temperatures as copying them one by one (cut to MAX_STATE_NAME_LENGTH characters), in one copy.
StateNodeType* initializeStateNodeFromNode(StateNodeType record) {
  StateNodeType* node = new StateNodeType(record);
  node->name[MAX_STATE_NAME_LENGTH] = '\0';
  node->leftChildPtr = nullptr;
  node->rightChildPtr = nullptr;
  return node;
}

// Removal depends on the links being kept: the source there is the successor, and taking over its
// links would cut off the subtrees of the node being refilled.
void setStateNodeData(StateNodeType* destination, StateNodeType source) {
  // whole record in one copy, as above, keeping the destination's own links
  StateNodeType* const keptLeft = destination->leftChildPtr;
  StateNodeType* const keptRight = destination->rightChildPtr;
  *destination = source;
  destination->name[MAX_STATE_NAME_LENGTH] = '\0';
  destination->leftChildPtr = keptLeft;
  destination->rightChildPtr = keptRight;
}

void setStateNodeToEmpty(StateNodeType* node) {
  node->name[0] = '\0';
  node->avgTemp = 0.0;
  node->lowTemp = 0.0;
  node->highTemp = 0.0;
  node->leftChildPtr = nullptr;
  node->rightChildPtr = nullptr;
}

void stateDataToString(char* text, StateNodeType record) {
  // The longest text fits: a double printed with two decimals takes at most 313 characters (sign,
  // 309 digits, point, 2 digits), so three take 939, and 31 for the name, 3 slashes, the newline
  // and the terminator bring the total to 975 bytes.
  std::snprintf(text, STATE_TEXT_SIZE, "%s/%0.2f/%0.2f/%0.2f\n", record.name, record.avgTemp,
                record.lowTemp, record.highTemp);
}

StateNodeType* insert(StateNodeType* tree, StateNodeType record) {
  // link starts at the local parameter, so in an empty tree the new node lands in tree itself and
  // is returned as the root. The caller's own handle is not touched here.
  StateNodeType** link = &tree;
  [[maybe_unused]] const StateNodeType* parent = nullptr;  // for the mark: the new node's parent
  while (*link != nullptr) {
    OBSERVE_COMPARISON(record.name, (*link)->name);
    const int difference = privateCompareStrings(record.name, (*link)->name);
    if (difference == 0) {
      OBSERVE_CASE("the name is there: its record is replaced", record.name);
      setStateNodeData(*link, record);
      return tree;
    }
    parent = *link;
    link = difference < 0 ? &(*link)->leftChildPtr : &(*link)->rightChildPtr;
  }
  OBSERVE_ATTACH(parent != nullptr ? parent->name : nullptr, record.name);
  *link = initializeStateNodeFromNode(record);
  return tree;
}

StateNodeType* search(StateNodeType* tree, StateNodeType key) {
  while (tree != nullptr) {
    OBSERVE_COMPARISON(key.name, tree->name);
    const int difference = privateCompareStrings(key.name, tree->name);
    if (difference == 0) {
      return tree;
    }
    tree = difference < 0 ? tree->leftChildPtr : tree->rightChildPtr;
  }
  return nullptr;
}

bool removeItem(StateNodeType** rootPtr, StateNodeType* removed, StateNodeType key) {
  if (rootPtr == nullptr || removed == nullptr) {
    return false;
  }
  // The record must be copied out before removeItemHelper runs, because that call either deletes
  // this node or overwrites it with its successor's record. The name is therefore looked up twice,
  // once here and once in the helper.
  const StateNodeType* found = search(*rootPtr, key);
  if (found == nullptr) {
    return false;
  }
  // The links are cleared: they would point into the tree that is about to change.
  *removed = *found;
  removed->leftChildPtr = nullptr;
  removed->rightChildPtr = nullptr;
  *rootPtr = removeItemHelper(*rootPtr, key);
  return true;
}

// Takes node out of the tree; returns what replaces it under its parent.
static StateNodeType* privateRemoveNode(StateNodeType* node) {
  StateNodeType* replacement = nullptr;
  if (node->leftChildPtr == nullptr || node->rightChildPtr == nullptr) {
    OBSERVE_CASE(node->leftChildPtr == node->rightChildPtr ? "a leaf" : "one child", node->name);
    // For a leaf both links are null, so the replacement is nullptr and the parent's link becomes
    // empty.
    replacement = node->leftChildPtr == nullptr ? node->rightChildPtr : node->leftChildPtr;
    delete node;
    return replacement;
  }
  OBSERVE_CASE("two children", node->name);
  // The successor is the smallest name in the right subtree. Its record moves into node and its
  // own allocation is the one deleted, so after a removal a pointer held to node shows another
  // record and a pointer held to the successor dangles.
  StateNodeType* successor = node->rightChildPtr;
  if (successor->leftChildPtr == nullptr) {
    // The right child is itself the successor here, so its right subtree moves up one level. With
    // M over F and T, and W right of T, removing M leaves T over F and W.
    node->rightChildPtr = successor->rightChildPtr;
  } else {
    successor = removeFromMin(node, node->rightChildPtr);
  }
  // The mark comes before the copy, since afterwards both names would be the same.
  OBSERVE_REPLACE(successor->name, node->name);  // the successor's record replaces the node's
  setStateNodeData(node, *successor);
  delete successor;
  return node;
}

StateNodeType* removeItemHelper(StateNodeType* tree, StateNodeType key) {
  StateNodeType** link = &tree;
  while (*link != nullptr) {
    OBSERVE_COMPARISON(key.name, (*link)->name);
    const int difference = privateCompareStrings(key.name, (*link)->name);
    if (difference == 0) {
      *link = privateRemoveNode(*link);
      break;
    }
    link = difference < 0 ? &(*link)->leftChildPtr : &(*link)->rightChildPtr;
  }
  return tree;
}

StateNodeType* removeFromMin(StateNodeType* parent, StateNodeType* node) {
  while (node->leftChildPtr != nullptr) {
    OBSERVE_VISIT(node->name);
    parent = node;
    node = node->leftChildPtr;
  }
  // The smallest node hangs on its parent's left link unless the loop never moved; then node may
  // be the parent's right child, and that link is the one to change.
  if (parent->leftChildPtr == node) {
    parent->leftChildPtr = node->rightChildPtr;
  } else {
    parent->rightChildPtr = node->rightChildPtr;
  }
  return node;
}

StateNodeType* copyTree(const StateNodeType* tree) {
  StateNodeType* copy = nullptr;
  // Each entry is a source subtree and the link of the copy that receives its copy.
  std::vector<std::pair<const StateNodeType*, StateNodeType**>> pending{{tree, &copy}};
  while (!pending.empty()) {
    const auto [source, link] = pending.back();
    pending.pop_back();
    if (source != nullptr) {
      OBSERVE_COPY(source->name);
      *link = initializeStateNodeFromNode(*source);
      // The stored link addresses stay valid while pending grows, because they point into
      // separately allocated nodes. A null source needs no write, as a new node starts with empty
      // links.
      pending.emplace_back(source->rightChildPtr, &(*link)->rightChildPtr);
      pending.emplace_back(source->leftChildPtr, &(*link)->leftChildPtr);
    }
  }
  return copy;
}

StateNodeType* clearTree(StateNodeType* tree) {
  // Rotates left children up until the root has none, then releases the root: no stack needed.
  while (tree != nullptr) {
    StateNodeType* left = tree->leftChildPtr;
    if (left != nullptr) {
      // The left child's right subtree is handed to the old root before the left child takes that
      // root as its right child; the other order would lose the subtree. Each rotation puts one
      // more node on the right-hand chain, so the loop ends.
      tree->leftChildPtr = left->rightChildPtr;
      left->rightChildPtr = tree;
      tree = left;
    } else {
      StateNodeType* right = tree->rightChildPtr;
      delete tree;
      tree = right;
    }
  }
  return nullptr;
}

// Prints one numbered display line for node.
static void privateDisplayNode(const StateNodeType* node, int* counter) {
  OBSERVE_VISIT(node->name);
  char text[STATE_TEXT_SIZE];
  stateDataToString(text, *node);
  ++*counter;
  std::printf("%2d)   %s", *counter, text);
}

void displayInOrder(const StateNodeType* tree, int* counter) {
  std::vector<const StateNodeType*> pending;
  while (tree != nullptr || !pending.empty()) {
    while (tree != nullptr) {
      // pending holds the nodes whose left subtree is still being shown; each is printed when
      // popped, before its right subtree is entered.
      pending.push_back(tree);
      tree = tree->leftChildPtr;
    }
    tree = pending.back();
    pending.pop_back();
    privateDisplayNode(tree, counter);
    tree = tree->rightChildPtr;
  }
}

void displayPreOrder(const StateNodeType* tree, int* counter) {
  std::vector<const StateNodeType*> pending{tree};
  while (!pending.empty()) {
    const StateNodeType* node = pending.back();
    pending.pop_back();
    if (node != nullptr) {
      privateDisplayNode(node, counter);
      // The right child is pushed first so that the left one is popped, and its whole subtree
      // shown, before it.
      pending.push_back(node->rightChildPtr);
      pending.push_back(node->leftChildPtr);
    }
  }
}

void displayPostOrder(const StateNodeType* tree, int* counter) {
  std::vector<const StateNodeType*> pending;
  const StateNodeType* lastShown = nullptr;
  while (tree != nullptr || !pending.empty()) {
    while (tree != nullptr) {
      pending.push_back(tree);
      tree = tree->leftChildPtr;
    }
    const StateNodeType* top = pending.back();
    // A subtree's root is the last of its nodes to be shown, so lastShown equal to the right child
    // means that side is finished. Without this test the walk would enter the right subtree again
    // and again.
    if (top->rightChildPtr != nullptr && top->rightChildPtr != lastShown) {
      tree = top->rightChildPtr;
    } else {
      privateDisplayNode(top, counter);
      lastShown = top;
      pending.pop_back();
    }
  }
}

int privateCompareStrings(const char* left, const char* right) {
  const int leftLength = privateGetStringLen(left);
  const int rightLength = privateGetStringLen(right);
  for (int index = 0; index < leftLength && index < rightLength; ++index) {
    // The casts give the same order whether plain char is signed or not. "B" against "a" gives 66
    // - 97 = -31, so capitals sort first.
    const int difference =
        static_cast<signed char>(left[index]) - static_cast<signed char>(right[index]);
    if (difference != 0) {
      return difference;
    }
  }
  // Reached when one text begins the other: "Ohio" against "Ohioan" gives 4 - 6 = -2.
  return leftLength - rightLength;
}

void privateCopyString(char* destination, const char* source) {
  int index = 0;
  while (index < MAX_STATE_NAME_LENGTH && source[index] != '\0') {
    destination[index] = source[index];
    ++index;
  }
  destination[index] = '\0';
}

int privateGetStringLen(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

// Returns true when name ends inside its field.
static bool privateNameIsTerminated(const StateNodeType* node) {
  for (int index = 0; index <= MAX_STATE_NAME_LENGTH; ++index) {
    if (node->name[index] == '\0') {
      return true;
    }
  }
  return false;
}

bool checkBSTInvariants(const StateNodeType* tree) {
  // Each entry is a subtree with the names it must lie strictly between (nullptr: no bound).
  struct Bounds {
    const StateNodeType* node;
    const char* lower;
    const char* upper;
  };
  std::vector<Bounds> pending{{tree, nullptr, nullptr}};
  while (!pending.empty()) {
    const Bounds entry = pending.back();
    pending.pop_back();
    if (entry.node == nullptr) {
      continue;
    }
    const char* name = entry.node->name;
    // Termination is tested first because the comparisons scan for the terminator with no limit.
    // The bounds are names of ancestors that have already passed this test.
    if (!privateNameIsTerminated(entry.node) ||
        (entry.lower != nullptr && privateCompareStrings(name, entry.lower) <= 0) ||
        (entry.upper != nullptr && privateCompareStrings(name, entry.upper) >= 0)) {
      return false;
    }
    // Bounds reach down from every ancestor, not just the parent. With F left of M and P right of
    // F, P is above F but fails against the upper bound M, as 80 - 77 = 3.
    pending.push_back({entry.node->leftChildPtr, entry.lower, name});
    pending.push_back({entry.node->rightChildPtr, name, entry.upper});
  }
  return true;
}
