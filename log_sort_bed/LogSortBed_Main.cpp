// LogSortBed: loads a file of state records of any length into a table that grows as needed,
// shows it, sorts it by name with a merge sort, by population with a quick sort, reverses it, and
// shows the table after each step.
//
// Run it with no arguments and type the data file's name at the prompt:
//
//   $ LogSortBed
//   Enter file name: StateData.csv
//
// The file starts with one header line, which is skipped; then one state a line, four fields
// separated by commas: name, population, growth as a fraction, majority letter.
//
//   State,Population,Growth,Majority
//   Missouri,6154913,0.028,R
//
// The exit status is always 0.
//
// A run on data/StateData.csv; these lines stand in tests/golden/sample_50_states/expected_stdout:
//
//   | Data Management with Log N Sorting
//   | ==================================
//   | Enter file name:
//   | Display Data - Original data after upload
//   |
//   | | Item |   State Name   | Population |  Growth  | Majority |
//   | |======+================+============+==========+==========|
//   | |     1|Missouri        |     6154913|    2.80% |     R    |

#include <cstdio>
#include <cstring>

#include "Console_IO_Utility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"
#include "StateUtilities_LogN.h"

// Capacity of the table when it is created; it doubles whenever it fills up.
constexpr int INITIAL_NUM_STATES = 10;

// Sorts and reverses the table, showing it after each step.
static void privateShowSortedTables(StateArrayType* table) {
  displayData(*table, "Original data after upload");
  OBSERVE_STATE("table", table);
  runMergeSortByName(table);
  OBSERVE_STATE("table", table);
  displayData(*table, "Full list sorted by name using merge sort");
  runQuickSortByPopulation(table);
  OBSERVE_STATE("table", table);
  displayData(*table, "Full list sorted by population using quick sort - lowest to highest");
  reverseArray(table);
  OBSERVE_STATE("table", table);
  displayData(*table, "Full list reversed to show population sorted highest to lowest");
}

int main() {
  showTitle();
  StateArrayType* table = createStateArrayType(INITIAL_NUM_STATES);
  char fileName[MAX_INPUT_LINE_LENGTH + 1];
  OBSERVE_STATE("table", table);

  promptForString("Enter file name: ", fileName);
  // A name as long as the typed line can be may be the start of a longer one: it is refused.
  const bool nameWhole = std::strlen(fileName) < MAX_INPUT_LINE_LENGTH;
  if (!nameWhole || !uploadStateData(table, fileName)) {
    std::printf("\nData upload failed - program aborted\n");
  } else {
    privateShowSortedTables(table);
  }
  std::printf("\nProgram End\n");
  table = clearStateArrayType(table);
  return finishStandardOutput("LogSortBed", 0);
}
