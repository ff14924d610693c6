/*
 * Turns each typed command into calls on one binary search tree and an optional second tree, both
 * held in the ExploreStructureType that is passed to every handler. The table EXPLORE_OPERATIONS
 * ties a command word to its handler, which takes its arguments from words[1] onward and writes
 * its reply into answer. A handler returns false only when arguments cannot be read, and then the
 * trees are as they were; a name that is not found is an ordinary answer and returns true. Calls
 * that can change a root have their result stored back, so the structure keeps owning the whole
 * tree.
 */
#include "BstBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Generate.h"
#include "Explore_Records.h"
#include "Explore_Tree_Measure.h"
#include "Observe.h"

// Measuring is a statement of its own because it also fills height: within the argument list,
// height might be read before it was set.
static std::string privateSizeLine(const StateNodeType* tree) {
  int height = 0;
  const int count = measureExploreTree(tree, &height);
  return formatExplore("Nodes: %d, height: %d", count, height);
}

// The module's text of a record, without its line break.
static std::string privateRecordText(const StateNodeType& record) {
  char text[STATE_TEXT_SIZE];
  stateDataToString(text, record);
  return exploreLineOf(text);
}

// Lookups take a whole record, so the name is put into an otherwise empty one. It passes through
// the same copy as an inserted name: 40 letters are cut to the same 31 both times, and the long
// spelling still finds its node.
static StateNodeType privateKey(const std::string& name) {
  StateNodeType key;
  setStateNodeToEmpty(&key);
  privateCopyString(key.name, name.c_str());
  return key;
}

// The answer's first word is also read by privateGenerate, which counts replacements by it;
// changing the wording here changes that count.
static std::string privateInsertRecord(ExploreStructureType* structure, const std::string& name,
                                       double avgTemp, double lowTemp, double highTemp) {
  StateNodeType record = privateKey(name);
  record.avgTemp = avgTemp;
  record.lowTemp = lowTemp;
  record.highTemp = highTemp;
  // insert replaces a record of the same name in place, so the tree grows only by a new name;
  // counting the nodes tells the two apart without a search of its own in the observation log.
  int height = 0;
  const int countBefore = measureExploreTree(structure->tree, &height);
  structure->tree = insert(structure->tree, record);
  // With 4 nodes before, 5 after means a new name and 4 after means a replacement.
  const bool added = measureExploreTree(structure->tree, &height) > countBefore;
  std::string answer = (added ? "Inserted " : "Replaced ") + privateRecordText(record);
  // Takes the name as typed, since the record holds only what fitted its field.
  noteExploreCut(&answer, name, MAX_STATE_NAME_LENGTH);
  return answer;
}

static bool privateInsert(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  double temperatures[3] = {0.0, 0.0, 0.0};
  // Word 0 is the command and word 1 the name, so the three numbers start at word 2. They are all
  // read before the tree is touched.
  if (!readExploreReals(words, 2, 3, temperatures, answer)) {
    return false;
  }
  *answer =
      privateInsertRecord(structure, words[1], temperatures[0], temperatures[1], temperatures[2]);
  *answer += "\n" + privateSizeLine(structure->tree);
  return true;
}

static bool privateFind(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  const StateNodeType* found = search(structure->tree, privateKey(words[1]));
  *answer = found != nullptr ? "Found: " + privateRecordText(*found) : "Not found: " + words[1];
  return true;
}

// Needs a node that is not null. Past the first test at least one link is null, so equal links can
// only mean that both are, which is a leaf.
static const char* privateRemovalCase(const StateNodeType* node) {
  if (node->leftChildPtr != nullptr && node->rightChildPtr != nullptr) {
    return "two children";
  }
  return node->leftChildPtr == node->rightChildPtr ? "a leaf" : "one child";
}

static bool privateRemove(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  const StateNodeType key = privateKey(words[1]);
  // Points at string literals, so the text remains valid after the node it describes has been
  // removed. The block below ends before removeItem runs, which keeps the removal's own steps out
  // of the quiet stretch.
  const char* removalCase = "";
  {
    // The case is looked up for the answer's words: its search is the driver's, not the removal's.
    const ObserveQuiet quiet;
    const StateNodeType* node = search(structure->tree, key);
    removalCase = node != nullptr ? privateRemovalCase(node) : "";
  }
  StateNodeType removed;
  setStateNodeToEmpty(&removed);
  // Takes the root's address because the root itself may go: with Iowa above Florida and Texas,
  // removing Iowa leaves Texas as the root.
  if (removeItem(&structure->tree, &removed, key)) {
    *answer = formatExplore("Removed: %s (%s)", privateRecordText(removed).c_str(), removalCase);
  } else {
    *answer = "Not found: " + words[1];
  }
  *answer += "\n" + privateSizeLine(structure->tree);
  return true;
}

// Shared by the three traversals, which differ only in the display function passed in. The counter
// starts from 0 on each call, so every listing is numbered from 1.
static bool privateTraversal(const StateNodeType* tree, void (*display)(const StateNodeType*, int*),
                             std::string* answer) {
  int counter = 0;
  display(tree, &counter);
  *answer = privateSizeLine(tree);
  return true;
}

static bool privateInOrder(ExploreStructureType* structure, const ExploreWordsType&,
                           std::string* answer) {
  return privateTraversal(structure->tree, displayInOrder, answer);
}

static bool privatePreOrder(ExploreStructureType* structure, const ExploreWordsType&,
                            std::string* answer) {
  return privateTraversal(structure->tree, displayPreOrder, answer);
}

static bool privatePostOrder(ExploreStructureType* structure, const ExploreWordsType&,
                             std::string* answer) {
  return privateTraversal(structure->tree, displayPostOrder, answer);
}

static bool privateCopy(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  // The earlier copy is released first; overwriting its pointer would leak those nodes.
  structure->copy = clearTree(structure->copy);
  structure->copy = copyTree(structure->tree);
  *answer = "Copied: " + privateSizeLine(structure->copy);
  return true;
}

static bool privateSize(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  *answer = privateSizeLine(structure->tree);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  std::vector<ExploreTemperatureRecordType> records;
  // All records are made before the first insertion, so a refused line, such as a count of 1001,
  // inserts none of them.
  if (!readExploreGeneratedRecords(words, EXPLORE_GENERATE_LIMIT, generatedExploreTemperature,
                                   &records, answer)) {
    return false;
  }
  // A name made twice (kinds "few" and "random" repeat keys) replaces the record it names.
  int replaced = 0;
  for (const ExploreTemperatureRecordType& record : records) {
    const std::string inserted = privateInsertRecord(structure, record.name, record.avgTemp,
                                                     record.lowTemp, record.highTemp);
    // Looking backwards from position 0 matches only at the start, so the same word inside a name
    // is not counted. A name left in the tree by an earlier command counts as replaced too.
    replaced += inserted.rfind("Replaced ", 0) == 0 ? 1 : 0;
  }
  *answer = formatExplore("Generated %d records, %d repeated names replaced\n",
                          static_cast<int>(records.size()), replaced) +
            privateSizeLine(structure->tree);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  structure->tree = clearTree(structure->tree);
  structure->copy = clearTree(structure->copy);
  *answer = "Tree cleared";
  return true;
}

// The two numbers are the fewest and most arguments, without the command word; handlers index
// words relying on them.
const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"insert", "NAME AVG LOW HIGH", 4, 4, privateInsert},
    {"find", "NAME", 1, 1, privateFind},
    {"remove", "NAME", 1, 1, privateRemove},
    {"inorder", "", 0, 0, privateInOrder},
    {"preorder", "", 0, 0, privatePreOrder},
    {"postorder", "", 0, 0, privatePostOrder},
    {"copy", "", 0, 0, privateCopy},
    {"size", "", 0, 0, privateSize},
    {"generate", "COUNT KIND SEED", 3, 3, privateGenerate},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The seed is ignored because nothing here draws from it: generate takes its own as an argument.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  ExploreStructureType* structure = new ExploreStructureType{nullptr, nullptr};
  initializeBST(&structure->tree);
  initializeBST(&structure->copy);
  return structure;
}

// Accepts null. The trees go before the structure, which holds the pointers to them, and the null
// result lets a caller reset its own pointer.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearTree(structure->tree);
    clearTree(structure->copy);
    delete structure;
  }
  return nullptr;
}

// An empty tree is still reported, while a null copy is left out.
void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("tree", structure->tree);
  if (structure->copy != nullptr) {
    OBSERVE_STATE("copy", structure->copy);
  }
}
