// The state record and SquareSortBed's fixed-capacity state table: upload from a comma-separated
// file, the justified table display, find and remove by exact name, and three quadratic sorts.
//
// Rules: a table is a plain array of records filled from index 0 without gaps. Its capacity and
// its count of records in use are held by the caller, who passes the count by value to the
// operations that only read it and by reference to those that change it; slots at and beyond the
// count hold nothing meaningful. The caller owns the table (createStateArray / clearStateArray).
// A name longer than 63 characters is cut to 63 where it is stored, so no copy writes past a
// record. Records always move whole, through deepCopy. Names compare byte by byte as unsigned
// codes (upper case before lower case). Nothing here stops the program; the only message printed
// on its own account is the upload's line about a file that cannot be opened.

#ifndef SQUARE_SORT_BED_STATEUTILITIES_H_
#define SQUARE_SORT_BED_STATEUTILITIES_H_

// Room in a record's name field: 63 characters and the terminator.
constexpr int STATE_NAME_SIZE = 64;

// Column widths of the table display.
constexpr int ITEM_BLOCK_SIZE = 6;
constexpr int NAME_BLOCK_SIZE = 16;
constexpr int POPULATION_BLOCK_SIZE = 12;
constexpr int GROWTH_BLOCK_SIZE = 10;
constexpr int MAJORITY_BLOCK_SIZE = 10;

// Rule character under the table header and the program title.
constexpr char EQUALS = '=';

// Joint character of the table's rule lines.
constexpr char PLUS = '+';

// Length of the program title and of its rule line.
constexpr int TITLE_LENGTH = 38;

struct StateDataType {
  char name[STATE_NAME_SIZE];  // the key of find, remove and the name sort
  int population;
  double growth;  // a fraction: 0.05 is 5 per cent
  char majority;  // one-letter code from the file
};

// Returns a new table with room for capacity records; its contents are undefined.
StateDataType* createStateArray(int capacity);

// Releases array (nullptr is accepted); returns nullptr for the caller to store.
StateDataType* clearStateArray(StateDataType* array);

// Makes element the empty record: empty name, 0, 0.0 and 'x'.
void setEmptyElementData(StateDataType& element);

// Copies every field of source into dest, the name cut to 63 characters.
void deepCopy(StateDataType& dest, StateDataType source);

// Copies records 0 to size - 1 of source into the same places of dest, which needs that room.
void copyArray(StateDataType* dest, const StateDataType* source, int size);

// Stores the record at index size and counts it; returns false, changing nothing, when size has
// reached capacity.
bool addElementFromData(StateDataType* array, int& size, int capacity, const char* name,
                        int population, double growth, char majority);

// addElementFromData with the four fields of element.
bool addElementFromElement(StateDataType* array, int& size, int capacity, StateDataType element);

// Exchanges two records through a temporary record; the same index twice changes nothing.
void swapElements(StateDataType* array, int indexOne, int indexTwo);

// Loads the records of fileName after its header line, at most capacity of them (the rest are
// read and dropped); returns how many were loaded. Returns 0 after printing
// "\nThe file you referenced does not exist.\n" when the file cannot be opened.
int uploadStateData(StateDataType* array, int capacity, const char* fileName);

// Prints records 0 to size - 1 as a justified table under "Display Data - " and title, or the
// line "Data not found - Display aborted" when size is 0.
void displayData(const StateDataType* array, int size, const char* title);

// Copies the first record whose name equals searchElement's exactly into result; returns false,
// leaving result as it was, when there is none.
bool findStateByName(StateDataType& result, const StateDataType* array, int size,
                     StateDataType searchElement);

// Removes the first record whose name equals searchElement's, keeping the order of the rest, and
// leaves it in result; returns false, changing nothing, when there is none.
bool removeStateByName(StateDataType& result, StateDataType* array, int& size,
                       StateDataType searchElement);

// Prints the program title and a rule of TITLE_LENGTH '=' under it.
void showTitle();

// Sorts records 0 to size - 1 by name; every pass runs and equal names keep their order.
void runBubbleSortByName(StateDataType* array, int size);

// Sorts by population; equal populations come out in the reverse of their former order.
void runInsertionSortByPopulation(StateDataType* array, int size);

// Sorts by growth, exchanging each position with the first smallest record after it.
void runSelectionSortByGrowth(StateDataType* array, int size);

#endif  // SQUARE_SORT_BED_STATEUTILITIES_H_
