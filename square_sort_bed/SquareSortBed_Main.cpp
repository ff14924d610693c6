// SquareSortBed: loads a file of state records into a table of 50, shows it, finds
// "North Dakota", removes "Wyoming", and shows a copy of the whole table sorted by name (bubble
// sort), by population (insertion sort) and by growth (selection sort).
//
// Run it with no arguments and type the data file's name at the prompt:
//
//   $ SquareSortBed
//   Enter file name: StateData.csv
//
// The file starts with one header line, which is skipped; then one state a line, four fields
// separated by commas: name, population, growth as a fraction, majority letter.
//
//   State,Population,Growth,Majority
//   Missouri,6154913,0.028,R
//
// Only the first 50 records are kept. The exit status is always 0.
//
// A run on data/StateData.csv; these lines stand in tests/golden/sample_50_states/expected_stdout:
//
//   | |    50|Massachusetts   |     7029917|    7.40% |     D    |
//   | |------+----------------+------------+----------+----------|
//   |
//   | Finding state: North Dakota
//   | State found: North Dakota, 779094, 15.80%, R
//   |
//   | Removing state: Wyoming
//   | State removed: Wyoming, 576851,  2.30%, R

#include <cstdio>
#include <cstring>

#include "Console_IO_Utility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"
#include "StateUtilities.h"

// Capacity of the working table and of the sort table.
constexpr int MAX_NUM_STATES = 50;

// Makes record the empty record carrying name.
static void privatePrepareSearchRecord(StateDataType& record, const char* name) {
  setEmptyElementData(record);
  std::snprintf(record.name, sizeof record.name, "%s", name);
}

// Prints label and the four fields of record on one line.
static void privatePrintRecordLine(const char* label, const StateDataType& record) {
  std::printf("%s: %s, %d, %5.2f%%, %c\n", label, record.name, record.population,
              record.growth * 100.0, record.majority);
}

// Sorts the table three times, showing it after each sort.
static void privateShowSortedTables(StateDataType* sortTable, int count) {
  OBSERVE_STATE("sort-table", sortTable, count);
  runBubbleSortByName(sortTable, count);
  displayData(sortTable, count, "Full list sorted by name using bubble sort");
  OBSERVE_STATE("sort-table", sortTable, count);
  runInsertionSortByPopulation(sortTable, count);
  displayData(sortTable, count, "Full list sorted by population using insertion sort");
  OBSERVE_STATE("sort-table", sortTable, count);
  runSelectionSortByGrowth(sortTable, count);
  OBSERVE_STATE("sort-table", sortTable, count);
  displayData(sortTable, count, "Full list sorted by growth using selection sort");
}

int main() {
  showTitle();
  StateDataType* workingTable = createStateArray(MAX_NUM_STATES);
  StateDataType* sortTable = createStateArray(MAX_NUM_STATES);
  StateDataType result;
  StateDataType findRecord;
  StateDataType removeRecord;
  setEmptyElementData(result);
  privatePrepareSearchRecord(findRecord, "North Dakota");
  privatePrepareSearchRecord(removeRecord, "Wyoming");
  char fileName[MAX_INPUT_LINE_LENGTH + 1];

  promptForString("Enter file name: ", fileName);
  // A name as long as the typed line can be may be the start of a longer one: it is refused.
  const bool nameWhole = std::strlen(fileName) < MAX_INPUT_LINE_LENGTH;
  int count = nameWhole ? uploadStateData(workingTable, MAX_NUM_STATES, fileName) : 0;
  if (count <= 0) {
    std::printf("\nData upload failed - program aborted\n");
  } else {
    const int sortCount = count;
    copyArray(sortTable, workingTable, sortCount);
    displayData(workingTable, count, "Original data after upload");
    OBSERVE_STATE("table", workingTable, count);
    std::printf("\nFinding state: %s\n", findRecord.name);
    findStateByName(result, workingTable, count, findRecord);
    privatePrintRecordLine("State found", result);
    std::printf("\nRemoving state: %s\n", removeRecord.name);
    removeStateByName(result, workingTable, count, removeRecord);
    OBSERVE_STATE("table", workingTable, count);
    privatePrintRecordLine("State removed", result);
    displayData(workingTable, count, "Original data after state removal");
    privateShowSortedTables(sortTable, sortCount);
  }
  std::printf("\nProgram End\n");
  workingTable = clearStateArray(workingTable);
  sortTable = clearStateArray(sortTable);
  return finishStandardOutput("SquareSortBed", 0);
}
