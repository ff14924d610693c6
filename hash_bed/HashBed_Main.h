// What HashBed's main source offers other code: its loader and its query records, and its main
// as a test or fuzz target calls it (the library that compiles the main source again names it
// HashBed_main).

#ifndef HASH_BED_HASHBED_MAIN_H_
#define HASH_BED_HASHBED_MAIN_H_

#include "HashUtility.h"
#include "StateDataUtility.h"

// Sets node to a query record: the name, three zero temperatures, not in use.
void getQueryObject(DataNodeType* node, const char* name);

// Creates a table of binCount bins and loads fileName into it, printing every record read.
// Returns nullptr, printing nothing, when the file cannot be opened.
HashTableType* uploadData(const char* fileName, int binCount, int auxValue);

// The whole program over "inData.csv" in the working folder; returns 0.
int HashBed_main();

#endif  // HASH_BED_HASHBED_MAIN_H_
