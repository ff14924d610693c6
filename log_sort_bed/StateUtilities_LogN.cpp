#include "StateUtilities_LogN.h"

#include <cstring>

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"

// Copies at most STATE_NAME_SIZE - 1 characters of source into a name field and terminates it.
static void privateCopyName(char* dest, const char* source) {
  std::size_t length = strnlen(source, STATE_NAME_SIZE - 1);
  std::memcpy(dest, source, length);
  dest[length] = '\0';
}

// Reads the fields that follow a record's name: population, separator, growth, separator and
// majority letter; the separators are dropped.
static void privateReadRecordFields(StateDataType& record) {
  record.population = readIntegerFromFile();
  readCharacterFromFile();
  record.growth = readDoubleFromFile();
  readCharacterFromFile();
  record.majority = readCharacterFromFile();
}

// Prints one rule line of the table, with fill under every column and PLUS at the joints.
static void privatePrintRule(char fill) {
  constexpr int NUM_COLUMNS = 5;
  const int widths[NUM_COLUMNS] = {ITEM_BLOCK_SIZE, NAME_BLOCK_SIZE, POPULATION_BLOCK_SIZE,
                                   GROWTH_BLOCK_SIZE, MAJORITY_BLOCK_SIZE};
  printCharacter('|');
  for (int column = 0; column < NUM_COLUMNS; column++) {
    if (column > 0) {
      printCharacter(PLUS);
    }
    printCharacters(widths[column], fill);
  }
  printCharacter('|');
  printEndline();
}

// Prints the row of column headings.
static void privatePrintHeader() {
  printCharacter('|');
  printStringJustified("Item", ITEM_BLOCK_SIZE, "CENTER");
  printCharacter('|');
  printStringJustified("State Name", NAME_BLOCK_SIZE, "CENTER");
  printCharacter('|');
  printStringJustified("Population", POPULATION_BLOCK_SIZE, "CENTER");
  printCharacter('|');
  printStringJustified("Growth", GROWTH_BLOCK_SIZE, "CENTER");
  printCharacter('|');
  printStringJustified("Majority", MAJORITY_BLOCK_SIZE, "CENTER");
  printCharacter('|');
  printEndline();
}

// Prints the data row of one record, numbered itemNumber.
static void privatePrintRow(int itemNumber, const StateDataType& record) {
  printCharacter('|');
  printIntegerJustified(itemNumber, ITEM_BLOCK_SIZE, "RIGHT");
  printCharacter('|');
  printStringJustified(record.name, NAME_BLOCK_SIZE, "LEFT");
  printCharacter('|');
  printIntegerJustified(record.population, POPULATION_BLOCK_SIZE, "RIGHT");
  printCharacter('|');
  printDoubleJustified(record.growth * 100.0, 2, GROWTH_BLOCK_SIZE - 2, "RIGHT");
  printCharacter('%');
  printCharacter(' ');
  printCharacter('|');
  printCharacters((MAJORITY_BLOCK_SIZE - 1) / 2, ' ');
  printCharacter(' ');
  printCharacter(record.majority);
  printCharacters((MAJORITY_BLOCK_SIZE - 1) / 2, ' ');
  printCharacter('|');
  printEndline();
}

// Replaces the table's record array by one with room for newCapacity records, keeping the
// records in use.
static void privateReplaceArray(StateArrayType* table, int newCapacity) {
  StateDataType* larger = new StateDataType[newCapacity];
  for (int index = 0; index < table->size; index++) {
    deepCopy(larger[index], table->array[index]);
  }
  delete[] table->array;
  table->array = larger;
  table->capacity = newCapacity;
}

// Returns the last position, up to highIndex, of the run of records right after pivotIndex whose
// population equals the pivot's (pivotIndex itself when there is none).
static int privateLastOfEqualRun(const StateArrayType* table, int pivotIndex, int highIndex) {
  const int pivotPopulation = table->array[pivotIndex].population;
  int last = pivotIndex;
  while (last < highIndex && table->array[last + 1].population == pivotPopulation) {
    last++;
  }
  return last;
}

StateArrayType* createStateArrayType(int capacity) {
  StateArrayType* table = new StateArrayType;
  table->array = new StateDataType[capacity];
  table->size = 0;
  table->capacity = capacity;
  return table;
}

StateArrayType* clearStateArrayType(StateArrayType* table) {
  if (table != nullptr) {
    delete[] table->array;
    delete table;
  }
  return nullptr;
}

void checkForResize(StateArrayType* table) {
  if (table->size == table->capacity) {
    privateReplaceArray(table, table->capacity > 0 ? table->capacity * 2 : 1);
  }
}

void addElementFromData(StateArrayType* table, const char* name, int population, double growth,
                        char majority) {
  checkForResize(table);
  StateDataType& slot = table->array[table->size];
  privateCopyName(slot.name, name);
  slot.population = population;
  slot.growth = growth;
  slot.majority = majority;
  table->size++;
}

void addElementFromElement(StateArrayType* table, StateDataType element) {
  addElementFromData(table, element.name, element.population, element.growth, element.majority);
}

void copyArrayType(StateArrayType* dest, StateArrayType source) {
  if (dest->capacity < source.capacity) {
    dest->size = 0;  // nothing of dest's old records needs keeping
    privateReplaceArray(dest, source.capacity);
  }
  dest->size = source.size;
  dest->capacity = source.capacity;
  for (int index = 0; index < source.size; index++) {
    deepCopy(dest->array[index], source.array[index]);
  }
}

void deepCopy(StateDataType& dest, StateDataType source) {
  dest.population = source.population;
  dest.growth = source.growth;
  dest.majority = source.majority;
  privateCopyName(dest.name, source.name);
}

void setEmptyElementData(StateDataType& element) {
  element.name[0] = '\0';
  element.population = 0;
  element.growth = 0.0;
  element.majority = 'x';
}

void swapElements(StateDataType* array, int indexOne, int indexTwo) {
  StateDataType temporary;
  deepCopy(temporary, array[indexOne]);
  deepCopy(array[indexOne], array[indexTwo]);
  deepCopy(array[indexTwo], temporary);
}

void displayData(StateArrayType table, const char* title) {
  if (table.size == 0) {
    printString("Data not found - Display aborted");
    printEndline();
    return;
  }
  printEndline();
  printString("Display Data - ");
  printString(title);
  printEndline();
  printEndline();
  privatePrintHeader();
  privatePrintRule(EQUALS);
  for (int index = 0; index < table.size; index++) {
    privatePrintRow(index + 1, table.array[index]);
    privatePrintRule('-');
  }
}

bool uploadStateData(StateArrayType* table, const char* fileName) {
  StateDataType record;
  setEmptyElementData(record);
  char line[MAX_FILE_TEXT_LENGTH + 1];  // a name can arrive longer than the name field

  if (!openInputFile(fileName)) {
    return false;
  }
  readStringToLineEndFromFile(line);  // the header line, dropped
  readStringToDelimiterFromFile(',', line);
  while (!checkForEndOfInputFile()) {
    privateCopyName(record.name, line);
    privateReadRecordFields(record);
    addElementFromElement(table, record);
    readStringToDelimiterFromFile(',', line);
  }
  closeInputFile();
  return true;
}

void runMergeSortByName(StateArrayType* table) { runMergeSortHelper(table, 0, table->size - 1); }

void runMergeSortHelper(StateArrayType* table, int lowIndex, int highIndex) {
  if (lowIndex >= highIndex) {
    return;
  }
  int middleIndex = lowIndex + (highIndex - lowIndex) / 2;
  runMergeSortHelper(table, lowIndex, middleIndex);
  runMergeSortHelper(table, middleIndex + 1, highIndex);
  runMerge(table, lowIndex, middleIndex, highIndex);
}

// Merges of up to this many records go through an array on the stack (2.5 KB), longer ones
// through one allocated for the merge: most merges of a sort are short.
constexpr int LOCAL_MERGE_RECORDS = 32;

void runMerge(StateArrayType* table, int lowIndex, int middleIndex, int highIndex) {
  StateDataType* records = table->array;
  const int rangeSize = highIndex - lowIndex + 1;
  StateDataType localMerged[LOCAL_MERGE_RECORDS];
  StateDataType* merged =
      rangeSize <= LOCAL_MERGE_RECORDS ? localMerged : new StateDataType[rangeSize];
  int left = lowIndex;
  int right = middleIndex + 1;
  int count = 0;
  while (left <= middleIndex && right <= highIndex) {
    // strcmp compares the bytes as unsigned codes; on a tie the first run wins, keeping order
    if (std::strcmp(records[right].name, records[left].name) < 0) {
      deepCopy(merged[count++], records[right++]);
    } else {
      deepCopy(merged[count++], records[left++]);
    }
  }
  while (left <= middleIndex) {
    deepCopy(merged[count++], records[left++]);
  }
  while (right <= highIndex) {
    deepCopy(merged[count++], records[right++]);
  }
  for (int index = 0; index < count; index++) {
    deepCopy(records[lowIndex + index], merged[index]);
  }
  if (merged != localMerged) {
    delete[] merged;
  }
}

void runQuickSortByPopulation(StateArrayType* table) {
  runQuickSortHelper(table, 0, table->size - 1);
}

void runQuickSortHelper(StateArrayType* table, int lowIndex, int highIndex) {
  while (lowIndex < highIndex) {
    int pivotIndex = runPartition(table, lowIndex, highIndex);
    // the records equal to the pivot stand right after it, already in place
    int equalEnd = privateLastOfEqualRun(table, pivotIndex, highIndex);
    // recurse into the smaller side, go on with the larger one here
    if (pivotIndex - lowIndex < highIndex - equalEnd) {
      runQuickSortHelper(table, lowIndex, pivotIndex - 1);
      lowIndex = equalEnd + 1;
    } else {
      runQuickSortHelper(table, equalEnd + 1, highIndex);
      highIndex = pivotIndex - 1;
    }
  }
}

int runPartition(StateArrayType* table, int lowIndex, int highIndex) {
  const int pivotPopulation = table->array[lowIndex].population;
  int lastSmaller = lowIndex;  // records lowIndex + 1..lastSmaller are below the pivot
  for (int index = lowIndex + 1; index <= highIndex; index++) {
    if (table->array[index].population < pivotPopulation) {
      lastSmaller++;
      swapElements(table->array, lastSmaller, index);
    }
  }
  swapElements(table->array, lowIndex, lastSmaller);
  // gather the records equal to the pivot right after it, so that the sort passes over them
  int lastEqual = lastSmaller;
  for (int index = lastSmaller + 1; index <= highIndex; index++) {
    if (table->array[index].population == pivotPopulation) {
      lastEqual++;
      swapElements(table->array, lastEqual, index);
    }
  }
  return lastSmaller;
}

void reverseArray(StateArrayType* table) {
  for (int index = 0; index < table->size / 2; index++) {
    swapElements(table->array, index, table->size - 1 - index);
  }
}

void showTitle() {
  printString("Data Management with Log N Sorting");
  printEndline();
  printCharacters(TITLE_LENGTH, EQUALS);
  printEndline();
}
