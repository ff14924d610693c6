#include "StateUtilities_LogN.h"

#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"
#include "Observe.h"

// Copies at most capacity - 1 characters of source into destination and fills the rest of its
// capacity with terminators (nothing for a capacity below 1), so that every byte of a stored name
// field is set: the merge reads names a word at a time.
static void privateCopyString(char* destination, const char* source, int capacity) {
  if (capacity < 1) {
    return;
  }
  const std::size_t length = strnlen(source, static_cast<std::size_t>(capacity - 1));
  std::memcpy(destination, source, length);
  std::memset(destination + length, '\0', static_cast<std::size_t>(capacity) - length);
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

// The text of one rule line of the table and its line break: '|', fill under every column with
// PLUS at the joints, '|'. Built once per display, so that each rule is printed with one call.
constexpr int NUM_COLUMNS = 5;
struct RuleLineType {
  char text[ITEM_BLOCK_SIZE + NAME_BLOCK_SIZE + POPULATION_BLOCK_SIZE + GROWTH_BLOCK_SIZE +
            MAJORITY_BLOCK_SIZE + NUM_COLUMNS + 3];  // bars and joints, line break, terminator
};

// Returns the rule line drawn with fill.
static RuleLineType privateMakeRule(char fill) {
  const int widths[NUM_COLUMNS] = {ITEM_BLOCK_SIZE, NAME_BLOCK_SIZE, POPULATION_BLOCK_SIZE,
                                   GROWTH_BLOCK_SIZE, MAJORITY_BLOCK_SIZE};
  RuleLineType rule;
  int length = 0;
  rule.text[length++] = '|';
  for (int column = 0; column < NUM_COLUMNS; column++) {
    if (column > 0) {
      rule.text[length++] = PLUS;
    }
    std::memset(rule.text + length, fill, static_cast<std::size_t>(widths[column]));
    length += widths[column];
  }
  rule.text[length++] = '|';
  rule.text[length++] = '\n';
  rule.text[length] = '\0';
  return rule;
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

// Prints the data row of one record, numbered itemNumber, and the row rule under it. The fixed
// text around the majority letter comes in two pieces: "% |" and the spaces before the letter,
// then the spaces after it, the closing '|', the line break and rowRule.
static void privatePrintRow(int itemNumber, const StateDataType& record, const char* beforeMajority,
                            const char* afterMajority) {
  printCharacter('|');
  printIntegerJustified(itemNumber, ITEM_BLOCK_SIZE, "RIGHT");
  printCharacter('|');
  printStringJustified(record.name, NAME_BLOCK_SIZE, "LEFT");
  printCharacter('|');
  printIntegerJustified(record.population, POPULATION_BLOCK_SIZE, "RIGHT");
  printCharacter('|');
  printDoubleJustified(record.growth * 100.0, 2, GROWTH_BLOCK_SIZE - 2, "RIGHT");
  printString(beforeMajority);
  printCharacter(record.majority);
  printString(afterMajority);
}

// Returns room for count records, as new[] gives it (released with delete[]). On Linux a large
// array is offered the kernel's transparent huge pages: a million records fill about 20,000
// pages of 4 KB, and the first touch of each one stops the program for the kernel; 2 MB pages
// take 40 such stops. It is advice only: where the kernel declines, nothing else changes.
static StateDataType* privateAllocateRecords(int count) {
  StateDataType* records = new StateDataType[count];
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t LARGE_PAGE_ARRAY_BYTES = std::size_t{8} << 20;  // offered large pages
  const std::size_t bytes = sizeof(StateDataType) * static_cast<std::size_t>(count);
  if (bytes >= LARGE_PAGE_ARRAY_BYTES) {
    // the advice covers whole pages only: those inside the array
    constexpr std::uintptr_t PAGE_MASK = 4096 - 1;
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(records) + PAGE_MASK) & ~PAGE_MASK;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(records) + bytes) & ~PAGE_MASK;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
#endif
  return records;
}

// Replaces the table's record array by one with room for newCapacity records, keeping the
// records in use.
static void privateReplaceArray(StateArrayType* table, int newCapacity) {
  StateDataType* larger = privateAllocateRecords(newCapacity);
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
  table->array = privateAllocateRecords(capacity);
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
    OBSERVE_RESIZE(table->capacity, table->capacity > 0 ? table->capacity * 2 : 1);
    privateReplaceArray(table, table->capacity > 0 ? table->capacity * 2 : 1);
  }
}

void addElementFromData(StateArrayType* table, const char* name, int population, double growth,
                        char majority) {
  checkForResize(table);
  StateDataType record{};
  privateCopyString(record.name, name, STATE_NAME_SIZE);
  record.population = population;
  record.growth = growth;
  record.majority = majority;
  OBSERVE_PLACEMENT(table->size, record.name);
  table->array[table->size] = record;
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
  // the whole fixed-size record in one copy; terminating the name's last byte then cuts it to 63
  // characters exactly as a bounded name copy would (bytes after a terminator are never read)
  dest = source;
  dest.name[STATE_NAME_SIZE - 1] = '\0';
}

void setEmptyElementData(StateDataType& element) {
  element.name[0] = '\0';
  element.population = 0;
  element.growth = 0.0;
  element.majority = 'x';
}

void swapElements(StateDataType* array, int indexOne, int indexTwo) {
  OBSERVE_SWAP(indexOne, indexTwo);
  StateDataType temporary;
  deepCopy(temporary, array[indexOne]);
  deepCopy(array[indexOne], array[indexTwo]);
  deepCopy(array[indexTwo], temporary);
}

// The same table as SquareSortBed's displayData (square_sort_bed/StateUtilities.cpp), which prints
// every piece of a row and every rule line through the I/O library one call at a time: read that
// one for the layout. Here each rule line is built once, and the fixed text from the growth to
// the next row's start goes out in two pieces, since a table may hold a million rows.
void displayData(StateArrayType table, const char* title) {
  if (table.size == 0) {
    printString("Data not found - Display aborted");
    printEndline();
    return;
  }
  constexpr int SIDE_SPACES = (MAJORITY_BLOCK_SIZE - 1) / 2;
  const RuleLineType headerRule = privateMakeRule(EQUALS);
  const RuleLineType rowRule = privateMakeRule('-');
  // "% |", the spaces before the majority letter and the space that centres it
  char beforeMajority[SIDE_SPACES + 5] = "% |";
  std::memset(beforeMajority + 3, ' ', SIDE_SPACES + 1);
  beforeMajority[SIDE_SPACES + 4] = '\0';
  // the spaces after the letter, '|', the line break and the row rule
  char afterMajority[SIDE_SPACES + 2 + sizeof rowRule.text];
  std::memset(afterMajority, ' ', SIDE_SPACES);
  afterMajority[SIDE_SPACES] = '|';
  afterMajority[SIDE_SPACES + 1] = '\n';
  std::memcpy(afterMajority + SIDE_SPACES + 2, rowRule.text, sizeof rowRule.text);

  printEndline();
  printString("Display Data - ");
  printString(title);
  printEndline();
  printEndline();
  privatePrintHeader();
  printString(headerRule.text);
  for (int index = 0; index < table.size; index++) {
    privatePrintRow(index + 1, table.array[index], beforeMajority, afterMajority);
  }
}

bool uploadStateData(StateArrayType* table, const char* fileName) {
  StateDataType record{};
  setEmptyElementData(record);
  char line[MAX_FILE_TEXT_LENGTH + 1];  // a name can arrive longer than the name field

  if (!openInputFile(fileName)) {
    return false;
  }
  readStringToLineEndFromFile(line);  // the header line, dropped
  readStringToDelimiterFromFile(',', line);
  while (!checkForEndOfInputFile()) {
    privateCopyString(record.name, line, STATE_NAME_SIZE);
    privateReadRecordFields(record);
    addElementFromElement(table, record);
    readStringToDelimiterFromFile(',', line);
  }
  closeInputFile();
  return true;
}

// The scratch room of the merge sort in progress: runMergeSortByName provides room for the first
// run of its largest merge once, and every runMerge of that sort copies its first run into it.
// A runMerge called on its own (no sort in progress, or a longer run) gets room of its own.
static StateDataType* mergeScratch = nullptr;
static int mergeScratchRecords = 0;

void runMergeSortByName(StateArrayType* table) {
  const int firstRunRecords = (table->size + 1) / 2;  // the longest first run of any merge
  if (firstRunRecords >= 1) {
    mergeScratch = privateAllocateRecords(firstRunRecords);
    mergeScratchRecords = firstRunRecords;
  }
  runMergeSortHelper(table, 0, table->size - 1);
  delete[] mergeScratch;
  mergeScratch = nullptr;
  mergeScratchRecords = 0;
}

void runMergeSortHelper(StateArrayType* table, int lowIndex, int highIndex) {
  OBSERVE_CALL(lowIndex, highIndex);
  if (lowIndex >= highIndex) {
    return;
  }
  int middleIndex = lowIndex + (highIndex - lowIndex) / 2;
  runMergeSortHelper(table, lowIndex, middleIndex);
  runMergeSortHelper(table, middleIndex + 1, highIndex);
  runMerge(table, lowIndex, middleIndex, highIndex);
}

// Copies the whole fixed-size record source into dest (see deepCopy); the two never overlap.
static inline void privateMoveRecord(StateDataType& dest, const StateDataType& source) {
  std::memcpy(&dest, &source, sizeof dest);
}

// The bytes of a name field read eight at a time, so that the merge compares names a word at a
// time: a word holds its first byte lowest, whatever the machine.
constexpr int NAME_WORD_BYTES = 8;
constexpr std::uint64_t EVERY_BYTE_LOW_BIT = 0x0101010101010101ULL;
constexpr std::uint64_t EVERY_BYTE_HIGH_BIT = 0x8080808080808080ULL;
static_assert(STATE_NAME_SIZE % NAME_WORD_BYTES == 0, "a name field is read in whole words");

static inline std::uint64_t privateLoadNameWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

// The word with its bytes in the opposite order: the first byte highest, so that comparing two
// such numbers compares their bytes in order.
static inline std::uint64_t privateReverseBytes(std::uint64_t word) {
#if defined(__GNUC__)
  return __builtin_bswap64(word);
#else
  std::uint64_t reversed = 0;
  for (int index = 0; index < NAME_WORD_BYTES; index++, word >>= 8) {
    reversed = reversed << 8 | (word & 0xFF);
  }
  return reversed;
#endif
}

// Returns true when name a comes after name b, comparing the bytes as unsigned codes up to a's
// terminator (what strcmp(a, b) > 0 says), a word of eight bytes at a time. In each word the
// bytes after a's terminator are masked off in both names: they are not part of the name.
// HashBed's privateCompareNames (hash_bed/HashUtility.cpp) compares its name fields the same way;
// the two programs share no module, so each keeps its copy.
static inline bool privateNameAfter(const char* a, const char* b) {
  for (int offset = 0; offset < STATE_NAME_SIZE; offset += NAME_WORD_BYTES) {
    const std::uint64_t wordA = privateLoadNameWord(a + offset);
    const std::uint64_t wordB = privateLoadNameWord(b + offset);
    // the high bit of every zero byte of wordA; the lowest one flagged is always exact
    const std::uint64_t zeros = (wordA - EVERY_BYTE_LOW_BIT) & ~wordA & EVERY_BYTE_HIGH_BIT;
    const std::uint64_t keep = zeros == 0 ? ~std::uint64_t{0} : ((zeros & (~zeros + 1)) << 1) - 1;
    if (((wordA ^ wordB) & keep) != 0) {
      return privateReverseBytes(wordA & keep) > privateReverseBytes(wordB & keep);
    }
    if (zeros != 0) {
      return false;  // the same name
    }
  }
  return false;  // not reached: every name field holds its terminator
}

void runMerge(StateArrayType* table, int lowIndex, int middleIndex, int highIndex) {
  StateDataType* records = table->array;
  if (lowIndex > middleIndex || middleIndex >= highIndex) {
    return;  // a run is empty
  }
  OBSERVE_COMPARISON(middleIndex, middleIndex + 1);
  if (!privateNameAfter(records[middleIndex].name, records[middleIndex + 1].name)) {
    return;  // the first run's last record already belongs before the second
  }
  // The first run's records that belong before the second run's first record stay where they
  // are; the first that does not is known to come after it, so that record comes first.
  int first = lowIndex;
  while (first < middleIndex) {
    OBSERVE_COMPARISON(first, middleIndex + 1);
    if (privateNameAfter(records[first].name, records[middleIndex + 1].name)) {
      break;
    }
    first++;
  }
  // Copy the rest of the first run out, then fill the range from the front, taking the second
  // run's record only when its name is smaller, so that equal names keep their order.
  const int leftCount = middleIndex - first + 1;
  StateDataType* left =
      leftCount <= mergeScratchRecords ? mergeScratch : new StateDataType[leftCount];
  OBSERVE_SET_ASIDE(first, middleIndex);
  std::memcpy(left, records + first, sizeof(StateDataType) * static_cast<std::size_t>(leftCount));
  OBSERVE_MOVE(middleIndex + 1, first);
  privateMoveRecord(records[first], records[middleIndex + 1]);
  int leftIndex = 0;
  int right = middleIndex + 2;
  int out = first + 1;
  while (leftIndex < leftCount && right <= highIndex) {
    // choose the source without a branch: which run wins is as hard to predict as a coin toss
    OBSERVE_COMPARISON(left[leftIndex].name, records[right].name);
    const bool takeRight = privateNameAfter(left[leftIndex].name, records[right].name);
    const StateDataType* source = takeRight ? &records[right] : &left[leftIndex];
    if (takeRight) {
      OBSERVE_MOVE(right, out);
    } else {
      OBSERVE_RESTORE(leftIndex, out);
    }
    privateMoveRecord(records[out++], *source);
    right += takeRight ? 1 : 0;
    leftIndex += takeRight ? 0 : 1;
  }
  // what is left of the first run follows; what is left of the second already stands in its place
  while (leftIndex < leftCount) {
    OBSERVE_RESTORE(leftIndex, out);
    privateMoveRecord(records[out++], left[leftIndex++]);
  }
  if (left != mergeScratch) {
    delete[] left;
  }
}

void runQuickSortByPopulation(StateArrayType* table) {
  runQuickSortHelper(table, 0, table->size - 1);
}

void runQuickSortHelper(StateArrayType* table, int lowIndex, int highIndex) {
  while (lowIndex < highIndex) {
    OBSERVE_CALL(lowIndex, highIndex);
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

// Exchanges the count records from firstIndex with the count records from secondIndex, pair by
// pair in order; the two blocks do not overlap.
static void privateSwapBlocks(StateDataType* array, int firstIndex, int secondIndex, int count) {
  for (int offset = 0; offset < count; offset++) {
    swapElements(array, firstIndex + offset, secondIndex + offset);
  }
}

int runPartition(StateArrayType* table, int lowIndex, int highIndex) {
  StateDataType* records = table->array;
  const int pivot = records[lowIndex].population;
  OBSERVE_PIVOT(lowIndex, records[lowIndex].name);
  // Scan from both ends. While scanning, records equal to the pivot are set aside at the two
  // ends of the range: lowIndex + 1..leftEqualEnd - 1 and rightEqualStart + 1..highIndex.
  int leftEqualEnd = lowIndex + 1;
  int rightEqualStart = highIndex;
  int up = lowIndex + 1;
  int down = highIndex;
  while (true) {
    while (up <= down) {
      OBSERVE_COMPARISON(up, lowIndex);  // the pivot stays at lowIndex while the scans run
      if (records[up].population > pivot) {
        break;
      }
      if (records[up].population == pivot) {
        if (leftEqualEnd != up) {
          swapElements(records, leftEqualEnd, up);
        }
        leftEqualEnd++;
      }
      up++;
    }
    while (up <= down) {
      OBSERVE_COMPARISON(down, lowIndex);
      if (records[down].population < pivot) {
        break;
      }
      if (records[down].population == pivot) {
        if (down != rightEqualStart) {
          swapElements(records, down, rightEqualStart);
        }
        rightEqualStart--;
      }
      down--;
    }
    if (up > down) {
      break;
    }
    swapElements(records, up++, down--);  // a larger record on the left, a smaller on the right
  }
  // Now lowIndex..leftEqualEnd - 1 hold the pivot and equal records, leftEqualEnd..down the
  // smaller ones, up..rightEqualStart the larger ones, and the rest of the range equal ones.
  const int smallerCount = down - leftEqualEnd + 1;
  const int leftEqualCount = leftEqualEnd - lowIndex;
  const int pivotIndex = lowIndex + smallerCount;
  if (smallerCount > 0) {
    if (leftEqualCount <= smallerCount) {
      // the equal block, pivot first, moves behind the smaller records
      privateSwapBlocks(records, lowIndex, pivotIndex, leftEqualCount);
    } else {
      // the smaller records move to the front; the pivot lands at leftEqualEnd and goes to the
      // front of the equal block
      privateSwapBlocks(records, lowIndex, leftEqualEnd, smallerCount);
      swapElements(records, leftEqualEnd, pivotIndex);
    }
  }
  // the equal records of the right end go in front of the larger ones
  const int largerCount = rightEqualStart - up + 1;
  const int rightEqualCount = highIndex - rightEqualStart;
  const int moved = largerCount < rightEqualCount ? largerCount : rightEqualCount;
  privateSwapBlocks(records, up, highIndex - moved + 1, moved);
  return pivotIndex;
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
