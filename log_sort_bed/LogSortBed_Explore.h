// LogSortBed in Explore: the growable state table, driven one operation at a time by the
// commands of Explore_Command.h over StateUtilities_LogN's own functions, its growth shown in
// every answer.
//
// The module's table never refuses a record; Explore keeps at most EXPLORE_TABLE_LIMIT, so that
// every sort stays a short step in the page. A new session's table has room for
// EXPLORE_INITIAL_CAPACITY records, as LogSortBed's does. TEXT is a record as
// "name/population/growth/majority"; the size line is "Size: N, capacity C". Operations:
//   add NAME POPULATION GROWTH MAJORITY   addElementFromData (doubling the room when full);
//                              "Added TEXT", or "Refused: Explore keeps at most 1000 records";
//                              a name over 63 characters is cut by its field, and a line says so
//   load FILE                  uploadStateData into a new table whose records are then added:
//                              "Loaded N records", or "Refused: the file cannot be opened", or
//                              "Refused: N more records would pass 1000", the table unchanged
//   generate COUNT KIND SEED   COUNT (up to 1000) records in place of the table, made from their
//                              keys as SquareSortBed's are; "Generated COUNT records"
//   merge, quick, reverse      runMergeSortByName, runQuickSortByPopulation, reverseArray
//   show                       displayData (printed)
//   clear                      a new empty table: "Table cleared"
// Every answer ends with the size line. The state report is "table"
// (log_sort_bed/LogSortBed_States.cpp).

#ifndef LOG_SORT_BED_LOGSORTBED_EXPLORE_H_
#define LOG_SORT_BED_LOGSORTBED_EXPLORE_H_

#include "StateUtilities_LogN.h"

// Room of a new table, as LogSortBed's driver makes it.
constexpr int EXPLORE_INITIAL_CAPACITY = 10;

// Most records an Explore table holds.
constexpr int EXPLORE_TABLE_LIMIT = 1000;

struct ExploreStructureType {
  StateArrayType* table;  // owned
};

#endif  // LOG_SORT_BED_LOGSORTBED_EXPLORE_H_
