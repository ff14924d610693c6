// What LinkedListBed's main source offers other code: its two named steps, and its main as a
// test or fuzz target calls it (the library that compiles the main source again names it
// LinkedListBed_main).

#ifndef LINKED_LIST_BED_LINKEDLISTBED_MAIN_H_
#define LINKED_LIST_BED_LINKEDLISTBED_MAIN_H_

#include "DataEngine.h"

// Prints the program's title.
void showTitle();

// Appends the records of the state data file fileName to dataStructure in file order; false,
// with nothing printed, when the file cannot be opened.
bool uploadStateData(DataStructureType* dataStructure, const char* fileName);

// The whole program: the queue test bed over "StateData.csv" in the working folder; returns 0.
int LinkedListBed_main();

#endif  // LINKED_LIST_BED_LINKEDLISTBED_MAIN_H_
