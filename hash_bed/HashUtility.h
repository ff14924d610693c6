// A hash table of state temperature records in a fixed number of bins, one record a bin.
//
// The scheme: linear probing with the names met along each run of bins kept in order ("ordered
// hashing"), so that a search for a missing name stops at the first larger name.
// - Hash: the name's field is read as 8-byte little-endian words, up to and including the word
//   that holds the terminator, every byte after the terminator taken as 0 (so "Iowa" is the one
//   word 0x61776F49). Starting from h = 0, each word folds in as h = (h ^ word) * HASH_MULTIPLIER,
//   in unsigned 64-bit arithmetic (wrapping). The home bin is ((h >> 32) * capacity) >> 32, the
//   high half of h scaled to the bin count.
// - Probing: from the home bin one bin at a time, the last bin wrapping to the first, for at
//   most capacity bins, so a search looks at every bin at most once.
// - Name order: the byte order of the names, the bytes taken as unsigned codes (what std::strcmp
//   gives; a name comes before every longer name it begins).
// - Order: for every record in use, every bin from its home bin up to the bin before its own
//   (wrapping) is either removed or holds a record in use whose name is smaller. A search for a
//   name from its home bin therefore passes removed bins and smaller names, and ends at the bin
//   holding the name, at an empty bin, at the first larger name (the name would stand before it),
//   or when every bin has been looked at; getProbeRun lists those bins.
// - Removal: the bin is marked removed (not in use, name REMOVED_BIN_NAME). It shows as unused in
//   the dump and the status report, and every search passes over it.
// - Adding walks the name's search. A name found stored keeps its bin and takes the new
//   temperatures. Otherwise the walk goes on as the search does, remembering the first removed
//   bin met since the last record passed. Where it ends (an empty bin or a larger name) the name
//   goes into the remembered removed bin if there is one, else into that bin; when that bin held
//   a record, the record is carried on from the next bin by the same rule, and so on until a
//   record goes into a removed or empty bin. The walk is made first and the bins written only
//   when every record finds a place within one round of the table. When it does not although a
//   bin is not in use (possible only when no bin is empty), the table is rebuilt: every bin is
//   emptied and the records in use are added again in bin order, removed-bin markers dropped;
//   then the record is added.
// - When every bin is in use, a new name is refused: the add gives NO_BIN and changes nothing.
// - Names are equal when they hold the same bytes up to the terminator (what
//   privateCompareStrings calls equal).
// - Figures at load a (items / bins), with no removed bins: a search for a stored name looks at
//   (1 + 1/(1 - a)) / 2 bins on average, as in plain linear probing (Knuth; the order moves
//   records within their runs but leaves the total distance alone), that is 1.5 at 0.5, 2.5 at
//   0.75 and 5.5 at 0.9. A search for a missing name looks at as many (Amble and Knuth): it ends
//   where the name would stand, where plain linear probing needs (1 + 1/(1 - a)^2) / 2 = 2.5, 8.5
//   and 50.5. The benchmark (bench/Hash_bench.cpp) counts them with getProbeRun; its figures are
//   in docs/PERFORMANCE.md.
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

// The multiplier of the name hash: 2^64 divided by the golden ratio, rounded down (an odd number).
constexpr unsigned long long HASH_MULTIPLIER = 0x9E3779B97F4A7C15ULL;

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
// returns how many bins the search visits (which may exceed maxBins). The search is findItem's
// (name cut to STATE_NAME_SIZE - 1 characters, as a query record holds it): it ends at the bin
// holding name, at an empty bin, at the first record whose name is larger, or when every bin has
// been visited. Reads only; bins may be nullptr when maxBins is 0. A table without bins
// gives 0.
int getProbeRun(const HashTableType* table, const char* name, int* bins, int maxBins);

// Copies the record named as query into *removed and marks its bin removed. Returns false, with
// nothing changed, when no such record is stored.
bool removeState(DataNodeType* removed, HashTableType table, DataNodeType query);

// Prints every bin, numbered from 1: its record text, or "Unused".
void displayHashTable(HashTableType* table);

// Prints the row of D/U letters, the item count, the run lengths and the empty-bin count.
void showHashTableStatus(HashTableType table);

#endif  // HASH_BED_HASHUTILITY_H_
