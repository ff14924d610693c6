/*
 * Checks a binary search tree of named temperature records by building small trees, changing them
 * and comparing the captured display text with the expected names in order. The helpers at the top
 * make records and keys, and turn a display back into a plain list of names. Functions that may
 * change the root return it or take its address, so the tests store the result back into their own
 * pointer and clear the tree at the end. After nearly every change checkBSTInvariants runs under
 * ASSERT, so that a damaged tree stops the test before it is walked further. The later tests add a
 * very long chain and a run of random steps.
 */
#include "BST_Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "String_Helper_Test_Support.h"
#include "Test_Support.h"
#include "Tree_Test_Support.h"

namespace {

using test_support::captureStdout;

// Empties the record first, so both links are null before the data goes in. The name passes
// through privateCopyString and is cut at 31 characters.
StateNodeType makeRecord(const std::string& name, double avg, double low, double high) {
  StateNodeType record;
  setStateNodeToEmpty(&record);
  privateCopyString(record.name, name.c_str());
  record.avgTemp = avg;
  record.lowTemp = low;
  record.highTemp = high;
  return record;
}

// Lookups go by name alone, so the zero temperatures do not matter: makeKey("V") finds the V node
// although that one holds 86, -14 and 186.
StateNodeType makeKey(const std::string& name) { return makeRecord(name, 0.0, 0.0, 0.0); }

// Temperatures that differ for every one-letter name, so moved data can be told apart.
StateNodeType letterRecord(char letter) {
  // The letter's character code becomes the average: A is 65, which gives 65, -35 and 165.
  const double code = letter;
  return makeRecord(std::string(1, letter), code, code - 100.0, code + 100.0);
}

// The display numbers its lines through the counter it is handed, so a fresh zero for each call
// makes the first line number 1.
std::string inOrderText(const StateNodeType* tree) {
  int counter = 0;
  return captureStdout([&] { displayInOrder(tree, &counter); });
}

std::string preOrderText(const StateNodeType* tree) {
  int counter = 0;
  return captureStdout([&] { displayPreOrder(tree, &counter); });
}

std::string postOrderText(const StateNodeType* tree) {
  int counter = 0;
  return captureStdout([&] { displayPostOrder(tree, &counter); });
}

// Reads the names back out of a display, checking that the lines are numbered 1, 2, 3, ...
// Returns the names joined by blanks.
std::string namesOf(const std::string& display) {
  std::string names;
  size_t start = 0;
  int expectedNumber = 1;
  // Each display line must end in a newline: if find returned npos, end + 1 would wrap to 0 and
  // the loop would start over without end.
  while (start < display.size()) {
    const size_t end = display.find('\n', start);
    const std::string line = display.substr(start, end - start);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%2d)   ", expectedNumber++);
    const size_t prefixLength = std::string(prefix).size();
    EXPECT_EQ(line.compare(0, prefixLength, prefix), 0) << line;
    if (!names.empty()) {
      names += ' ';
    }
    // The name ends at the first slash, so a name with a slash in it would come back cut. Names
    // that contain blanks are not told apart in the joined result.
    names += line.substr(prefixLength, line.find('/') - prefixLength);
    start = end + 1;
  }
  return names;
}

using string_helper_test::CodeOrderCompareTest;

INSTANTIATE_STRING_HELPER_TEST(BstBed, CodeOrderCompareTest, privateCompareStrings);

TEST(BstStrings, CopyCutsAtThirtyOneCharacters) {
  // The eight spare characters behind the terminator stay '#' if the copy keeps within its limit;
  // the check on the first of them catches a write that goes one too far.
  char name[MAX_STATE_NAME_LENGTH + 1 + 8];
  std::fill(std::begin(name), std::end(name), '#');
  privateCopyString(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
  EXPECT_EQ(privateGetStringLen(name), 31);
  EXPECT_EQ(name[MAX_STATE_NAME_LENGTH + 1], '#');
  // A shorter name over a longer one shows that the terminator is written right after the new
  // text, so nothing of the old name remains visible.
  privateCopyString(name, "Ohio");
  EXPECT_STREQ(name, "Ohio");
  EXPECT_EQ(privateGetStringLen(""), 0);
}

TEST(BstRecord, ToStringAndDisplayLine) {
  char text[STATE_TEXT_SIZE];
  const StateNodeType alabama = makeRecord("Alabama", 62.8, 12.5, 100);
  stateDataToString(text, alabama);
  EXPECT_STREQ(text, "Alabama/62.80/12.50/100.00\n");

  StateNodeType* tree = insert(nullptr, alabama);
  EXPECT_EQ(inOrderText(tree), " 1)   Alabama/62.80/12.50/100.00\n");
  tree = clearTree(tree);
  EXPECT_EQ(tree, nullptr);

  StateNodeType empty;
  setStateNodeToEmpty(&empty);
  stateDataToString(text, empty);
  EXPECT_STREQ(text, "/0.00/0.00/0.00\n");
  EXPECT_EQ(empty.leftChildPtr, nullptr);
  EXPECT_EQ(empty.rightChildPtr, nullptr);
}

TEST(BstRecord, LongestNumbersFitTheTextBuffer) {
  char text[STATE_TEXT_SIZE];
  // With two decimals each number takes 313 characters: a sign, 309 digits, the point and two
  // decimals. Three of them, the 31-character name, three slashes and the newline make 974, plus
  // the terminator.
  const StateNodeType huge =
      makeRecord("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", -1.7e308, -1.7e308, -1.7e308);
  stateDataToString(text, huge);
  const std::string shown = text;
  EXPECT_EQ(shown.compare(0, 32, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde/"), 0);
  // The newline is the last character written, so finding it at the end shows that the text was
  // not cut short.
  EXPECT_EQ(shown.back(), '\n');
}

TEST(BstNodes, MadeFromDataAndFromRecord) {
  StateNodeType* node =
      initializeStateNodeFromData("A name that is far too long for the field", 1.0, 2.0, 3.0);
  EXPECT_STREQ(node->name, "A name that is far too long for");
  EXPECT_EQ(node->avgTemp, 1.0);
  EXPECT_EQ(node->lowTemp, 2.0);
  EXPECT_EQ(node->highTemp, 3.0);
  EXPECT_EQ(node->leftChildPtr, nullptr);
  EXPECT_EQ(node->rightChildPtr, nullptr);

  StateNodeType record = makeRecord("Iowa", 47.8, -47, 118);
  record.leftChildPtr = node;  // links of a record handed in are never used
  StateNodeType* copy = initializeStateNodeFromNode(record);
  EXPECT_STREQ(copy->name, "Iowa");
  EXPECT_EQ(copy->leftChildPtr, nullptr);

  setStateNodeData(copy, makeRecord("Ohio", 50.7, -39, 113));
  EXPECT_STREQ(copy->name, "Ohio");
  EXPECT_EQ(copy->highTemp, 113);
  delete node;
  delete copy;
}

TEST(BstEmptyTree, EveryOperationAcceptsIt) {
  StateNodeType placeholder;
  // Starts at a real node, so the null found afterwards must come from initializeBST. That
  // function must not free what it is handed, since the placeholder lives on the stack.
  StateNodeType* tree = &placeholder;
  initializeBST(&tree);
  EXPECT_EQ(tree, nullptr);
  EXPECT_TRUE(isEmpty(tree));
  EXPECT_EQ(search(tree, makeKey("Ohio")), nullptr);
  EXPECT_EQ(copyTree(tree), nullptr);
  EXPECT_EQ(clearTree(tree), nullptr);
  EXPECT_TRUE(checkBSTInvariants(tree));
  // Starting from 7 instead of 0 makes a display that resets the counter show up as well as one
  // that advances it.
  int counter = 7;
  EXPECT_EQ(captureStdout([&] {
              displayInOrder(tree, &counter);
              displayPreOrder(tree, &counter);
              displayPostOrder(tree, &counter);
            }),
            "");
  EXPECT_EQ(counter, 7);
  StateNodeType removed = makeRecord("Kept", 1, 2, 3);
  EXPECT_FALSE(removeItem(&tree, &removed, makeKey("Ohio")));
  EXPECT_STREQ(removed.name, "Kept");
  EXPECT_FALSE(removeItem(nullptr, &removed, makeKey("Ohio")));
  EXPECT_FALSE(removeItem(&tree, nullptr, makeKey("Ohio")));
}

TEST(BstInsert, RepeatedNameReplacesDataAndKeepsNodeCount) {
  StateNodeType* tree = nullptr;
  tree = insert(tree, makeRecord("Ohio", 50.7, -39, 113));
  tree = insert(tree, makeRecord("Iowa", 47.8, -47, 118));
  // The node's address is kept to show that a repeated name overwrites the data in place, and does
  // not swap in a new node.
  StateNodeType* iowa = search(tree, makeKey("Iowa"));
  tree = insert(tree, makeRecord("Iowa", 1.5, 2.5, 3.5));
  ASSERT_TRUE(checkBSTInvariants(tree));
  EXPECT_EQ(search(tree, makeKey("Iowa")), iowa);
  EXPECT_EQ(inOrderText(tree), " 1)   Iowa/1.50/2.50/3.50\n 2)   Ohio/50.70/-39.00/113.00\n");
  tree = clearTree(tree);
}

TEST(BstInsert, CaseAndPrefixDecideTheOrder) {
  StateNodeType* tree = nullptr;
  // Names compare by character code: 'V' (86) comes before 'v' (118), so virginia sorts last, and
  // a name that is the start of another comes before it.
  for (const char* name : {"virginia", "Virginia Beach", "Virginia", "Vermont"}) {
    tree = insert(tree, makeRecord(name, 1, 2, 3));
    ASSERT_TRUE(checkBSTInvariants(tree));
  }
  EXPECT_EQ(namesOf(inOrderText(tree)), "Vermont Virginia Virginia Beach virginia");
  EXPECT_EQ(search(tree, makeKey("VIRGINIA")), nullptr);
  EXPECT_STREQ(search(tree, makeKey("virginia"))->name, "virginia");
  tree = clearTree(tree);
}

TEST(BstInsert, SortedNamesMakeAChainOfRightLinks) {
  StateNodeType* tree = nullptr;
  // Nothing rebalances the tree, so each larger name goes to the right of the last one. Post-order
  // then lists the chain backwards, because a child is shown before its parent.
  for (char letter = 'A'; letter <= 'E'; ++letter) {
    tree = insert(tree, letterRecord(letter));
    ASSERT_TRUE(checkBSTInvariants(tree));
  }
  int depth = 0;
  for (const StateNodeType* node = tree; node != nullptr; node = node->rightChildPtr) {
    EXPECT_EQ(node->leftChildPtr, nullptr);
    EXPECT_EQ(node->name[0], 'A' + depth);
    ++depth;
  }
  EXPECT_EQ(depth, 5);
  EXPECT_EQ(namesOf(preOrderText(tree)), "A B C D E");
  EXPECT_EQ(namesOf(postOrderText(tree)), "E D C B A");
  tree = clearTree(tree);
}

// The shared tree of the removal cases, built from the one-letter names in this order:
//
//                 M
//          E              S
//       B     H       P        V
//      A C   G  K    N  Q    U   X
//              J      O            Y
//             I
const char* const REMOVAL_TREE_ORDER = "MESBHPVACGKNQUXOJIY";
// In a search tree without repeated names the pre-order list fixes the shape completely, so
// comparing these strings compares whole shapes and not just contents.
const char* const REMOVAL_TREE_PREORDER = "M E B A C H G K J I S P N O Q V U X Y";

// Gives each test its own tree of 19 nodes. SetUp builds it from an empty root and TearDown leaves
// the root null again, so a test may call the two by hand to get a fresh tree.
class BstRemovalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* letter = REMOVAL_TREE_ORDER; *letter != '\0'; ++letter) {
      tree = insert(tree, letterRecord(*letter));
      ASSERT_TRUE(checkBSTInvariants(tree));
    }
    ASSERT_EQ(namesOf(preOrderText(tree)), REMOVAL_TREE_PREORDER);
  }
  void TearDown() override { tree = clearTree(tree); }

  // The in-order names expected once name is gone.
  static std::string inOrderWithout(char name) {
    // The letters must match REMOVAL_TREE_ORDER, only sorted; a letter added to one has to be
    // added to the other.
    std::string sorted = "ABCEGHIJKMNOPQSUVXY";
    std::string names;
    for (const char letter : sorted) {
      if (letter != name) {
        names += names.empty() ? "" : " ";
        names += letter;
      }
    }
    return names;
  }

  StateNodeType* tree = nullptr;
};

TEST_F(BstRemovalTest, EachCaseLeavesTheExpectedShape) {
  struct Case {
    char name;
    const char* preorderAfter;
    const char* what;
  };
  // The expected strings are the full pre-order list after one removal. For E the successor is G,
  // the leftmost node under H, so G appears in E's place and vanishes from under H.
  const Case cases[] = {
      {'A', "M E B C H G K J I S P N O Q V U X Y", "leaf"},
      {'N', "M E B A C H G K J I S P O Q V U X Y", "only a right child"},
      {'K', "M E B A C H G J I S P N O Q V U X Y", "only a left child, moved up whole"},
      {'V', "M E B A C H G K J I S P N O Q X U Y", "right child has no left child"},
      {'E', "M G B A C H K J I S P N O Q V U X Y", "successor is a leaf deeper down"},
      {'M', "N E B A C H G K J I S P O Q V U X Y", "root; successor's right subtree moves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.name) + ": " + c.what);
    // The fixture has already built a tree before the test body starts, so it is cleared first;
    // each case then works on the full 19 nodes.
    TearDown();
    SetUp();
    StateNodeType removed;
    setStateNodeToEmpty(&removed);
    const StateNodeType* rootBefore = tree;
    ASSERT_TRUE(removeItem(&tree, &removed, makeKey(std::string(1, c.name))));
    ASSERT_TRUE(checkBSTInvariants(tree));
    EXPECT_EQ(namesOf(preOrderText(tree)), c.preorderAfter);
    EXPECT_EQ(namesOf(inOrderText(tree)), inOrderWithout(c.name));
    EXPECT_EQ(search(tree, makeKey(std::string(1, c.name))), nullptr);
    // The receiving record holds the removed state's own data.
    EXPECT_EQ(removed.name[0], c.name);
    // Removing M must hand back 77 and 177. Data read after successor N had been moved into the
    // root would show 78 and 178.
    EXPECT_EQ(removed.avgTemp, c.name);
    EXPECT_EQ(removed.highTemp, c.name + 100.0);
    EXPECT_EQ(removed.leftChildPtr, nullptr);
    EXPECT_EQ(removed.rightChildPtr, nullptr);
    EXPECT_EQ(tree, rootBefore);  // the root node stays, even when its data is replaced
  }
}

TEST_F(BstRemovalTest, TwoChildrenNodeTakesItsSuccessorsData) {
  // The addresses are taken before the removal, because the test is about which node holds which
  // data afterwards. X is V's direct right child and has no left child, so it is the successor
  // itself and Y moves up to take its place.
  const StateNodeType* vNode = search(tree, makeKey("V"));
  const StateNodeType* yNode = search(tree, makeKey("Y"));
  StateNodeType removed;
  ASSERT_TRUE(removeItem(&tree, &removed, makeKey("V")));
  ASSERT_TRUE(checkBSTInvariants(tree));
  const StateNodeType* xNode = search(tree, makeKey("X"));
  EXPECT_EQ(xNode, vNode);
  EXPECT_EQ(xNode->avgTemp, 'X');
  EXPECT_EQ(xNode->lowTemp, 'X' - 100.0);
  EXPECT_EQ(xNode->rightChildPtr, yNode);

  // The root takes N; N's right child O takes N's place under P.
  const StateNodeType* oNode = search(tree, makeKey("O"));
  ASSERT_TRUE(removeItem(&tree, &removed, makeKey("M")));
  ASSERT_TRUE(checkBSTInvariants(tree));
  EXPECT_STREQ(tree->name, "N");
  EXPECT_EQ(tree->avgTemp, 'N');
  EXPECT_EQ(search(tree, makeKey("P"))->leftChildPtr, oNode);
}

TEST_F(BstRemovalTest, MissingNameChangesNothing) {
  const std::string before = preOrderText(tree);
  StateNodeType removed = makeRecord("Untouched", 1.0, 2.0, 3.0);
  // The names miss at different spots: "Z" and "m" run off the right end below Y, the empty name
  // runs off the left end below A, and "MM" goes right at M and ends left of N.
  for (const char* name : {"Z", "", "MM", "m"}) {
    EXPECT_FALSE(removeItem(&tree, &removed, makeKey(name))) << name;
    ASSERT_TRUE(checkBSTInvariants(tree));
  }
  EXPECT_EQ(preOrderText(tree), before);
  EXPECT_STREQ(removed.name, "Untouched");
  EXPECT_EQ(removed.avgTemp, 1.0);
  EXPECT_EQ(removed.highTemp, 3.0);
}

TEST_F(BstRemovalTest, RemovingEveryNameEmptiesTheTree) {
  StateNodeType removed;
  // Starting with M, the first removals hit nodes with two children. Y goes last, and its removal
  // must set the root pointer itself to null.
  for (const char* letter = REMOVAL_TREE_ORDER; *letter != '\0'; ++letter) {
    ASSERT_TRUE(removeItem(&tree, &removed, makeKey(std::string(1, *letter))));
    ASSERT_TRUE(checkBSTInvariants(tree));
    EXPECT_EQ(search(tree, makeKey(std::string(1, *letter))), nullptr);
  }
  EXPECT_TRUE(isEmpty(tree));
}

TEST_F(BstRemovalTest, RemoveFromMinDetachesTheSmallestNode) {
  StateNodeType* sNode = search(tree, makeKey("S"));
  StateNodeType* pNode = sNode->leftChildPtr;
  StateNodeType* nNode = pNode->leftChildPtr;
  StateNodeType* oNode = nNode->rightChildPtr;
  // N is the smallest node under P, so it is unhooked and returned, and O moves up to P's left
  // link. The node now belongs to the caller, who deletes it; O stays in the tree and must not be
  // freed with it.
  EXPECT_EQ(removeFromMin(sNode, pNode), nNode);
  EXPECT_EQ(pNode->leftChildPtr, oNode);
  EXPECT_EQ(nNode->rightChildPtr, oNode);  // its own links are left as they were
  delete nNode;
  EXPECT_EQ(namesOf(inOrderText(tree)), inOrderWithout('N'));
}

TEST_F(BstRemovalTest, DisplaysNumberInTheirOwnOrder) {
  EXPECT_EQ(namesOf(postOrderText(tree)), "A C B G I J K H E O N Q P U Y X V S M");
  // Ten lines are enough to reach the change from one-digit to two-digit numbers, where the
  // leading blank disappears.
  const std::string expectedStart =
      " 1)   A/65.00/-35.00/165.00\n"
      " 2)   B/66.00/-34.00/166.00\n"
      " 3)   C/67.00/-33.00/167.00\n"
      " 4)   E/69.00/-31.00/169.00\n"
      " 5)   G/71.00/-29.00/171.00\n"
      " 6)   H/72.00/-28.00/172.00\n"
      " 7)   I/73.00/-27.00/173.00\n"
      " 8)   J/74.00/-26.00/174.00\n"
      " 9)   K/75.00/-25.00/175.00\n"
      "10)   M/77.00/-23.00/177.00\n";
  EXPECT_EQ(inOrderText(tree).substr(0, expectedStart.size()), expectedStart);
  int counter = 0;
  captureStdout([&] { displayPreOrder(tree, &counter); });
  EXPECT_EQ(counter, 19);
}

TEST_F(BstRemovalTest, CopyIsIndependentOfItsSource) {
  StateNodeType* copy = copyTree(tree);
  ASSERT_TRUE(checkBSTInvariants(copy));
  EXPECT_EQ(preOrderText(copy), preOrderText(tree));
  EXPECT_EQ(inOrderText(copy), inOrderText(tree));
  tree_test::expectSeparateCopy(tree, copy, 19u);

  const std::string copyBefore = preOrderText(copy);
  StateNodeType removed;
  // Covers the root, another node with two children and two leaves. A link shared between the
  // trees would make the copy's text change too.
  for (const char* name : {"M", "E", "A", "Y"}) {
    ASSERT_TRUE(removeItem(&tree, &removed, makeKey(name)));
    ASSERT_TRUE(checkBSTInvariants(tree));
  }
  tree = insert(tree, makeRecord("B", 0.25, 0.5, 0.75));
  ASSERT_TRUE(checkBSTInvariants(tree));
  EXPECT_EQ(preOrderText(copy), copyBefore);

  copy = insert(copy, makeRecord("C", 9, 9, 9));
  ASSERT_TRUE(checkBSTInvariants(copy));
  // The same check in the other direction: C was overwritten in the copy, yet the source still has
  // 67.
  EXPECT_EQ(search(tree, makeKey("C"))->avgTemp, 'C');
  copy = clearTree(copy);
  EXPECT_EQ(copy, nullptr);
}

TEST(BstInvariants, CheckerCatchesMisplacedAndDuplicatedNames) {
  StateNodeType* tree = nullptr;
  for (const char* name : {"M", "F", "T", "H"}) {
    tree = insert(tree, makeKey(name));
  }
  ASSERT_TRUE(checkBSTInvariants(tree));
  StateNodeType* hNode = search(tree, makeKey("H"));
  // N is greater than its parent F, so comparing each node with its parent alone would miss this;
  // the limit set by M higher up has to be applied.
  privateCopyString(hNode->name, "N");  // N under F, left of M: out of order
  EXPECT_FALSE(checkBSTInvariants(tree));
  privateCopyString(hNode->name, "F");  // a duplicate of its parent
  EXPECT_FALSE(checkBSTInvariants(tree));
  privateCopyString(hNode->name, "H");
  hNode->leftChildPtr = tree;  // a cycle back to the root
  EXPECT_FALSE(checkBSTInvariants(tree));
  // The cycle has to be undone before clearTree, which would otherwise follow it back to the root
  // while freeing.
  hNode->leftChildPtr = nullptr;
  EXPECT_TRUE(checkBSTInvariants(tree));
  tree = clearTree(tree);
}

// A sorted input makes a chain as long as the input; nothing may recurse once per level. The
// chain is linked by hand (inserting it would take quadratic time); one insertion then walks it.
TEST(BstDeepTree, LongSortedChainWorksWithoutDeepRecursion) {
  const int count = 200000;
  char name[16];
  StateNodeType* tree = nullptr;
  // Points at the pointer to fill next, first the root and then the last node's right link, so the
  // first node needs no special case.
  StateNodeType** link = &tree;
  for (int index = 0; index < count - 1; ++index) {
    // Zero padding to seven digits makes text order equal to number order; without it S10 would
    // sort before S9.
    std::snprintf(name, sizeof name, "S%07d", index);
    *link = initializeStateNodeFromData(name, index, 0, 0);
    link = &(*link)->rightChildPtr;
  }
  tree = insert(tree, makeRecord("S0199999", count - 1, 0, 0));
  ASSERT_TRUE(checkBSTInvariants(tree));
  EXPECT_EQ(search(tree, makeKey("S0199999"))->avgTemp, 199999.0);

  StateNodeType* copy = copyTree(tree);
  ASSERT_TRUE(checkBSTInvariants(copy));
  int counter = 0;
  const std::string inOrder = captureStdout([&] { displayInOrder(copy, &counter); });
  EXPECT_EQ(counter, count);
  EXPECT_EQ(inOrder.substr(0, 30), " 1)   S0000000/0.00/0.00/0.00\n");
  counter = 0;
  const std::string postOrder = captureStdout([&] { displayPostOrder(copy, &counter); });
  EXPECT_EQ(postOrder.substr(0, 41), " 1)   S0199999/199999.00/0.00/0.00\n 2)   ");
  counter = 0;
  captureStdout([&] { displayPreOrder(copy, &counter); });
  EXPECT_EQ(counter, count);

  StateNodeType removed;
  // This node is next to last in the chain and has only a right child, so its parent must
  // afterwards link straight to S0199999.
  ASSERT_TRUE(removeItem(&tree, &removed, makeKey("S0199998")));
  EXPECT_EQ(removed.avgTemp, 199998.0);
  EXPECT_STREQ(search(tree, makeKey("S0199997"))->rightChildPtr->name, "S0199999");
  tree = clearTree(tree);
  copy = clearTree(copy);
  EXPECT_EQ(tree, nullptr);
}

// Random insertions and removals checked against a sorted set after every step.
TEST(BstRandomSteps, MatchesASetAfterEveryStep) {
  std::set<std::string> expected;
  StateNodeType* tree = nullptr;
  // A fixed start value and unsigned wrap-around give the same steps in every run, so a reported
  // step number can be reached again.
  unsigned state = 12345;
  for (int step = 0; step < 3000; ++step) {
    state = state * 1103515245u + 12345u;
    // Gives one of 40 one-letter names, from 'A' to 'h'. So few names over 3000 steps make
    // repeated insertions and removals of absent names frequent, and none of them is a slash,
    // which namesOf could not handle.
    const std::string name(1, static_cast<char>('A' + (state >> 16) % 40));
    StateNodeType removed;
    if ((state >> 8) % 3 == 0) {
      // erase returns 1 only if the name was in the set, so both containers must agree on whether
      // there was anything to remove.
      EXPECT_EQ(removeItem(&tree, &removed, makeKey(name)), expected.erase(name) == 1);
    } else {
      tree = insert(tree, makeKey(name));
      expected.insert(name);
    }
    ASSERT_TRUE(checkBSTInvariants(tree)) << "step " << step;
    std::string names;
    for (const std::string& each : expected) {
      names += names.empty() ? each : " " + each;
    }
    ASSERT_EQ(namesOf(inOrderText(tree)), names) << "step " << step;
  }
  tree = clearTree(tree);
}

}  // namespace
