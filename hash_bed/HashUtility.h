// A hash table of state temperature records in a fixed number of bins, one record a bin.
//
// The scheme:
// - Hash: the name's bytes, as unsigned values, fold into an unsigned 32-bit polynomial,
//   h = h * 131 + byte (wrapping); the home bin is h % capacity.
// - Collisions: linear probing, one bin at a time, wrapping from the last bin to the first, for
//   at most capacity bins, so every bin is tried once.
// - Removal: the bin is marked removed (not in use, name REMOVED_BIN_NAME). It shows as unused in
//   the dump and the status report, but a search goes on past it, so records that probed past it
//   stay findable; an add may reuse it. Only an empty bin (not in use, name EMPTY_BIN_NAME) ends a
//   search.
// - Adding a name that is stored already replaces that record's temperatures in its bin.
// - When every bin is in use, a new name is refused: the add gives NO_BIN and changes nothing.
// - Names are compared with privateCompareStrings, exactly (case counts).
// - Status report runs: a run is a maximal row of adjacent bins in use, taken in index order
//   without wrapping from the last bin to the first; rows of length 0 do not count. The minimum
//   and maximum are the shortest and longest run; both are 0 when no bin is in use.
// auxValue is kept with the table and not used by the scheme.
//
// Ownership: initializeHashTable allocates the table and its bins, clearHashTable releases both.
// Records go in and come out as copies. The dump and the status report print to standard output;
// nothing else prints.

#ifndef HASH_BED_HASHUTILITY_H_
#define HASH_BED_HASHUTILITY_H_

#include "StateDataUtility.h"

// The name of a bin whose record was removed.
constexpr const char* REMOVED_BIN_NAME = "***";

// The bin index that means no bin.
constexpr int NO_BIN = -1;

struct HashTableType {
  DataNodeType* array;  // the bins
  int capacity;         // number of bins, fixed
  int auxValue;         // second integer given at creation, carried along
};

// Returns a new table of binCount empty bins (none when binCount is below 1).
HashTableType* initializeHashTable(int binCount, int auxValue);

// Releases the bins and the table; returns nullptr for the caller to store. Accepts nullptr.
HashTableType* clearHashTable(HashTableType* table);

// Stores the record in use; returns its bin, or NO_BIN when every bin holds another name.
int addItemFromData(HashTableType* table, const char* name, double avgTemp, double lowTemp,
                    double highTemp);

// addItemFromData with the name and temperatures of node.
int addItemFromStruct(HashTableType* table, DataNodeType node);

// Returns a copy of the stored record named as query, or an empty bin when there is none.
DataNodeType findItem(HashTableType* table, DataNodeType query);

// Returns the bin of the stored record named as query, or NO_BIN.
int findItemIndex(HashTableType* table, DataNodeType query);

// Returns the home bin of the record's name, or NO_BIN for a table without bins.
int getHashIndex(HashTableType table, DataNodeType record);

// Writes the bins a search for name visits, in visiting order, into bins (at most maxBins);
// returns how many bins the search visits (which may exceed maxBins). The search is findItem's:
// it ends at the bin holding name, at an empty bin, or when every bin has been visited. Reads
// only; bins may be nullptr when maxBins is 0. A table without bins gives 0.
int getProbeRun(const HashTableType* table, const char* name, int* bins, int maxBins);

// Copies the record named as query into *removed and marks its bin removed. Returns false, with
// nothing changed, when no such record is stored.
bool removeState(DataNodeType* removed, HashTableType table, DataNodeType query);

// Prints every bin, numbered from 1: its record text, or "Unused".
void displayHashTable(HashTableType* table);

// Prints the row of D/U letters, the item count, the run lengths and the empty-bin count.
void showHashTableStatus(HashTableType table);

#endif  // HASH_BED_HASHUTILITY_H_
