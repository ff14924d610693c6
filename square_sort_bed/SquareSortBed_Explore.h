// SquareSortBed in Explore: the fixed state table, driven one operation at a time by the commands
// of Explore_Command.h over StateUtilities' own functions. The sorts work on the table itself, so
// the learner sees each sort take the table as the last operation left it.
//
// The table holds at most EXPLORE_TABLE_CAPACITY records, as SquareSortBed's does. TEXT is a
// record as "name/population/growth/majority"; the size line is "Size: N of 50". Operations:
//   add NAME POPULATION GROWTH MAJORITY   addElementFromData; "Added TEXT", or "Refused: the table
//                              is full"; a name over 63 characters is cut by its field, and a line
//                              says so; MAJORITY is one character
//   load FILE                  uploadStateData in place of the table ("Loaded N records"; the
//                              module prints its line when the file cannot be opened)
//   generate COUNT KIND SEED   COUNT (up to 50) records in place of the table, each from its key
//                              (Explore_Generate.h, keys 0 to 99999): named generatedExploreName,
//                              population the key, growth the key / 100000, majority 'D' for an
//                              even key, 'R' for an odd one; "Generated COUNT records"
//   bubble, insertion, selection  the sort by name, by population, by growth
//   find NAME, remove NAME     findStateByName, removeStateByName: "Found: TEXT", "Removed: TEXT"
//                              or "Not found: NAME"
//   show                       displayData (printed)
//   clear                      the table emptied: "Table cleared"
// Every answer but find's ends with the size line. The state report is "table"
// (square_sort_bed/SquareSortBed_States.cpp).

#ifndef SQUARE_SORT_BED_SQUARESORTBED_EXPLORE_H_
#define SQUARE_SORT_BED_SQUARESORTBED_EXPLORE_H_

#include "StateUtilities.h"

// Records the table holds, as many as SquareSortBed's driver gives it.
constexpr int EXPLORE_TABLE_CAPACITY = 50;

struct ExploreStructureType {
  StateDataType* table;  // owned, EXPLORE_TABLE_CAPACITY records
  int size;              // records in use, from index 0
};

#endif  // SQUARE_SORT_BED_SQUARESORTBED_EXPLORE_H_
