/*
 * Carries out the commands of an Explore session on one growable state table. Each handler
 * receives the session's structure, the words of the command and the answer to fill, calls the
 * table's own functions and ends its answer with the size line. A handler returns false only when
 * its words cannot be read; a refusal is an ordinary answer and returns true. The structure owns
 * the table, and generate and clear replace it, so the pointer has to be read from the structure
 * again afterwards.
 */
#include "LogSortBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Records.h"
#include "Observe.h"

// Shows growth as it happens: the eleventh record added to a new table gives "Size: 11, capacity
// 20".
static std::string privateSizeLine(const StateArrayType* table) {
  return formatExplore("Size: %d, capacity %d", table->size, table->capacity);
}

static void privateAddRecord(StateArrayType* table, const ExploreStateRecordType& record) {
  addElementFromData(table, record.name.c_str(), record.population, record.growth, record.majority);
}

// Replaces the table with a new empty one of the first room.
static void privateEmpty(ExploreStructureType* structure) {
  // This frees the old table together with its records, so a table pointer saved before the call
  // must not be used after it.
  structure->table = clearStateArrayType(structure->table);
  structure->table = createStateArrayType(EXPLORE_INITIAL_CAPACITY);
}

static bool privateAdd(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  ExploreStateRecordType record;
  if (!readExploreStateRecord(words, &record, answer)) {
    return false;
  }
  StateArrayType* table = structure->table;
  // The 1000th record is still taken, at size 999; the next one is refused.
  if (table->size >= EXPLORE_TABLE_LIMIT) {
    *answer = formatExplore("Refused: Explore keeps at most %d records", EXPLORE_TABLE_LIMIT);
  } else {
    // Growth replaces the array inside the table but not the table itself, so the local pointer
    // stays valid. The answer reads the record back from the table and thus shows the name as
    // stored.
    privateAddRecord(table, record);
    *answer = "Added " + exploreStateRecordText(table->array[table->size - 1]);
    // The typed word is passed because the stored name has already lost whatever was over 63
    // characters.
    noteExploreCut(answer, words[1], STATE_NAME_SIZE - 1);
  }
  *answer += "\n" + privateSizeLine(table);
  return true;
}

// The file goes into a table of its own first, so a refusal leaves the session's table as it was.
// The limit applies to the sum: 990 records and a file of 10 fit, a file of 11 does not.
static bool privateLoad(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  StateArrayType* loaded = createStateArrayType(EXPLORE_INITIAL_CAPACITY);
  StateArrayType* table = structure->table;
  if (!uploadStateData(loaded, words[1].c_str())) {
    *answer = "Refused: the file cannot be opened";
  } else if (table->size + loaded->size > EXPLORE_TABLE_LIMIT) {
    *answer =
        formatExplore("Refused: %d more records would pass %d", loaded->size, EXPLORE_TABLE_LIMIT);
  } else {
    for (int index = 0; index < loaded->size; index++) {
      addElementFromElement(table, loaded->array[index]);
    }
    *answer = formatExplore("Loaded %d records", loaded->size);
  }
  // Reached on all three paths, so the temporary table is also freed after a refusal.
  clearStateArrayType(loaded);
  *answer += "\n" + privateSizeLine(table);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  std::vector<ExploreStateRecordType> records;
  if (!readExploreGeneratedRecords(words, EXPLORE_TABLE_LIMIT, generatedExploreState, &records,
                                   answer)) {
    return false;
  }
  // Comes after the words have been read, so a bad command keeps the old table. Capacity starts
  // again at 10 and doubles: 1000 records end with room for 1280.
  privateEmpty(structure);
  for (const ExploreStateRecordType& record : records) {
    privateAddRecord(structure->table, record);
  }
  *answer = formatExplore("Generated %d records\n", structure->table->size) +
            privateSizeLine(structure->table);
  return true;
}

// The reorder function works on the table in place, so size and capacity stay the same; words is
// the text of the answer, not the command.
static bool privateReorder(ExploreStructureType* structure, void (*reorder)(StateArrayType*),
                           const char* words, std::string* answer) {
  reorder(structure->table);
  *answer = std::string(words) + "\n" + privateSizeLine(structure->table);
  return true;
}

// Records with equal names keep their order.
static bool privateMerge(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  return privateReorder(structure, runMergeSortByName, "Sorted by name using merge sort", answer);
}

// Puts the lowest population first; records with equal populations may change their order.
static bool privateQuick(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  return privateReorder(structure, runQuickSortByPopulation,
                        "Sorted by population using quick sort", answer);
}

static bool privateReverse(ExploreStructureType* structure, const ExploreWordsType&,
                           std::string* answer) {
  return privateReorder(structure, reverseArray, "Reversed", answer);
}

static bool privateShow(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  displayData(*structure->table, "Explore");
  *answer = privateSizeLine(structure->table);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  privateEmpty(structure);
  *answer = "Table cleared\n" + privateSizeLine(structure->table);
  return true;
}

// The two counts in a row match the words its argument text names, without the command itself,
// which is words[0]. A handler that reads another word needs its row changed too.
const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"add", "NAME POPULATION GROWTH MAJORITY", 4, 4, privateAdd},
    {"load", "FILE", 1, 1, privateLoad},
    {"generate", "COUNT KIND SEED", 3, 3, privateGenerate},
    {"merge", "", 0, 0, privateMerge},
    {"quick", "", 0, 0, privateQuick},
    {"reverse", "", 0, 0, privateReverse},
    {"show", "", 0, 0, privateShow},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The number passed in is ignored: a session starts with an empty table whatever it is.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{createStateArrayType(EXPLORE_INITIAL_CAPACITY)};
}

ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    // The table goes first, since its pointer is lost once the structure is deleted.
    clearStateArrayType(structure->table);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("table", structure->table);
}
