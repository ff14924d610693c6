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

#include <cstdio>

#include "ArrayDataEngine.h"
#include "File_Input_Utility.h"
#include "IteratorUtility.h"
#include "Output_Status_Utility.h"
#include "QueueUtility.h"
#include "StackUtility.h"

// Capacity every list of the program starts with.
constexpr int INITIAL_NUM_STATES = 10;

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

static void runIteratorTestBed(DataStructureType stateList, IteratorType* iterator) {
  StateDataType item;
  std::printf("\nIterator Test Bed ---------------------------------\n\n");
  std::printf("Inserting at index zero\n");
  for (int index = 25; index <= 34; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Inserting: %s\n", item.name);
    insertAtCurrentIndex(iterator, item);
  }
  std::printf("\nIterate across list, first to last\n");
  getFirst(iterator, item);
  std::printf("First name: %s\n", item.name);
  while (getNext(iterator, item)) {
    std::printf("Next name: %s\n", item.name);
  }
  std::printf("\nRemoving from end\n");
  getLast(iterator, item);
  for (int count = 0; count < 5; count++) {
    removeAtCurrentIndex(iterator, item);
    std::printf("Removing: %s\n", item.name);
  }
  std::printf("\nIterate across list, last to first\n");
  getLast(iterator, item);
  std::printf("Last name: %s\n", item.name);
  while (getPrevious(iterator, item)) {
    std::printf("Prior name: %s\n", item.name);
  }
  std::printf("\nIterate across list, first to last\n");
  getFirst(iterator, item);
  std::printf("First name: %s\n", item.name);
  while (getNext(iterator, item)) {
    std::printf("Next name: %s\n", item.name);
  }
}

// Prints heading, the names of list from index 0 up, then the line " <- <end>".
static void showList(DataStructureType list, const char* heading, const char* end) {
  StateDataType item;
  std::printf("%s", heading);
  for (int index = 0; index < getListSize(list); index++) {
    getItemAtIndex(item, list, index);
    std::printf("%s | ", item.name);
  }
  std::printf(" <- %s\n", end);
}

static void runStackTestBed(DataStructureType stateList, DataStructureType* stack) {
  StateDataType item;
  std::printf("\nStack Test Bed ------------------------------------\n\n");
  std::printf("Push items on stack:\n");
  for (int index = 0; index <= 9; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Pushing: %s\n", item.name);
    pushStack(stack, item);
  }
  showList(*stack, "\nCurrent stack: ", "Top");
  std::printf("\nPop items from stack:\n");
  for (int count = 0; count < 5; count++) {
    popStack(item, stack);
    std::printf("Popping: %s\n", item.name);
  }
  showList(*stack, "\nCurrent stack: ", "Top");
  std::printf("\nPush more items on stack:\n");
  for (int index = 10; index <= 14; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Pushing: %s\n", item.name);
    pushStack(stack, item);
  }
  showList(*stack, "\nCurrent stack: ", "Top");
  std::printf("\nPopping until empty:\n");
  while (popStack(item, stack)) {
    std::printf("Popping: %s\n", item.name);
  }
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
  showList(*queue, "\nCurrent queue: Rear -> ", "Front");
  std::printf("\nDequeue items from queue:\n");
  for (int count = 0; count < 5; count++) {
    dequeue(item, queue);
    std::printf("Dequeueing: %s\n", item.name);
  }
  showList(*queue, "\nCurrent queue: Rear -> ", "Front");
  std::printf("\nEnqueue more items:\n");
  for (int index = 10; index <= 14; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Enqueueing: %s\n", item.name);
    enqueue(queue, item);
  }
  showList(*queue, "\nCurrent queue: Rear -> ", "Front");
  std::printf("\nDequeueing until empty:\n");
  while (dequeue(item, queue)) {
    std::printf("Dequeueing: %s\n", item.name);
  }
}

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
