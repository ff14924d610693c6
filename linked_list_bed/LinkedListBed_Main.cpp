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

#include <cstdio>

#include "File_Input_Utility.h"
#include "LLDataEngine.h"
#include "Output_Status_Utility.h"
#include "QueueUtility.h"

// Size of a buffer that takes one text read from the data file.
constexpr int FILE_TEXT_SIZE = MAX_FILE_TEXT_LENGTH + 1;

// Copies source into the name field name, cut to 63 characters.
static void copyToNameField(char* name, const char* source) {
  int index = 0;
  while (index < STATE_NAME_SIZE - 1 && source[index] != '\0') {
    name[index] = source[index];
    index++;
  }
  name[index] = '\0';
}

static void showTitle() {
  std::printf("\nData Structure Test Program\n");
  std::printf("===========================\n");
}

// Appends the records of fileName to dataStructure in file order; false when the file cannot be
// opened.
static bool uploadStateData(DataStructureType* dataStructure, const char* fileName) {
  const bool verboseFlag = false;
  char text[FILE_TEXT_SIZE];
  StateDataType record;
  int count = 0;
  if (!openInputFile(fileName)) {
    return false;
  }
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  while (!checkForEndOfInputFile()) {
    copyToNameField(record.name, text);
    record.population = readIntegerFromFile();
    readCharacterFromFile();
    record.growth = readDoubleFromFile();
    readCharacterFromFile();
    record.majority = readCharacterFromFile();
    if (verboseFlag) {
      std::printf("[%3d] name: %s, pop: %d, grth: %7.6f, %c\n", count + 1, record.name,
                  record.population, record.growth, record.majority);
    }
    insertItemAtIndex(dataStructure, count, record);
    count++;
    readStringToDelimiterFromFile(',', text);
  }
  closeInputFile();
  return true;
}

// Prints "\nCurrent queue: Rear -> ", the names from the rear to the front, then " <- Front".
static void showQueue(DataStructureType queue) {
  StateDataType item;
  std::printf("\nCurrent queue: Rear -> ");
  for (int index = 0; index < getListSize(queue); index++) {
    getItemAtIndex(item, queue, index);
    std::printf("%s | ", item.name);
  }
  std::printf(" <- Front\n");
}

static void runQueueTestBed(DataStructureType stateList, DataStructureType* queue) {
  StateDataType item;
  std::printf("\nQueue Test Bed ------------------------------------\n\n");
  std::printf("Enqueue items:\n");
  for (int index = 0; index <= 9; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Enqueueing: %s\n", item.name);
    enqueue(queue, item);
  }
  showQueue(*queue);
  std::printf("\nDequeue items from queue:\n");
  for (int count = 0; count < 5; count++) {
    dequeue(item, queue);
    std::printf("Dequeueing: %s\n", item.name);
  }
  showQueue(*queue);
  std::printf("\nEnqueue more items:\n");
  for (int index = 10; index <= 14; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Enqueueing: %s\n", item.name);
    enqueue(queue, item);
  }
  showQueue(*queue);
  std::printf("\nDequeueing until empty:\n");
  while (dequeue(item, queue)) {
    std::printf("Dequeueing: %s\n", item.name);
  }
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
