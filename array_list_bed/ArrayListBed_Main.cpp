// ArrayListBed: runs an iterator, a stack and a queue over the array data engine and prints
// every step.
//
// Run it with no arguments in a folder that holds "StateData.csv"; it reads nothing from the
// keyboard. The file starts with a header line, then one state a line:
//
//   State,Population,Growth,Majority
//   Missouri,6154913,0.028,R
//
// (name, population, growth, majority code, separated by commas). Names may hold spaces; a name
// longer than 63 characters is cut to 63. The records are loaded in file order; the test beds
// take records 25 to 34 (iterator) and 0 to 14 (stack, queue), and a record the file does not
// have shows as an empty name. Without the file the program says so and ends.
//
// A run on data/StateData.csv; these lines stand in tests/golden/states_50/expected_stdout:
//
//   | Stack Test Bed ------------------------------------
//   |
//   | Push items on stack:
//   | Pushing: Missouri
//   | Pushing: Oklahoma
//   | Pushing: Iowa
//   | Pushing: New York

#include "ArrayListBed_Main.h"

#include <cstdio>

#include "ArrayDataEngine.h"
#include "IteratorUtility.h"
#include "ListTestBedUtility.h"
#include "Output_Status_Utility.h"
#include "QueueUtility.h"
#include "StackUtility.h"

void showTitle() { showListTestBedTitle(); }

bool uploadStateData(DataStructureType* dataStructure, const char* fileName) {
  const bool verboseFlag = false;
  return uploadStateRecords(dataStructure, fileName, verboseFlag);
}

// Capacity every list of the program starts with.
constexpr int INITIAL_NUM_STATES = 10;

int main() {
  showTitle();
  DataStructureType* stateList = createDataStructure(INITIAL_NUM_STATES);
  IteratorType* iterator = createIterator(INITIAL_NUM_STATES);
  DataStructureType* stack = createStack(INITIAL_NUM_STATES);
  DataStructureType* queue = createQueue(INITIAL_NUM_STATES);
  if (uploadStateData(stateList, "StateData.csv")) {
    runIteratorTestBed(*stateList, iterator);
    runStackTestBed(*stateList, stack);
    runQueueTestBed(*stateList, queue);
  } else {
    std::printf("\nFile not found - Program aborted\n");
  }
  std::printf("\nProgram End\n");
  stateList = clearDataStructure(stateList);
  iterator = clearIterator(iterator);
  stack = clearStack(stack);
  queue = clearQueue(queue);
  return finishStandardOutput("ArrayListBed", 0);
}
