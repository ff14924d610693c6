// LogSortBed's own state record and its growable state table: upload from a comma-separated
// file, the justified table display, a top-down merge sort by name, a quick sort by population
// and the reversal.
//
// Rules: a table carries its own size and capacity (0 <= size <= capacity) and doubles its record
// array whenever an addition finds it full, so no record is ever refused; it never shrinks. The
// caller owns the table through its handle (createStateArrayType / clearStateArrayType). A name
// longer than 63 characters is cut to 63 where it is stored, so every name is terminated within
// its field and a record moves as one fixed-size block (deepCopy). Names compare byte by byte as
// unsigned codes (upper case before lower case).
//
// The merge sort keeps records with equal names in their former order. It allocates room for
// half the table once per sort; each merge copies only its first run out into that room.
//
// The quick sort takes the first record of each range as its pivot and partitions by a scan from
// both ends, exchanging only records that stand on the wrong side; records equal to the pivot are
// set aside at the two ends of the range during the scan and then gathered right after the
// pivot, so the sort passes over them and a run of equal populations (every population that
// failed to read is 0) takes linear time. It recurses into the smaller side and loops over the
// larger, so its stack stays shallow even on a long run that is already in order (such a run
// still takes quadratic time). The order of records with equal populations is the one these
// exchanges leave (see runPartition). Nothing here prints on its own account except the
// displays, and nothing stops the program.

#ifndef LOG_SORT_BED_STATEUTILITIES_LOGN_H_
#define LOG_SORT_BED_STATEUTILITIES_LOGN_H_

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
constexpr int TITLE_LENGTH = 34;

struct StateDataType {
  char name[STATE_NAME_SIZE];  // the key of the merge sort
  int population;              // the key of the quick sort
  double growth;               // a fraction: 0.05 is 5 per cent
  char majority;               // one-letter code from the file
};

struct StateArrayType {
  StateDataType* array;  // records 0 to size - 1 in use, no gaps
  int size;
  int capacity;  // records array has room for
};

// Returns a new empty table with room for capacity records.
StateArrayType* createStateArrayType(int capacity);

// Releases the table and its records (nullptr is accepted); returns nullptr for the caller.
StateArrayType* clearStateArrayType(StateArrayType* table);

// Doubles the table's room when it is full (a table of capacity 0 grows to 1); else does nothing.
void checkForResize(StateArrayType* table);

// Appends one record, growing the table first when it is full.
void addElementFromData(StateArrayType* table, const char* name, int population, double growth,
                        char majority);

// addElementFromData with the four fields of element.
void addElementFromElement(StateArrayType* table, StateDataType element);

// Gives dest the size and capacity of source and copies source's records into it; dest's array
// is replaced by a larger one only when it has less room than source's capacity.
void copyArrayType(StateArrayType* dest, StateArrayType source);

// Copies every field of source into dest as one whole record, the name cut to 63 characters.
void deepCopy(StateDataType& dest, StateDataType source);

// Makes element the empty record: empty name, 0, 0.0 and 'x'.
void setEmptyElementData(StateDataType& element);

// Exchanges two records of array through a temporary record; the same index twice changes
// nothing.
void swapElements(StateDataType* array, int indexOne, int indexTwo);

// Prints the table's records as a justified table under "Display Data - " and title, or the line
// "Data not found - Display aborted" when it holds none.
void displayData(StateArrayType table, const char* title);

// Appends every record of fileName after its header line; returns false, printing nothing, when
// the file cannot be opened, and true otherwise (also for a file with no record).
bool uploadStateData(StateArrayType* table, const char* fileName);

// Sorts the whole table by name; records with equal names keep their order.
void runMergeSortByName(StateArrayType* table);

// Sorts the records from lowIndex to highIndex (both included) by name.
void runMergeSortHelper(StateArrayType* table, int lowIndex, int highIndex);

// Merges the ordered runs lowIndex..middleIndex and middleIndex + 1..highIndex in place; on equal
// names the record of the first run comes first. Within runMergeSortByName it uses the sort's
// room; called on its own it allocates room for its first run.
void runMerge(StateArrayType* table, int lowIndex, int middleIndex, int highIndex);

// Sorts the whole table by population, lowest first.
void runQuickSortByPopulation(StateArrayType* table);

// Sorts the records from lowIndex to highIndex (both included) by population.
void runQuickSortHelper(StateArrayType* table, int lowIndex, int highIndex);

// Takes the record at lowIndex as pivot, puts every record of the range with a smaller
// population before it and every other record after it, those equal to the pivot first; returns
// the pivot's final position. Exchanges: a scan from the left stops at a larger record and moves
// each equal one to the block behind the pivot; a scan from the right stops at a smaller record
// and moves each equal one to the block at the right end; the two stopped records change places.
// When the scans meet, the pivot's block and the smaller records change places pair by pair from
// the front (if the pivot's block is the longer, the pivot then changes places with the first of
// its block's records), and the right end's equal records change places with as many larger
// records from the front.
int runPartition(StateArrayType* table, int lowIndex, int highIndex);

// Reverses the order of the records; with an odd size the middle one stays.
void reverseArray(StateArrayType* table);

// Prints the program title and a rule of TITLE_LENGTH '=' under it.
void showTitle();

#endif  // LOG_SORT_BED_STATEUTILITIES_LOGN_H_
