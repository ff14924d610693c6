// What BstBed's main source offers other code: its loader, and its main as a test or fuzz target
// calls it (the library that compiles the main source again names it BstBed_main).

#ifndef BST_BED_BSTBED_MAIN_H_
#define BST_BED_BSTBED_MAIN_H_

#include "BST_Utility.h"

// Reads every record of fileName into the tree, printing one line per record. Returns the number
// of record lines read (a repeated state counts each time); 0 when the file cannot be opened.
int getDataFromFile(const char* fileName, StateNodeType** rootPtr);

// The whole program over "StateTempData.csv" in the working folder; returns 0.
int BstBed_main();

#endif  // BST_BED_BSTBED_MAIN_H_
