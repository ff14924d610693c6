/*
 * Carries out the Explore commands on one hash table of state records. Each row of the operation
 * table ties a command word to a static handler, which reads its arguments from words[1] on, calls
 * HashUtility and words the answer. The handlers share the session's ExploreStructureType,
 * changing its table in place or, for "bins", replacing it. They return false only when arguments
 * cannot be read, before the table is touched; a refused add or a name not found still returns
 * true.
 */
#include "HashBed_Explore.h"

#include "Explore_Command.h"
#include "Explore_Generate.h"
#include "Explore_Records.h"
#include "Observe.h"

static std::string privateRecordText(const DataNodeType& node) {
  char text[STATE_TEXT_SIZE];
  stateDataToString(text, node);
  return text;
}

// Counts bins in use, so a removed bin lowers the count at once: 3 records in 67 bins give "Size:
// 3 of 67 bins, load 0.04". The division needs a capacity of at least 1, which the lower limit in
// privateBins keeps.
static std::string privateSizeLine(const HashTableType* table) {
  int items = 0;
  for (int bin = 0; bin < table->capacity; bin++) {
    items += table->array[bin].inUse ? 1 : 0;
  }
  return formatExplore("Size: %d of %d bins, load %.2f", items, table->capacity,
                       static_cast<double>(items) / table->capacity);
}

// The name passes through the same record field as a stored one, so an overlong name is cut alike
// and still matches. The zero temperatures play no part in a search.
static DataNodeType privateQuery(const std::string& name) {
  DataNodeType query;
  setDataNodeFromData(&query, name.c_str(), 0.0, 0.0, 0.0, false);
  return query;
}

// The driver's own looks at the table, to word an answer, are quiet: only the operation's own
// probes are marks.
static std::string privateVisitedLine(const HashTableType* table, const std::string& name) {
  const ObserveQuiet quiet;
  // A search looks at each bin at most once, so capacity entries hold the longest run and count
  // never passes the end of bins.
  std::vector<int> bins(table->capacity);
  const int count = getProbeRun(table, name.c_str(), bins.data(), table->capacity);
  std::string line = "Visited bins:";
  for (int index = 0; index < count; index++) {
    line += formatExplore(" %d", bins[index]);
  }
  return line;
}

// Adds one record; returns the module's bin, and the answer's first line in *answer.
static int privateAddRecord(HashTableType* table, const ExploreTemperatureRecordType& record,
                            std::string* answer) {
  // Looked up before the add, since the add returns a bin for a new and a replaced name alike. The
  // inner block ends the quiet, so the add's own probes are still marked.
  bool present = false;
  {
    const ObserveQuiet quiet;
    present = findItemIndex(table, privateQuery(record.name)) != NO_BIN;
  }
  const int bin =
      addItemFromData(table, record.name.c_str(), record.avgTemp, record.lowTemp, record.highTemp);
  if (bin == NO_BIN) {
    *answer = "Refused: every bin holds another name";
  } else {
    *answer = formatExplore("%s %s in bin %d", present ? "Replaced" : "Added",
                            privateRecordText(table->array[bin]).c_str(), bin);
  }
  return bin;
}

static bool privateAdd(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  ExploreTemperatureRecordType record;
  if (!readExploreTemperatureRecord(words, &record, answer)) {
    return false;
  }
  privateAddRecord(structure->table, record, answer);
  noteExploreCut(answer, words[1], STATE_NAME_SIZE - 1);
  *answer += "\n" + privateSizeLine(structure->table);
  return true;
}

static bool privateFind(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  const DataNodeType query = privateQuery(words[1]);
  // This search is the one that leaves marks; the later lookups for the bin number and the visited
  // bins are quiet.
  const DataNodeType found = findItem(structure->table, query);
  if (found.inUse) {
    const ObserveQuiet quiet;
    *answer = formatExplore("Found: %s in bin %d", privateRecordText(found).c_str(),
                            findItemIndex(structure->table, query));
  } else {
    *answer = "Not found: " + words[1];
  }
  *answer += "\n" + privateVisitedLine(structure->table, words[1]);
  return true;
}

static bool privateRemove(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  const DataNodeType query = privateQuery(words[1]);
  // Taken before the removal: afterwards the bin holds a removal marker, which a search passes
  // over, so the same name would give a different run. The bin number is looked up early for the
  // same reason.
  const std::string visited = privateVisitedLine(structure->table, words[1]);
  int bin = NO_BIN;
  {
    const ObserveQuiet quiet;
    bin = findItemIndex(structure->table, query);
  }
  DataNodeType removed;
  setEmptyDataNode(&removed);
  // The table goes in by value, but the copy points to the same bins, so the removal reaches the
  // session's table.
  if (removeState(&removed, *structure->table, query)) {
    *answer = formatExplore("Removed: %s from bin %d", privateRecordText(removed).c_str(), bin);
  } else {
    *answer = "Not found: " + words[1];
  }
  *answer += "\n" + visited + "\n" + privateSizeLine(structure->table);
  return true;
}

static bool privateDump(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  displayHashTable(structure->table);
  *answer = privateSizeLine(structure->table);
  return true;
}

static bool privateStatus(ExploreStructureType* structure, const ExploreWordsType&,
                          std::string* answer) {
  showHashTableStatus(*structure->table);
  *answer = privateSizeLine(structure->table);
  return true;
}

static bool privateSize(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  *answer = privateSizeLine(structure->table);
  return true;
}

static bool privateBins(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  int binCount = 0;
  // Checked before the old table is released, so a bad N leaves the records as they were.
  if (!readExploreInteger(words[1], 1, MAX_EXPLORE_HASH_BINS, &binCount, answer)) {
    return false;
  }
  structure->table = clearHashTable(structure->table);
  structure->table = initializeHashTable(binCount, 0);
  *answer = formatExplore("New table of %d bins", binCount);
  return true;
}

static bool privateGenerate(ExploreStructureType* structure, const ExploreWordsType& words,
                            std::string* answer) {
  std::vector<ExploreTemperatureRecordType> records;
  if (!readExploreGeneratedRecords(words, EXPLORE_GENERATE_LIMIT, generatedExploreTemperature,
                                   &records, answer)) {
    return false;
  }
  // A refusal does not stop the loop, and a name already stored is replaced even in a full table.
  // For example, 100 different names added to 67 empty bins give 33 refused. The single answers in
  // line are overwritten and dropped.
  int refused = 0;
  std::string line;
  for (const ExploreTemperatureRecordType& record : records) {
    refused += privateAddRecord(structure->table, record, &line) == NO_BIN ? 1 : 0;
  }
  *answer = formatExplore("Generated %d records, %d refused\n", static_cast<int>(records.size()),
                          refused) +
            privateSizeLine(structure->table);
  return true;
}

const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"add", "NAME AVG LOW HIGH", 4, 4, privateAdd},
    {"find", "NAME", 1, 1, privateFind},
    {"remove", "NAME", 1, 1, privateRemove},
    {"dump", "", 0, 0, privateDump},
    {"status", "", 0, 0, privateStatus},
    {"size", "", 0, 0, privateSize},
    {"bins", "N", 1, 1, privateBins},
    {"generate", "COUNT KIND SEED", 3, 3, privateGenerate},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The number passed in is ignored: the table starts empty and its hash uses a fixed multiplier.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{initializeHashTable(EXPLORE_HASH_BINS, 0)};
}

// Releases the table first, while structure still holds the pointer to it, and returns nullptr for
// the caller to store.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearHashTable(structure->table);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("bins", structure->table);
}
