#include "ListTestBedUtility.h"

#include <cstdio>

#include "File_Input_Utility.h"
#include "Observe.h"
#include "QueueUtility.h"
#include "StackUtility.h"

// Size of a buffer that takes one text read from the data file.
constexpr int FILE_TEXT_SIZE = MAX_FILE_TEXT_LENGTH + 1;

// The records each test bed takes from the uploaded list, first and last index included, and
// how many it takes out before refilling.
constexpr int ITERATOR_FIRST_INDEX = 25;
constexpr int ITERATOR_LAST_INDEX = 34;
constexpr int FIRST_FILL_LAST_INDEX = 9;
constexpr int REFILL_FIRST_INDEX = 10;
constexpr int REFILL_LAST_INDEX = 14;
constexpr int NUM_EARLY_REMOVALS = 5;

// Copies source into destination, a field of capacity characters, cut to capacity - 1 characters
// and always terminated. Does nothing when capacity is below 1.
static void privateCopyString(char* destination, const char* source, int capacity) {
  if (capacity < 1) {
    return;
  }
  int index = 0;
  while (index < capacity - 1 && source[index] != '\0') {
    destination[index] = source[index];
    index++;
  }
  destination[index] = '\0';
}

void showListTestBedTitle() {
  std::printf("\nData Structure Test Program\n");
  std::printf("===========================\n");
}

bool uploadStateRecords(DataStructureType* list, const char* fileName, bool verboseFlag) {
  char text[FILE_TEXT_SIZE];
  StateDataType record;
  int count = 0;
  if (!openInputFile(fileName)) {
    return false;
  }
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  while (!checkForEndOfInputFile()) {
    privateCopyString(record.name, text, STATE_NAME_SIZE);
    record.population = readIntegerFromFile();
    readCharacterFromFile();
    record.growth = readDoubleFromFile();
    readCharacterFromFile();
    record.majority = readCharacterFromFile();
    if (verboseFlag) {
      std::printf("[%3d] name: %s, pop: %d, grth: %7.6f, %c\n", count + 1, record.name,
                  record.population, record.growth, record.majority);
    }
    insertItemAtIndex(list, count, record);
    count++;
    readStringToDelimiterFromFile(',', text);
  }
  closeInputFile();
  return true;
}

// Walks the iterator from its first record to its last, printing each name.
static void privateIterateFirstToLast(IteratorType* iterator) {
  StateDataType item;
  std::printf("\nIterate across list, first to last\n");
  getFirst(iterator, item);
  std::printf("First name: %s\n", item.name);
  while (getNext(iterator, item)) {
    std::printf("Next name: %s\n", item.name);
  }
}

void runIteratorTestBed(DataStructureType stateList, IteratorType* iterator) {
  StateDataType item;
  std::printf("\nIterator Test Bed ---------------------------------\n\n");
  OBSERVE_STATE("iterator", iterator);
  std::printf("Inserting at index zero\n");
  for (int index = ITERATOR_FIRST_INDEX; index <= ITERATOR_LAST_INDEX; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("Inserting: %s\n", item.name);
    insertAtCurrentIndex(iterator, item);
  }
  OBSERVE_STATE("iterator", iterator);
  privateIterateFirstToLast(iterator);
  std::printf("\nRemoving from end\n");
  getLast(iterator, item);
  for (int count = 0; count < NUM_EARLY_REMOVALS; count++) {
    removeAtCurrentIndex(iterator, item);
    std::printf("Removing: %s\n", item.name);
  }
  OBSERVE_STATE("iterator", iterator);
  std::printf("\nIterate across list, last to first\n");
  getLast(iterator, item);
  std::printf("Last name: %s\n", item.name);
  while (getPrevious(iterator, item)) {
    std::printf("Prior name: %s\n", item.name);
  }
  privateIterateFirstToLast(iterator);
}

// Prints heading, the names of list from index 0 up, then the line " <- <end>".
static void privateShowList(DataStructureType list, const char* heading, const char* end) {
  OBSERVE_STATE("list", list);
  StateDataType item;
  std::printf("%s", heading);
  for (int index = 0; index < getListSize(list); index++) {
    getItemAtIndex(item, list, index);
    std::printf("%s | ", item.name);
  }
  std::printf(" <- %s\n", end);
}

// The words of one test bed's script; the stack and the queue differ only in these.
struct ListScriptType {
  const char* heading;       // the test bed's heading line and the blank line after it
  const char* fillLine;      // the line before the first additions
  const char* addWord;       // "Pushing" or "Enqueueing"
  const char* showHeading;   // what the structure's display starts with
  const char* showEnd;       // the end the display's arrow points to
  const char* takeLine;      // the line before the first removals
  const char* takeWord;      // "Popping" or "Dequeueing"
  const char* refillLine;    // the line before the second additions
  const char* emptyingLine;  // the line before the removals that empty the structure
  bool (*add)(DataStructureType* list, StateDataType item);
  bool (*take)(StateDataType& item, DataStructureType* list);
};

// Adds the records first to last of stateList, printing each name.
static void privateAddRecords(const ListScriptType& script, DataStructureType stateList,
                              DataStructureType* list, int first, int last) {
  StateDataType item;
  for (int index = first; index <= last; index++) {
    getItemAtIndex(item, stateList, index);
    std::printf("%s: %s\n", script.addWord, item.name);
    script.add(list, item);
  }
}

// Runs the stack's or the queue's test bed, as script words it.
static void privateRunListScript(const ListScriptType& script, DataStructureType stateList,
                                 DataStructureType* list) {
  StateDataType item;
  std::printf("%s", script.heading);
  OBSERVE_STATE("list", *list);
  std::printf("%s", script.fillLine);
  privateAddRecords(script, stateList, list, 0, FIRST_FILL_LAST_INDEX);
  privateShowList(*list, script.showHeading, script.showEnd);
  std::printf("%s", script.takeLine);
  for (int count = 0; count < NUM_EARLY_REMOVALS; count++) {
    script.take(item, list);
    std::printf("%s: %s\n", script.takeWord, item.name);
  }
  privateShowList(*list, script.showHeading, script.showEnd);
  std::printf("%s", script.refillLine);
  privateAddRecords(script, stateList, list, REFILL_FIRST_INDEX, REFILL_LAST_INDEX);
  privateShowList(*list, script.showHeading, script.showEnd);
  std::printf("%s", script.emptyingLine);
  while (script.take(item, list)) {
    std::printf("%s: %s\n", script.takeWord, item.name);
  }
  OBSERVE_STATE("list", *list);
}

void runStackTestBed(DataStructureType stateList, DataStructureType* stack) {
  const ListScriptType script = {"\nStack Test Bed ------------------------------------\n\n",
                                 "Push items on stack:\n",
                                 "Pushing",
                                 "\nCurrent stack: ",
                                 "Top",
                                 "\nPop items from stack:\n",
                                 "Popping",
                                 "\nPush more items on stack:\n",
                                 "\nPopping until empty:\n",
                                 pushStack,
                                 popStack};
  privateRunListScript(script, stateList, stack);
}

void runQueueTestBed(DataStructureType stateList, DataStructureType* queue) {
  const ListScriptType script = {"\nQueue Test Bed ------------------------------------\n\n",
                                 "Enqueue items:\n",
                                 "Enqueueing",
                                 "\nCurrent queue: Rear -> ",
                                 "Front",
                                 "\nDequeue items from queue:\n",
                                 "Dequeueing",
                                 "\nEnqueue more items:\n",
                                 "\nDequeueing until empty:\n",
                                 enqueue,
                                 dequeue};
  privateRunListScript(script, stateList, queue);
}
