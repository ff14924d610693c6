// HashBed in Explore: the hash table of state temperature records, driven one operation at a
// time by the commands of Explore_Command.h over HashUtility's own functions.
//
// A session starts with an empty table of EXPLORE_HASH_BINS bins, as many as HashBed's; "bins N"
// starts an empty one of N. Bins are named by their index from 0 (the module's dump numbers them
// from 1). TEXT is the module's stateDataToString; the size line is "Size: N of B bins, load L"
// with the load N / B to two decimals. Operations and their answers:
//   add NAME AVG LOW HIGH      addItemFromData; "Added TEXT in bin I", or "Replaced TEXT in bin I"
//                              when the name was stored, or "Refused: every bin holds another
//                              name"; a name over 63 characters is cut by its field, and a line
//                              says so; then the size line
//   find NAME                  findItem; "Found: TEXT in bin I" or "Not found: NAME"; then
//                              "Visited bins: I ..." (getProbeRun, the bins the search looks at)
//   remove NAME                removeState; "Removed: TEXT from bin I" or "Not found: NAME"; the
//                              visited bins of the search before it; the size line
//   dump, status               the module's dump or status report (printed); the size line
//   size                       the size line
//   bins N                     a new empty table of N bins (1 to 1000); "New table of N bins"
//   generate COUNT KIND SEED   COUNT (up to 1000) records named "K" and five digits of their key,
//                              temperatures 50/40/60, added in order; "Generated COUNT records,
//                              R refused" and the size line
// The state report is "bins" (hash_bed/HashBed_States.cpp).

#ifndef HASH_BED_HASHBED_EXPLORE_H_
#define HASH_BED_HASHBED_EXPLORE_H_

#include "HashUtility.h"

// Bins of a new session's table, as many as HashBed's driver makes.
constexpr int EXPLORE_HASH_BINS = 67;

// Most bins "bins" accepts.
constexpr int MAX_EXPLORE_HASH_BINS = 1000;

struct ExploreStructureType {
  HashTableType* table;  // owned
};

#endif  // HASH_BED_HASHBED_EXPLORE_H_
