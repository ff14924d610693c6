/*
 * Carries out typed commands on one fixed table of state records and puts the reply for each into
 * an answer string. The operation table at the end ties a command word to its handler, which
 * receives the structure, the words and the answer. Handlers leave the work on records to the
 * StateUtilities functions and share the structure's size, which must match the records in use
 * after each command. A handler returns false only when its words cannot be read as records; a
 * full table or a missing name is an ordinary answer.
 */
#include "SquareSortBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Records.h"
#include "Observe.h"

// Starts with a line break so that it can be appended to an answer. Call it after the operation,
// because it reads the size at that moment.
static std::string privateSizeLine(const ExploreStructureType* structure) {
  return formatExplore("\nSize: %d of %d", structure->size, EXPLORE_TABLE_CAPACITY);
}

// Adds record after the table's last; false, the table unchanged, when the table is full.
static bool privateAddRecord(ExploreStructureType* structure,
                             const ExploreStateRecordType& record) {
  // The size goes in by reference and is raised by the callee when the record is stored, so
  // callers must not count it again.
  return addElementFromData(structure->table, structure->size, EXPLORE_TABLE_CAPACITY,
                            record.name.c_str(), record.population, record.growth, record.majority);
}

static bool privateAdd(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  // The record is read completely before the table is touched, so unreadable words leave the table
  // as it was.
  ExploreStateRecordType record;
  if (!readExploreStateRecord(words, &record, answer)) {
    return false;
  }
  if (privateAddRecord(structure, record)) {
    *answer = "Added " + exploreStateRecordText(structure->table[structure->size - 1]);
    // The answer shows the stored record, so a name of 70 characters appears as its first 63; the
    // typed word and the limit are passed here for the note about the cut.
    noteExploreCut(answer, words[1], STATE_NAME_SIZE - 1);
  } else {
    *answer = "Refused: the table is full";
  }
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateLoad(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  // The returned count replaces the old size and loading starts at index 0, so earlier records are
  // lost. A file that cannot be opened returns 0, which empties the table and answers "Loaded 0
  // records".
  structure->size = uploadStateData(structure->table, EXPLORE_TABLE_CAPACITY, words[1].c_str());
  *answer = formatExplore("Loaded %d records", structure->size) + privateSizeLine(structure);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  // Records are collected apart from the table, so a failed reading returns before anything is
  // overwritten.
  std::vector<ExploreStateRecordType> records;
  if (!readExploreGeneratedRecords(words, EXPLORE_TABLE_CAPACITY, generatedExploreState, &records,
                                   answer)) {
    return false;
  }
  // Must come before the loop, because each addition goes to index size. With the table empty and
  // the count limited to its capacity, no addition can be refused, so the result is not checked.
  structure->size = 0;
  for (const ExploreStateRecordType& record : records) {
    privateAddRecord(structure, record);
  }
  *answer = formatExplore("Generated %d records", structure->size) + privateSizeLine(structure);
  return true;
}

// The sort receives the count by value and can only reorder records, never change how many there
// are. The words serve the answer alone.
static bool privateSort(ExploreStructureType* structure, void (*sort)(StateDataType*, int),
                        const char* words, std::string* answer) {
  sort(structure->table, structure->size);
  *answer = std::string("Sorted ") + words + privateSizeLine(structure);
  return true;
}

static bool privateBubble(ExploreStructureType* structure, const ExploreWordsType&,
                          std::string* answer) {
  return privateSort(structure, runBubbleSortByName, "by name using bubble sort", answer);
}

// Equal populations swap their order on each run: A and B with the same number come out as B, A,
// and after a second run as A, B.
static bool privateInsertion(ExploreStructureType* structure, const ExploreWordsType&,
                             std::string* answer) {
  return privateSort(structure, runInsertionSortByPopulation, "by population using insertion sort",
                     answer);
}

// Exchanges can carry a record past another of equal growth, so ties need not keep their order as
// they do in the name sort.
static bool privateSelection(ExploreStructureType* structure, const ExploreWordsType&,
                             std::string* answer) {
  return privateSort(structure, runSelectionSortByGrowth, "by growth using selection sort", answer);
}

// Builds the search record by adding to a table of one slot, so the name is cut exactly as a
// stored one is. A typed name of 70 characters therefore still finds the record that holds its
// first 63. The other fields are fillers, since only names are compared.
static StateDataType privateKey(const std::string& name) {
  StateDataType key;
  setEmptyElementData(key);
  int size = 0;
  addElementFromData(&key, size, 1, name.c_str(), 0, 0.0, 'x');
  return key;
}

// Works on a copy of the record and leaves the table alone, so no size line follows. A miss
// repeats the name as typed, not as cut.
static bool privateFind(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  StateDataType found;
  setEmptyElementData(found);
  if (findStateByName(found, structure->table, structure->size, privateKey(words[1]))) {
    *answer = "Found: " + exploreStateRecordText(found);
  } else {
    *answer = "Not found: " + words[1];
  }
  return true;
}

static bool privateRemove(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  StateDataType removed;
  setEmptyElementData(removed);
  // Lowers the size through the reference and closes the gap. Only the first of several equal
  // names goes; the next needs another command.
  if (removeStateByName(removed, structure->table, structure->size, privateKey(words[1]))) {
    *answer = "Removed: " + exploreStateRecordText(removed);
  } else {
    *answer = "Not found: " + words[1];
  }
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateShow(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  // The table itself is printed, while the answer holds just the size. That text is formatted here
  // because privateSizeLine would put a line break in front.
  displayData(structure->table, structure->size, "Explore");
  *answer = formatExplore("Size: %d of %d", structure->size, EXPLORE_TABLE_CAPACITY);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  // Resetting the count is enough: old records stay in the block beyond it and are overwritten by
  // later additions.
  structure->size = 0;
  *answer = "Table cleared" + privateSizeLine(structure);
  return true;
}

// Both numbers in a row equal the count of its argument names. Keep them in step with the handler,
// since privateLoad, privateFind and privateRemove use words[1] without checking that it exists.
const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"add", "NAME POPULATION GROWTH MAJORITY", 4, 4, privateAdd},
    {"load", "FILE", 1, 1, privateLoad},
    {"generate", "COUNT KIND SEED", 3, 3, privateGenerate},
    {"bubble", "", 0, 0, privateBubble},
    {"insertion", "", 0, 0, privateInsertion},
    {"selection", "", 0, 0, privateSelection},
    {"find", "NAME", 1, 1, privateFind},
    {"remove", "NAME", 1, 1, privateRemove},
    {"show", "", 0, 0, privateShow},
    {"clear", "", 0, 0, privateClear},
};
// Derived from the array, so a new row is counted without an edit here.
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The number passed in is ignored, as nothing here depends on it. The new block's contents are
// undefined, so the size has to start at 0.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{createStateArray(EXPLORE_TABLE_CAPACITY), 0};
}

// The table is released first, because its pointer is held in the structure. The null result is
// for the caller to store in place of the old handle.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearStateArray(structure->table);
    delete structure;
  }
  return nullptr;
}

// The attribute prevents a warning about an unused parameter where OBSERVE_STATE expands to
// nothing.
void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("table", structure->table, structure->size);
}
