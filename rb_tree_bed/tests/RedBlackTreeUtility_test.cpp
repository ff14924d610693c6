/*
 * Compares the tree's printed text, links and colours with exact expected values. Most trees grow
 * through insertAll, which captures the output of each insertion, checks the tree rules after it
 * and returns the last trace. Drawings are matched as whole strings, so one changed blank fails a
 * test. The rotation and checker tests set links or fields by hand to reach states insertion does
 * not leave behind. Each test releases its own trees with clearTree.
 */
#include "RedBlackTreeUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "Test_Support.h"
#include "Tree_Test_Support.h"

namespace {

using test_support::captureStdout;

// Inserts every letter of letters, checking the red-black rules after each one; returns the
// text printed by the last insertion.
std::string insertAll(RedBlackNodeType** tree, const std::string& letters) {
  std::string lastTrace;
  for (const char letter : letters) {
    // A rotation can change the root, so the result goes back into the caller's handle before the
    // check reads it. Only the last trace is kept.
    lastTrace = captureStdout([&] { *tree = insert(*tree, letter); });
    EXPECT_TRUE(checkRBTInvariants(*tree)) << "after inserting " << letter;
  }
  return lastTrace;
}

std::string traversal(const RedBlackNodeType* tree, int code) {
  return captureStdout([&] { displayTree(tree, code); });
}

// Lists the letters in order, read from the tree's links.
std::string lettersInOrder(const RedBlackNodeType* tree) {
  // Walks left, node, right without displayInOrder, so order checks do not depend on the printing
  // code.
  if (tree == nullptr) {
    return "";
  }
  return lettersInOrder(tree->leftChildPtr) + tree->letter + lettersInOrder(tree->rightChildPtr);
}

// The trace drawing of B (black) over red A and C.
const char* const B_OVER_A_C =
    "    B\n"
    "  A   C\n"
    " - - - -\n"
    "--------\n"
    "\n"
    "    B\n"
    "  R   R\n"
    " B B B B\n"
    "========\n";

TEST(RbtInsert, FirstLetterBecomesTheBlackRootWithoutDrawing) {
  RedBlackNodeType* tree = initializeRBT();
  EXPECT_TRUE(isEmpty(tree));
  EXPECT_EQ(insertAll(&tree, "K"), "\nInserting K and resolving\n   - Root color set to black\n");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->color, BLACK_COLOR);
  EXPECT_EQ(tree->letter, 'K');
  EXPECT_EQ(tree->parentPtr, nullptr);
  tree = clearTree(tree);
  EXPECT_EQ(tree, nullptr);
}

TEST(RbtInsert, SecondLetterDrawsTheNineLineExample) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "M");
  // Height 1 gives a divider of 2^(1 + 2) = 8 characters. M's absent right child shows as '-'
  // among letters and 'B' among colours; the two positions below it stay blank.
  EXPECT_EQ(insertAll(&tree, "G"),
            "\nInserting G and resolving\n"
            "    M\n"
            "  G   -\n"
            " - -    \n"
            "--------\n"
            "\n"
            "    B\n"
            "  R   B\n"
            " B B    \n"
            "========\n");
  tree = clearTree(tree);
}

TEST(RbtInsert, OuterCaseRotatesOnceAndDrawsOnce) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "AB");
  // The root is A here. C then lands right of red B, so one left rotation lifts B above A and the
  // handle must change.
  const RedBlackNodeType* oldRoot = tree;
  EXPECT_EQ(insertAll(&tree, "C"), std::string("\nInserting C and resolving\n") + B_OVER_A_C);
  EXPECT_NE(tree, oldRoot);
  EXPECT_EQ(tree->letter, 'B');
  EXPECT_EQ(traversal(tree, PREORDER_TRAVERSAL), "\nPreorder :  B/B;  A/R;  C/R; \n");
  tree = clearTree(tree);
}

TEST(RbtInsert, MirroredOuterCaseOnTheLeft) {
  RedBlackNodeType* tree = nullptr;
  EXPECT_EQ(insertAll(&tree, "CBA"), std::string("\nInserting A and resolving\n") + B_OVER_A_C);
  tree = clearTree(tree);
}

TEST(RbtInsert, InnerCaseRotatesTwiceAndDrawsTwice) {
  // In ACB the new B hangs left of C, itself right of A; CAB is the mirror image. One rotation
  // lifts B over its parent, the next over the old root. Both expected drawings show the finished
  // shape, not the one between the rotations.
  for (const char* letters : {"ACB", "CAB"}) {
    RedBlackNodeType* tree = nullptr;
    EXPECT_EQ(insertAll(&tree, letters),
              std::string("\nInserting B and resolving\n") + B_OVER_A_C + B_OVER_A_C)
        << letters;
    EXPECT_EQ(traversal(tree, PREORDER_TRAVERSAL), "\nPreorder :  B/B;  A/R;  C/R; \n");
    tree = clearTree(tree);
  }
}

TEST(RbtInsert, RedUncleRecoloursAndDrawsOncePerCall) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGR");
  const RedBlackNodeType* root = tree;
  const std::string drawing =
      "        M\n"
      "    G       R\n"
      "  B   -   -   -\n"
      " - -            \n"
      "----------------\n"
      "\n"
      "        B\n"
      "    B       B\n"
      "  R   B   B   B\n"
      " B B            \n"
      "================\n";
  // B goes under red G while the uncle R is red, so G and R turn black and no link moves. M ends
  // black as the root, and both drawings show that final state.
  EXPECT_EQ(insertAll(&tree, "B"),
            "\nInserting B and resolving\n   - Parent is red\n"
            "   - Uncle is red\n" +
                drawing + drawing);
  EXPECT_EQ(tree, root);
  EXPECT_EQ(traversal(tree, PREORDER_TRAVERSAL), "\nPreorder :  M/B;  G/B;  B/R;  R/B; \n");
  tree = clearTree(tree);
}

TEST(RbtInsert, PresentLetterPrintsNothingAndChangesNothing) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRB");
  // With unique ordered letters a preorder fixes the shape, and the text carries colours too, so
  // equal text means nothing moved.
  const std::string before = traversal(tree, PREORDER_TRAVERSAL);
  const RedBlackNodeType* root = tree;
  for (const char letter : std::string("MGRB")) {
    EXPECT_EQ(insertAll(&tree, std::string(1, letter)), "") << letter;
  }
  EXPECT_EQ(tree, root);
  EXPECT_EQ(traversal(tree, PREORDER_TRAVERSAL), before);
  // Called directly because insert returns a root either way; only the helper reports a present
  // letter.
  EXPECT_EQ(insertHelper(tree, 'G'), nullptr);
  tree = clearTree(tree);
}

TEST(RbtInsert, LettersOrderBySignedCode) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, std::string("a") + '\x80' + "Z" + '\x7f' + "0");
  // The signed codes are -128, 48, 90, 97 and 127. The literal is split after \x80 because a hex
  // escape would take in the following 0 as another digit.
  EXPECT_EQ(lettersInOrder(tree), std::string("\x80") + "0Za\x7f");
  tree = clearTree(tree);
}

// The rules hold after every insertion of long and awkward sequences.
TEST(RbtInsert, RulesHoldAfterEveryStepOfLongSequences) {
  std::string ascending;
  for (char letter = 'A'; letter <= 'z'; ++letter) {
    ascending += letter;
  }
  const std::string descending(ascending.rbegin(), ascending.rend());
  std::string zigzag;
  for (size_t low = 0, high = ascending.size() - 1; low <= high; ++low, --high) {
    zigzag += ascending[low];
    // Keeps the middle letter of an odd length from being added twice. With 58 letters the last
    // pair is 28 and 29, after which low passes high.
    if (low != high) {
      zigzag += ascending[high];
    }
  }
  std::string scattered;
  for (size_t step = 0; step < ascending.size(); ++step) {
    // Positions run 0, 23, 46, 11 (69 - 58) and so on, reaching each of the 58 letters once.
    scattered += ascending[(step * 23) % ascending.size()];  // 23 and 58 share no factor
  }
  for (const std::string& letters : {ascending, descending, zigzag, scattered}) {
    RedBlackNodeType* tree = nullptr;
    insertAll(&tree, letters + letters.substr(0, 5));
    EXPECT_EQ(lettersInOrder(tree), ascending) << letters;
    // Height stays within twice the logarithm: 58 letters fit in 2 * log2(59) < 12 levels.
    EXPECT_LE(findTreeHeight(tree), 11) << letters;
    tree = clearTree(tree);
  }
}

TEST(RbtRotations, RotateLeftRelinksChildrenAndParents) {
  // A chain Q, T, W leans right, with U left of W, giving the rotation a parent above it and a
  // middle subtree to hand over. Links are set in both directions because rotations update both.
  RedBlackNodeType* top = createNodeFromData('Q', BLACK_COLOR);
  RedBlackNodeType* node = createNodeFromData('T', BLACK_COLOR);
  RedBlackNodeType* pivot = createNodeFromData('W', RED_COLOR);
  RedBlackNodeType* middle = createNodeFromData('U', BLACK_COLOR);
  top->rightChildPtr = node;
  node->parentPtr = top;
  node->rightChildPtr = pivot;
  pivot->parentPtr = node;
  pivot->leftChildPtr = middle;
  middle->parentPtr = pivot;

  // W rises into T's place under Q, T becomes its left child, and U, lying between them, moves to
  // T's right.
  EXPECT_EQ(rotateLeft(pivot, node), pivot);
  EXPECT_EQ(top->rightChildPtr, pivot);
  EXPECT_EQ(pivot->parentPtr, top);
  EXPECT_EQ(pivot->leftChildPtr, node);
  EXPECT_EQ(node->parentPtr, pivot);
  EXPECT_EQ(node->rightChildPtr, middle);
  EXPECT_EQ(middle->parentPtr, node);

  EXPECT_EQ(rotateRight(node, pivot), node);  // and back again
  EXPECT_EQ(top->rightChildPtr, node);
  EXPECT_EQ(node->parentPtr, top);
  EXPECT_EQ(node->rightChildPtr, pivot);
  EXPECT_EQ(pivot->parentPtr, node);
  EXPECT_EQ(pivot->leftChildPtr, middle);
  EXPECT_EQ(middle->parentPtr, pivot);

  EXPECT_EQ(rotateLeft(node, top), node);  // the top has no parent: neither has the pivot now
  EXPECT_EQ(node->parentPtr, nullptr);
  EXPECT_EQ(node->leftChildPtr, top);
  // T had no left child to hand over, so Q's right link must become empty instead of still
  // pointing at T.
  EXPECT_EQ(top->rightChildPtr, nullptr);
  swapColors(node, pivot);
  EXPECT_EQ(node->color, RED_COLOR);
  EXPECT_EQ(pivot->color, BLACK_COLOR);
  clearTree(node);
}

TEST(RbtCopy, CopyIsAWholeIndependentTree) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRBJPUACHLNQSX");
  RedBlackNodeType* copy = copyTree(tree);
  EXPECT_TRUE(checkRBTInvariants(copy));  // parent links included
  for (const int mode : {LETTER_DISPLAY, COLOR_DISPLAY}) {
    EXPECT_EQ(captureStdout([&] { displayTreeStructure(copy, mode); }),
              captureStdout([&] { displayTreeStructure(tree, mode); }));
  }
  tree_test::expectSeparateCopy(tree, copy, 15u);
  const std::string before = traversal(copy, PREORDER_TRAVERSAL);
  // The original grows and is released before the copy is read again, so a shared node would show
  // as changed text or a read of released memory.
  insertAll(&tree, "DEF");
  tree = clearTree(tree);
  EXPECT_EQ(traversal(copy, PREORDER_TRAVERSAL), before);
  insertAll(&copy, "abc");  // the copy grows on its own
  EXPECT_EQ(lettersInOrder(copy), "ABCGHJLMNPQRSUXabc");
  copy = clearTree(copy);
  EXPECT_EQ(copyTree(nullptr), nullptr);
}

TEST(RbtArithmetic, HeightMaxAndPower) {
  RedBlackNodeType* tree = nullptr;
  EXPECT_EQ(findTreeHeight(tree), -1);
  insertAll(&tree, "M");
  EXPECT_EQ(findTreeHeight(tree), 0);
  insertAll(&tree, "GRB");
  EXPECT_EQ(findTreeHeight(tree), 2);
  tree = clearTree(tree);

  struct Case {
    int base;
    int exponent;
    int result;
  };
  for (const Case& c : {Case{2, 0, 1}, Case{2, -3, 1}, Case{2, 1, 2}, Case{2, 10, 1024},
                        Case{3, 4, 81}, Case{-2, 3, -8}}) {
    EXPECT_EQ(toPower(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
  }
  EXPECT_EQ(getMax(3, 5), 5);
  EXPECT_EQ(getMax(5, 3), 5);
  EXPECT_EQ(getMax(-1, -1), -1);
}

TEST(RbtDrawing, EmptyTreeAndDividers) {
  EXPECT_EQ(captureStdout([] { displayTreeStructure(nullptr, LETTER_DISPLAY); }),
            "\nEmpty Tree - No Display");
  // The empty tree's height of -1 still gives 2^(-1 + 2) = 2 characters.
  EXPECT_EQ(captureStdout([] { displayDivider(nullptr, THICK_DIVIDER); }), "==\n");
  EXPECT_EQ(captureStdout([] { displayDivider(nullptr, THIN_DIVIDER); }), "--\n\n");
  EXPECT_EQ(captureStdout([] { displayChars(0, 'x'); }), "");
  EXPECT_EQ(captureStdout([] { displayChars(-2, 'x'); }), "");
  EXPECT_EQ(captureStdout([] { displayChars(3, 'x'); }), "xxx");

  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRBJPUA");  // height 3
  EXPECT_EQ(captureStdout([&] { displayDivider(tree, THICK_DIVIDER); }),
            std::string(32, '=') + "\n");
  tree = clearTree(tree);
}

TEST(RbtDrawing, EmptyLinksShowOnTheirOwnLevelOnly) {
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRBJPUA");  // A recolours G red and B, J black
  // Only A hangs on the fourth level; the empty links of every other third-level node show there
  // as '-' (or 'B'), and the fifth level has blanks below them.
  EXPECT_EQ(captureStdout([&] { displayTreeStructure(tree, LETTER_DISPLAY); }),
            "                M\n"
            "        G               R\n"
            "    B       J       P       U\n"
            "  A   -   -   -   -   -   -   -\n"
            " - -                            \n");
  // The blanks match the letter drawing and each '-' becomes 'B', so this mode does not tell an
  // empty link from a black node.
  EXPECT_EQ(captureStdout([&] { displayTreeStructure(tree, COLOR_DISPLAY); }),
            "                B\n"
            "        R               B\n"
            "    B       B       R       R\n"
            "  R   B   B   B   B   B   B   B\n"
            " B B                            \n");
  EXPECT_EQ(captureStdout([&] { displayTreeStructure(tree, 0); }),
            captureStdout([&] { displayTreeStructure(tree, LETTER_DISPLAY); }));
  tree = clearTree(tree);
}

TEST(RbtTraversals, HeadingOnceAndEveryCode) {
  // Only displayTree's own two line breaks appear, because the heading comes out with the nodes.
  EXPECT_EQ(traversal(nullptr, INORDER_TRAVERSAL), "\n\n");
  EXPECT_EQ(traversal(nullptr, 0), "\n\n");
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRBJ");
  EXPECT_EQ(traversal(tree, INORDER_TRAVERSAL), "\nInorder  :  B/R;  G/B;  J/R;  M/B;  R/B; \n");
  EXPECT_EQ(traversal(tree, PREORDER_TRAVERSAL), "\nPreorder :  M/B;  G/B;  B/R;  J/R;  R/B; \n");
  const std::string postorder = "\nPostorder:  B/R;  J/R;  G/B;  R/B;  M/B; \n";
  for (const int code : {POSTORDER_TRAVERSAL, 0, 104, -1}) {
    EXPECT_EQ(traversal(tree, code), postorder) << code;
  }
  EXPECT_EQ(captureStdout([&] { displayInOrder(tree, nullptr); }),
            " B/R;  G/B;  J/R;  M/B;  R/B; ");
  tree = clearTree(tree);
}

TEST(RbtInvariants, CheckerCatchesEveryBrokenRule) {
  // The start is black M over black G and R, with red B and J under G. Each block below breaks one
  // field, expects a refusal and restores the value, so no refusal can stem from an earlier
  // change.
  RedBlackNodeType* tree = nullptr;
  insertAll(&tree, "MGRBJ");
  ASSERT_TRUE(checkRBTInvariants(tree));
  EXPECT_TRUE(checkRBTInvariants(nullptr));
  RedBlackNodeType* gNode = tree->leftChildPtr;

  tree->color = RED_COLOR;  // red root
  EXPECT_FALSE(checkRBTInvariants(tree));
  tree->color = BLACK_COLOR;

  gNode->color = RED_COLOR;  // red G over red B and J
  EXPECT_FALSE(checkRBTInvariants(tree));
  gNode->color = BLACK_COLOR;

  // R is a leaf under black M, so no red pair arises; only the count differs, with two black nodes
  // on the left paths and one through R.
  tree->rightChildPtr->color = RED_COLOR;  // R red: fewer black nodes on the right
  EXPECT_FALSE(checkRBTInvariants(tree));
  tree->rightChildPtr->color = BLACK_COLOR;

  gNode->leftChildPtr->color = 'X';  // not a colour
  EXPECT_FALSE(checkRBTInvariants(tree));
  gNode->leftChildPtr->color = RED_COLOR;

  // N is still greater than its parent G, so comparing parent and child alone would accept it; the
  // limit set by M must catch it.
  gNode->rightChildPtr->letter = 'N';  // N left of M
  EXPECT_FALSE(checkRBTInvariants(tree));
  gNode->rightChildPtr->letter = 'J';

  // Letters, colours and child links stay correct, so only a check of parent links can refuse
  // this.
  gNode->rightChildPtr->parentPtr = tree;  // wrong parent link
  EXPECT_FALSE(checkRBTInvariants(tree));
  gNode->rightChildPtr->parentPtr = gNode;

  ASSERT_TRUE(checkRBTInvariants(tree));
  tree = clearTree(tree);
}

}  // namespace
