// LinkedListBed: runs the queue test bed of ArrayListBed over the linked-list data engine and
// prints every step.
//
// Run it with no arguments in a folder that holds "StateData.csv"; it reads nothing from the
// keyboard. The file starts with a header line, then one state a line:
//
//   State,Population,Growth,Majority
//   Missouri,6154913,0.028,R
//
// (name, population, growth, majority code, separated by commas). Names may hold spaces; a name
// longer than 63 characters is cut to 63. The records are loaded in file order; the queue test
// bed takes records 0 to 14, and a record the file does not have shows as an empty name. Without
// the file the program says so and ends.
//
// A run on data/StateData.csv; these lines stand in tests/golden/states_50/expected_stdout:
//
//   |
//   | Data Structure Test Program
//   | ===========================
//   |
//   | Queue Test Bed ------------------------------------
//   |
//   | Enqueue items:
//   | Enqueueing: Missouri
//   | Enqueueing: Oklahoma
//   | Enqueueing: Iowa

#include "LinkedListBed_Main.h"

#include <cstdio>

#include "LLDataEngine.h"
#include "ListTestBedUtility.h"
#include "Output_Status_Utility.h"
#include "QueueUtility.h"

void showTitle() { showListTestBedTitle(); }

bool uploadStateData(DataStructureType* dataStructure, const char* fileName) {
  const bool verboseFlag = false;
  return uploadStateRecords(dataStructure, fileName, verboseFlag);
}

int main() {
  showTitle();
  DataStructureType* stateList = createDataStructure();
  DataStructureType* queue = createQueue();
  if (uploadStateData(stateList, "StateData.csv")) {
    runQueueTestBed(*stateList, queue);
  } else {
    std::printf("\nFile not found - Program aborted\n");
  }
  std::printf("\nProgram End\n");
  stateList = clearDataStructure(stateList);
  queue = clearQueue(queue);
  return finishStandardOutput("LinkedListBed", 0);
}
