// What HeapBed's main source offers other code: its loader, and its main as a test or fuzz target
// calls it (the library that compiles the main source again names it HeapBed_main).

#ifndef HEAP_BED_HEAPBED_MAIN_H_
#define HEAP_BED_HEAPBED_MAIN_H_

#include "HeapUtility.h"

// Loads every student of fileName into heap, printing a line per record and the count after it.
// Returns false, printing nothing, when the file cannot be opened.
bool uploadData(const char* fileName, HeapType* heap, bool verboseFlag);

// The whole program, with the program's arguments: "HeapBed STUDENT_FILE [-v]". Returns 1 when
// the file name is missing, 0 otherwise.
int HeapBed_main(int argc, char* argv[]);

#endif  // HEAP_BED_HEAPBED_MAIN_H_
