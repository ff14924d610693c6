// The test beds of the list programs: the upload of the state data file and the scripted runs of
// the iterator, the stack and the queue, written once over "DataEngine.h". ArrayListBed runs all
// three, LinkedListBed only the queue's; each compiles this module against its own engine.
//
// Rules: every output goes straight to standard output. The test beds only read the uploaded
// list; each takes its records by index from it, so an index the file does not have yields the
// empty record, printed as an empty name and added like any other. The structure handed to a
// test bed must be empty; it is empty again when the test bed ends, except the iterator, which
// keeps its last five records.

#ifndef LIST_LAYER_LIST_TEST_BED_UTILITY_H_
#define LIST_LAYER_LIST_TEST_BED_UTILITY_H_

#include "DataEngine.h"
#include "IteratorUtility.h"

// Prints the title of the list programs: "Data Structure Test Program" and its underline.
void showListTestBedTitle();

// Appends the records of the state data file fileName to list in file order: a header line, then
// name, population, growth and majority code separated by commas, one record a line. Names are
// cut to STATE_NAME_SIZE - 1 characters. With verboseFlag each record is echoed as it is read.
// Returns false, with the list unchanged and nothing printed, when the file cannot be opened.
bool uploadStateRecords(DataStructureType* list, const char* fileName, bool verboseFlag);

// Inserts records 25 to 34 of stateList at the iterator's index 0, walks the iterator both ways
// and removes five records from its end, printing every step.
void runIteratorTestBed(DataStructureType stateList, IteratorType* iterator);

// Pushes records 0 to 9 of stateList, pops five, pushes records 10 to 14 and pops until the stack
// is empty, showing the stack between the steps.
void runStackTestBed(DataStructureType stateList, DataStructureType* stack);

// Enqueues records 0 to 9 of stateList, dequeues five, enqueues records 10 to 14 and dequeues
// until the queue is empty, showing the queue between the steps.
void runQueueTestBed(DataStructureType stateList, DataStructureType* queue);

#endif  // LIST_LAYER_LIST_TEST_BED_UTILITY_H_
