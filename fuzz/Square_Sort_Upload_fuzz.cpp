// Fuzzes SquareSortBed's upload: each run writes the input as the state file, loads it into a
// table of 50 with uploadStateData and runs the driver's script over what was loaded (display,
// find, remove, then a copy sorted three times and shown after each sort). The count must stay
// within the table, every name must end within its field, each sort must leave its key in order,
// and the file must be closed again.

#include <cmath>
#include <cstring>

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"
#include "StateUtilities.h"

namespace {

constexpr int TABLE_CAPACITY = 50;  // the driver's table
constexpr char STATE_FILE[] = "states.csv";

void checkNames(const StateDataType* table, int count) {
  for (int index = 0; index < count; ++index) {
    FUZZ_CHECK(fuzz_support::isTerminatedWithin(table[index].name, STATE_NAME_SIZE));
  }
}

void checkNameOrder(const StateDataType* table, int count) {
  for (int index = 1; index < count; ++index) {
    FUZZ_CHECK(std::strcmp(table[index - 1].name, table[index].name) <= 0);
  }
}

void checkPopulationOrder(const StateDataType* table, int count) {
  for (int index = 1; index < count; ++index) {
    FUZZ_CHECK(table[index - 1].population <= table[index].population);
  }
}

// Growths that are not numbers have no order, so a table holding one is not checked.
void checkGrowthOrder(const StateDataType* table, int count) {
  for (int index = 0; index < count; ++index) {
    if (std::isnan(table[index].growth)) {
      return;
    }
  }
  for (int index = 1; index < count; ++index) {
    FUZZ_CHECK(table[index - 1].growth <= table[index].growth);
  }
}

void findAndRemove(StateDataType* table, int& count) {
  StateDataType key;
  StateDataType result;
  setEmptyElementData(key);
  setEmptyElementData(result);
  std::snprintf(key.name, sizeof key.name, "%s", "North Dakota");
  findStateByName(result, table, count, key);
  std::snprintf(key.name, sizeof key.name, "%s", "Wyoming");
  const int before = count;
  const bool removed = removeStateByName(result, table, count, key);
  FUZZ_CHECK(count == (removed ? before - 1 : before));
  displayData(table, count, "Original data after state removal");
}

void sortAndShow(StateDataType* table, int count) {
  runBubbleSortByName(table, count);
  checkNameOrder(table, count);
  displayData(table, count, "Full list sorted by name using bubble sort");
  runInsertionSortByPopulation(table, count);
  checkPopulationOrder(table, count);
  displayData(table, count, "Full list sorted by population using insertion sort");
  runSelectionSortByGrowth(table, count);
  checkGrowthOrder(table, count);
  displayData(table, count, "Full list sorted by growth using selection sort");
  checkNames(table, count);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile(STATE_FILE, data, size);
  StateDataType* workingTable = createStateArray(TABLE_CAPACITY);
  StateDataType* sortTable = createStateArray(TABLE_CAPACITY);
  int count = uploadStateData(workingTable, TABLE_CAPACITY, STATE_FILE);
  FUZZ_CHECK(!checkForInputFileOpen());
  FUZZ_CHECK(count >= 0 && count <= TABLE_CAPACITY);
  checkNames(workingTable, count);
  copyArray(sortTable, workingTable, count);
  displayData(workingTable, count, "Original data after upload");
  findAndRemove(workingTable, count);
  sortAndShow(sortTable, count);
  workingTable = clearStateArray(workingTable);
  sortTable = clearStateArray(sortTable);
  return 0;
}
