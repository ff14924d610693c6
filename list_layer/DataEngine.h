// The data engine: an ordered list of state records addressed by position, the only thing the
// iterator, stack and queue modules build on.
//
// Each program supplies its own engine and, beside it, "DataEngineTypes.h" with its StateDataType,
// its DataStructureType (the list value) and DATA_ENGINE_HAS_CAPACITY (1 when lists are created
// with a number of slots, 0 when they have none). A list handle is a DataStructureType* made by
// createDataStructure and owned by whoever holds it.
//
// Rules: index 0 is the first record. Retrieval and removal accept 0 to size - 1, insertion 0 to
// size; any other index gives false, leaves the list unchanged and, for retrieval and removal,
// hands out the empty record (empty name, 0, 0.0, 'x'). Records cross the interface as copies.
// Operations that only read take the list by value; those that change it take the handle.

#ifndef LIST_LAYER_DATA_ENGINE_H_
#define LIST_LAYER_DATA_ENGINE_H_

#include "DataEngineTypes.h"

#if DATA_ENGINE_HAS_CAPACITY
// Returns a new empty list with room for capacity records (at least 1).
DataStructureType* createDataStructure(int capacity);
#else
// Returns a new empty list; the engine keeps no capacity, so a number handed over is ignored.
DataStructureType* createDataStructure(int ignoredCapacity = 0);
#endif

// Releases the list and every record in it; returns nullptr for the caller to store. Accepts
// nullptr.
DataStructureType* clearDataStructure(DataStructureType* dataStructure);

int getListSize(DataStructureType dataStructure);

bool listIsEmpty(DataStructureType dataStructure);

// Copies the record at index into returnItem; false and the empty record for a bad index.
bool getItemAtIndex(StateDataType& returnItem, DataStructureType dataStructure, int index);

// Puts a copy of newItem at index, moving the records from there on one place back; false, with
// the list unchanged, unless 0 <= index <= size.
bool insertItemAtIndex(DataStructureType* dataStructure, int index, StateDataType newItem);

// Takes the record at index out of the list into removedItem; false and the empty record for a
// bad index, with the list unchanged.
bool removeItemAtIndex(DataStructureType* dataStructure, StateDataType& removedItem, int index);

// Makes the destination's content a copy of the source's (each engine says when it cannot).
void copyDataList(DataStructureType* destination, DataStructureType source);

// Prints the list under label, one line a record, or "Data not found - Display aborted".
void displayData(DataStructureType dataStructure, const char* label);

// Makes item the empty record.
void setItemToEmpty(StateDataType& item);

#endif  // LIST_LAYER_DATA_ENGINE_H_
