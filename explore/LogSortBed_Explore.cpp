/*
 * Carries out text commands on one growable table of state records held in an
 * ExploreStructureType. Each row of EXPLORE_OPERATIONS ties a command word to its handler, and
 * handlers find their arguments from words[1] on and write their reply into answer. Adding,
 * loading and reordering work on the current table, while generate and clear free it and store a
 * new one, so the table pointer must be read afresh from the structure for each command.
 */
#include "LogSortBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Generate.h"
#include "Observe.h"

// Generated keys run from 0 to GENERATED_KEY_RANGE - 1; a key's growth is key / that range.
constexpr int GENERATED_KEY_RANGE = 100000;

static std::string privateRecordText(const StateDataType& record) {
  return exploreStateText(record.name, record.population, record.growth, record.majority);
}

static std::string privateSizeLine(const StateArrayType* table) {
  return formatExplore("Size: %d, capacity %d", table->size, table->capacity);
}

// Returns false only when the fields cannot be read, with the table untouched. A full table also
// adds nothing but returns true, with the refusal as its answer.
static bool privateAdd(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  int population = 0;
  double growth = 0.0;
  char majority = 'x';
  if (!readExploreStateFields(words, 2, &population, &growth, &majority, answer)) {
    return false;
  }
  StateArrayType* table = structure->table;
  if (table->size >= EXPLORE_TABLE_LIMIT) {
    *answer = formatExplore("Refused: Explore keeps at most %d records", EXPLORE_TABLE_LIMIT);
  } else {
    addElementFromData(table, words[1].c_str(), population, growth, majority);
    *answer = "Added " + privateRecordText(table->array[table->size - 1]);
    // The name field keeps one byte for its terminator, hence the limit of STATE_NAME_SIZE - 1.
    noteExploreCut(answer, words[1], STATE_NAME_SIZE - 1);
  }
  *answer += "\n" + privateSizeLine(table);
  return true;
}

static bool privateLoad(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  // The file goes into a table of its own first, so its record count is known before the main
  // table changes: either all its records are added or none.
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
  // All three outcomes pass here, so the temporary table is freed after a refusal too.
  clearStateArrayType(loaded);
  *answer += "\n" + privateSizeLine(table);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  std::vector<int> keys;
  // Keys are read before the old table is freed, so a rejected request keeps the existing records.
  if (!readExploreKeys(words, 1, EXPLORE_TABLE_LIMIT, GENERATED_KEY_RANGE, &keys, answer)) {
    return false;
  }
  structure->table = clearStateArrayType(structure->table);
  structure->table = createStateArrayType(EXPLORE_INITIAL_CAPACITY);
  for (const int key : keys) {
    // Key 25000 gives population 25000, growth 0.25 and majority 'D'; 25001 gives 'R'. Without the
    // cast, integer division would make every growth 0.
    addElementFromData(structure->table, generatedExploreName(key).c_str(), key,
                       static_cast<double>(key) / GENERATED_KEY_RANGE, key % 2 == 0 ? 'D' : 'R');
  }
  *answer = formatExplore("Generated %d records\n", structure->table->size) +
            privateSizeLine(structure->table);
  return true;
}

static bool privateReorder(ExploreStructureType* structure, void (*reorder)(StateArrayType*),
                           const char* words, std::string* answer) {
  reorder(structure->table);
  *answer = std::string(words) + "\n" + privateSizeLine(structure->table);
  return true;
}

static bool privateMerge(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  return privateReorder(structure, runMergeSortByName, "Sorted by name using merge sort", answer);
}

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
  // The records are shown by displayData; the answer carries only the size line.
  displayData(*structure->table, "Explore");
  *answer = privateSizeLine(structure->table);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  structure->table = clearStateArrayType(structure->table);
  structure->table = createStateArrayType(EXPLORE_INITIAL_CAPACITY);
  *answer = "Table cleared\n" + privateSizeLine(structure->table);
  return true;
}

// The two numbers are the fewest and most arguments. Handlers index words without checking its
// length, so a row's minimum must cover what its handler reads.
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

// The seed is ignored, since generate takes its own SEED argument. Release the result with
// clearExploreStructure.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{createStateArrayType(EXPLORE_INITIAL_CAPACITY)};
}

// Frees the table first, because its pointer lives in the structure. Accepts null, and returns
// null so callers can reset their pointer in the same statement.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearStateArrayType(structure->table);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("table", structure->table);
}
