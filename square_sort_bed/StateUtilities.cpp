/*
 * Loads state records from a comma-separated file into an array the caller owns, prints them as a
 * bordered table, and finds, removes and sorts them in place. An upload builds one record at a
 * time and hands it through addElementFromElement to addElementFromData, which appends and counts
 * it. Find and remove share one linear name search, and the sorts reorder records through
 * swapElements, which rests on deepCopy. The file reads take no handle, so they depend on
 * openInputFile having succeeded first.
 */
#include "StateUtilities.h"

#include <cstring>

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"
#include "Observe.h"

// Copies source into destination, a field of capacity characters, cut to capacity - 1 characters
// and always terminated. Does nothing when capacity is below 1.
static void privateCopyString(char* destination, const char* source, int capacity) {
  // Below 1 there is no byte for the terminator, and capacity - 1 would turn negative and convert
  // to a huge unsigned length.
  if (capacity < 1) {
    return;
  }
  // With a capacity of 64, a name of 127 characters gives length 63: bytes 0 to 62 are copied and
  // index 63 takes the terminator.
  const std::size_t length = strnlen(source, static_cast<std::size_t>(capacity - 1));
  std::memcpy(destination, source, length);
  destination[length] = '\0';
}

// Returns the index of the first record named name, or -1 when there is none.
static int privateFindIndexByName(const StateDataType* array, int size, const char* name) {
  for (int index = 0; index < size; index++) {
    OBSERVE_COMPARISON(index, name);
    if (std::strcmp(array[index].name, name) == 0) {
      return index;
    }
  }
  return -1;
}

// Reads the fields that follow a record's name: population, separator, growth, separator and
// majority letter; the separators are dropped.
static void privateReadRecordFields(StateDataType& record) {
  // The reads must follow the order of the fields in the file, since each one starts where the one
  // before it stopped.
  record.population = readIntegerFromFile();
  readCharacterFromFile();
  record.growth = readDoubleFromFile();
  readCharacterFromFile();
  record.majority = readCharacterFromFile();
}

// Prints one rule line of the table, with fill under every column and PLUS at the joints.
static void privatePrintRule(char fill) {
  constexpr int NUM_COLUMNS = 5;
  // The widths must match those used by privatePrintHeader and privatePrintRow, or the joints miss
  // the column bars. They add up to 54; with 4 joints and 2 outer bars a line has 60 characters.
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
  // The number gets 8 of the column's 10 places because the percent sign and a space fill the
  // other two. A growth of 0.074 is shown as 7.40%.
  printDoubleJustified(record.growth * 100.0, 2, GROWTH_BLOCK_SIZE - 2, "RIGHT");
  printCharacter('%');
  printCharacter(' ');
  printCharacter('|');
  // For a width of 10 this gives 4 spaces, one more space, the letter and 4 spaces, 10 in all. The
  // sum works out only for an even width: 9 would also print 10 characters.
  printCharacters((MAJORITY_BLOCK_SIZE - 1) / 2, ' ');
  printCharacter(' ');
  printCharacter(record.majority);
  printCharacters((MAJORITY_BLOCK_SIZE - 1) / 2, ' ');
  printCharacter('|');
  printEndline();
}

StateDataType* createStateArray(int capacity) { return new StateDataType[capacity]; }

StateDataType* clearStateArray(StateDataType* array) {
  // The array comes from new[], so it needs delete[]. Storing the returned null pointer keeps the
  // caller from releasing the same array twice.
  delete[] array;
  return nullptr;
}

void setEmptyElementData(StateDataType& element) {
  // Only the first byte is cleared; that is enough to make the name an empty string, and the later
  // bytes keep their old values.
  element.name[0] = '\0';
  element.population = 0;
  element.growth = 0.0;
  element.majority = 'x';
}

// The source arrives by value, so dest may be the very record it was copied from.
void deepCopy(StateDataType& dest, StateDataType source) {
  // the whole fixed-size record in one copy; terminating the name's last byte then cuts it to 63
  // characters exactly as a bounded name copy would (bytes after a terminator are never read)
  dest = source;
  dest.name[STATE_NAME_SIZE - 1] = '\0';
}

void copyArray(StateDataType* dest, const StateDataType* source, int size) {
  for (int index = 0; index < size; index++) {
    deepCopy(dest[index], source[index]);
  }
}

bool addElementFromData(StateDataType* array, int& size, int capacity, const char* name,
                        int population, double growth, char majority) {
  // This test comes before the slot is formed, so a full table is never written at index capacity.
  if (size >= capacity) {
    return false;
  }
  StateDataType& slot = array[size];
  privateCopyString(slot.name, name, STATE_NAME_SIZE);
  slot.population = population;
  slot.growth = growth;
  slot.majority = majority;
  size++;
  return true;
}

bool addElementFromElement(StateDataType* array, int& size, int capacity, StateDataType element) {
  return addElementFromData(array, size, capacity, element.name, element.population, element.growth,
                            element.majority);
}

void swapElements(StateDataType* array, int indexOne, int indexTwo) {
  OBSERVE_SWAP(indexOne, indexTwo);
  StateDataType temporary;
  // The first record must be saved before the next line overwrites it.
  deepCopy(temporary, array[indexOne]);
  deepCopy(array[indexOne], array[indexTwo]);
  deepCopy(array[indexTwo], temporary);
}

int uploadStateData(StateDataType* array, int capacity, const char* fileName) {
  int count = 0;
  StateDataType record;
  setEmptyElementData(record);
  char line[MAX_FILE_TEXT_LENGTH + 1];

  if (!openInputFile(fileName)) {
    printString("\nThe file you referenced does not exist.\n");
    return 0;
  }
  readStringToLineEndFromFile(line);  // the header line, dropped
  // The name is read ahead of the end check, here and again at the foot of the loop, so that the
  // check can tell whether another record follows before its remaining fields are read.
  readStringToDelimiterFromFile(',', line);
  while (!checkForEndOfInputFile()) {
    privateCopyString(record.name, line, STATE_NAME_SIZE);
    privateReadRecordFields(record);
    addElementFromElement(array, count, capacity, record);  // a full table drops the record
    readStringToDelimiterFromFile(',', line);
  }
  closeInputFile();
  return count;
}

void displayData(const StateDataType* array, int size, const char* title) {
  if (size == 0) {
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
  for (int index = 0; index < size; index++) {
    privatePrintRow(index + 1, array[index]);
    privatePrintRule('-');
  }
}

bool findStateByName(StateDataType& result, const StateDataType* array, int size,
                     StateDataType searchElement) {
  // Only the name of searchElement takes part in the search; its other fields are ignored.
  int index = privateFindIndexByName(array, size, searchElement.name);
  if (index < 0) {
    return false;
  }
  deepCopy(result, array[index]);
  return true;
}

bool removeStateByName(StateDataType& result, StateDataType* array, int& size,
                       StateDataType searchElement) {
  const int removed = privateFindIndexByName(array, size, searchElement.name);
  if (removed < 0) {
    return false;
  }
  // The record is saved before the shift, which would overwrite it unless it is the last one.
  deepCopy(result, array[removed]);
  // Moving upward from the gap copies each record before its slot is reused. Removing index 0 of 4
  // copies 1 to 0, 2 to 1 and 3 to 2, and the count becomes 3; slot 3 keeps a stale copy outside
  // the count.
  for (int index = removed; index < size - 1; index++) {
    OBSERVE_MOVE(index + 1, index);
    deepCopy(array[index], array[index + 1]);
  }
  size--;
  return true;
}

void showTitle() {
  printString("Data Management with N-Squared Sorting");
  printEndline();
  printCharacters(TITLE_LENGTH, EQUALS);
  printEndline();
}

void runBubbleSortByName(StateDataType* array, int size) {
  for (int pass = 0; pass < size - 1; pass++) {
    // After each pass the greatest remaining name stands at the end of the range, so the next pass
    // can stop one place earlier. Four records take 3, 2 and 1 comparisons.
    for (int index = 0; index < size - pass - 1; index++) {
      OBSERVE_COMPARISON(index, index + 1);
      // strcmp compares the bytes as unsigned codes, the name order of the table
      if (std::strcmp(array[index].name, array[index + 1].name) > 0) {
        swapElements(array, index, index + 1);
      }
    }
  }
}

void runInsertionSortByPopulation(StateDataType* array, int size) {
  for (int position = 0; position < size; position++) {
    int index = position;
    while (index > 0) {
      OBSERVE_COMPARISON(index - 1, index);
      // An equal population does not stop the walk, so a record moves in front of its equals.
      // Populations 5, 1, 5 tagged A, B, C end as B, C, A.
      if (array[index - 1].population < array[index].population) {
        break;
      }
      swapElements(array, index - 1, index);
      index--;
    }
  }
}

void runSelectionSortByGrowth(StateDataType* array, int size) {
  for (int position = 0; position < size; position++) {
    int smallest = position;
    for (int index = position + 1; index < size; index++) {
      OBSERVE_COMPARISON(smallest, index);
      // The strict comparison keeps the earliest of several equal smallest records.
      if (array[smallest].growth > array[index].growth) {
        smallest = index;
      }
    }
    // The exchange runs even when the smallest record is already in place, and then changes
    // nothing.
    swapElements(array, position, smallest);
  }
}
