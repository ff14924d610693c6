// What ArrayListBed's main source offers other code: its two named steps, and its main as a
// test or fuzz target calls it (the library that compiles the main source again names it
// ArrayListBed_main).

#ifndef ARRAY_LIST_BED_ARRAYLISTBED_MAIN_H_
#define ARRAY_LIST_BED_ARRAYLISTBED_MAIN_H_

#include "DataEngine.h"

// Prints the program's title.
void showTitle();

// Appends the records of the state data file fileName to dataStructure in file order; false,
// with nothing printed, when the file cannot be opened.
bool uploadStateData(DataStructureType* dataStructure, const char* fileName);

// The whole program: the three test beds over "StateData.csv" in the working folder; returns 0.
int ArrayListBed_main();

#endif  // ARRAY_LIST_BED_ARRAYLISTBED_MAIN_H_
