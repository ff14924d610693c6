/*
 * Drives one red-black tree of letters through named operations. EXPLORE_OPERATIONS pairs each
 * name with a handler that takes the structure, the command's words and an answer string; the
 * handler changes or prints the tree and leaves its text in the answer. Because an insertion may
 * move the root, the pointer insert returns is stored back into the structure before the tree is
 * measured again.
 */
#include "RbTreeBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Generate.h"
#include "Explore_Tree_Measure.h"
#include "Observe.h"

// The letters generated keys stand for, in the order the tree keeps them (by character code).
constexpr char GENERATED_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// 26 capitals and 26 small letters; sizeof would give 53, as it includes the terminating zero.
// Change it together with the array, which the generated keys index.
constexpr int GENERATED_LETTER_COUNT = 52;

static std::string privateSizeLine(const RedBlackNodeType* tree) {
  int height = 0;
  const int count = measureExploreTree(tree, &height);
  return formatExplore("Nodes: %d, height: %d", count, height);
}

static void privateInsertLetter(ExploreStructureType* structure, char letter, std::string* answer) {
  int height = 0;
  // insert returns a root either way, so the node counts before and after tell a new letter from a
  // present one.
  const int before = measureExploreTree(structure->tree, &height);
  structure->tree = insert(structure->tree, letter);
  const bool added = measureExploreTree(structure->tree, &height) > before;
  *answer += formatExplore(added ? "Inserted %c\n" : "%c is present: ignored\n", letter);
}

static bool privateInsert(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  for (std::size_t index = 1; index < words.size(); index++) {
    for (const char letter : words[index]) {
      privateInsertLetter(structure, letter, answer);
    }
  }
  *answer += privateSizeLine(structure->tree);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  std::vector<int> keys;
  // Stops before the tree is touched when the keys cannot be read.
  if (!readExploreKeys(words, 1, EXPLORE_GENERATE_LIMIT, GENERATED_LETTER_COUNT, &keys, answer)) {
    return false;
  }
  std::string letters;
  for (const int key : keys) {
    // Key 0 gives A, 26 gives a and 51 gives z.
    letters += GENERATED_LETTERS[key];
  }
  *answer = "Letters: " + letters + "\n";
  int height = 0;
  // Counting nodes around the whole batch makes repeats within it count as present: A, B, A on an
  // empty tree gives 2 inserted and 1 present.
  const int before = measureExploreTree(structure->tree, &height);
  for (const char letter : letters) {
    privateInsertLetter(structure, letter, answer);
  }
  // The tree holds each letter once: of many keys, most are letters it has already.
  const int added = measureExploreTree(structure->tree, &height) - before;
  *answer += formatExplore(
                 "Generated %d letters, %d inserted, %d already present (a tree of "
                 "letters holds at most %d)\n",
                 static_cast<int>(letters.size()), added, static_cast<int>(letters.size()) - added,
                 GENERATED_LETTER_COUNT) +
             privateSizeLine(structure->tree);
  return true;
}

static bool privateTraversal(const ExploreStructureType* structure, int traversalCode,
                             std::string* answer) {
  // The traversal goes to standard output; only the size line goes into the answer.
  displayTree(structure->tree, traversalCode);
  *answer = privateSizeLine(structure->tree);
  return true;
}

static bool privateInOrder(ExploreStructureType* structure, const ExploreWordsType&,
                           std::string* answer) {
  return privateTraversal(structure, INORDER_TRAVERSAL, answer);
}

static bool privatePreOrder(ExploreStructureType* structure, const ExploreWordsType&,
                            std::string* answer) {
  return privateTraversal(structure, PREORDER_TRAVERSAL, answer);
}

static bool privatePostOrder(ExploreStructureType* structure, const ExploreWordsType&,
                             std::string* answer) {
  return privateTraversal(structure, POSTORDER_TRAVERSAL, answer);
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  // Storing the returned nullptr keeps the structure from pointing at freed nodes and leaves it
  // ready for further insertions.
  structure->tree = clearTree(structure->tree);
  *answer = "Tree cleared";
  return true;
}

const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"insert", "LETTERS...", 1, 1000, privateInsert},
    {"generate", "COUNT KIND SEED", 3, 3, privateGenerate},
    {"inorder", "", 0, 0, privateInOrder},
    {"preorder", "", 0, 0, privatePreOrder},
    {"postorder", "", 0, 0, privatePostOrder},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{initializeRBT()};
}

// Frees the nodes first, since deleting the structure does not free the tree it points to. Accepts
// nullptr.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearTree(structure->tree);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("tree", structure->tree);
}
