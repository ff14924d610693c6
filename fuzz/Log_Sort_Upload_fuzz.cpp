// Fuzzes LogSortBed's upload: each run writes the input as the state file, loads it with
// uploadStateData into a table that starts with room for 10, and runs the driver's script over
// what was loaded (merge sort by name, quick sort by population, reversal, each shown). The upload
// must succeed, the table's size must stay within its capacity, every name must end within its
// field, each step must leave its key in order, and the file must be closed again.

#include <cstring>

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"
#include "StateUtilities_LogN.h"

namespace {

constexpr int INITIAL_CAPACITY = 10;  // the driver's starting capacity
constexpr char STATE_FILE[] = "states.csv";

void checkTable(const StateArrayType& table) {
  FUZZ_CHECK(table.size >= 0 && table.size <= table.capacity);
  for (int index = 0; index < table.size; ++index) {
    FUZZ_CHECK(fuzz_support::isTerminatedWithin(table.array[index].name, STATE_NAME_SIZE));
  }
}

void checkNameOrder(const StateArrayType& table) {
  for (int index = 1; index < table.size; ++index) {
    FUZZ_CHECK(std::strcmp(table.array[index - 1].name, table.array[index].name) <= 0);
  }
}

// Checks populations rising (direction 1) or falling (direction -1) along the table.
void checkPopulationOrder(const StateArrayType& table, int direction) {
  for (int index = 1; index < table.size; ++index) {
    const long long step =
        static_cast<long long>(table.array[index].population) - table.array[index - 1].population;
    FUZZ_CHECK(step * direction >= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile(STATE_FILE, data, size);
  StateArrayType* table = createStateArrayType(INITIAL_CAPACITY);
  FUZZ_CHECK(uploadStateData(table, STATE_FILE));
  FUZZ_CHECK(!checkForInputFileOpen());
  checkTable(*table);
  displayData(*table, "Original data after upload");
  runMergeSortByName(table);
  checkNameOrder(*table);
  displayData(*table, "Full list sorted by name using merge sort");
  runQuickSortByPopulation(table);
  checkPopulationOrder(*table, 1);
  displayData(*table, "Full list sorted by population using quick sort - lowest to highest");
  reverseArray(table);
  checkPopulationOrder(*table, -1);
  displayData(*table, "Full list reversed to show population sorted highest to lowest");
  checkTable(*table);
  table = clearStateArrayType(table);
  return 0;
}
