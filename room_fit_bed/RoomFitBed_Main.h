// What RoomFitBed's main source offers other code: its loader and its placement search, and its
// main as a test or fuzz target calls it (the library that compiles the main source again names
// it RoomFitBed_main).
//
// Rules: both work on lists that the caller owns. The loader reads one file through the
// file-input module and closes it again; the search changes only the rooms' courseIndex and the
// courses' available flag, and allocates nothing.

#ifndef ROOM_FIT_BED_ROOMFITBED_MAIN_H_
#define ROOM_FIT_BED_ROOMFITBED_MAIN_H_

#include "CourseUtilities.h"
#include "RoomUtilities.h"

// Fills both lists from fileName, printing a line for each record read; returns false, printing
// nothing, only when the file cannot be opened. Each section ends at its end marker, at the end
// of the file, or when its list is full (further records of the section are read and dropped).
bool uploadData(const char* fileName, CourseArrayType* courses, RoomArrayType* rooms);

// Places one course in every room from level on, rooms and courses taken in list order, a course
// fitting only while available and smaller than the room's capacity. Returns true with the
// placement in the lists, or false with every room from level on at NO_CLASS and the courses as
// they were. With verboseFlag every trial is printed; without it a level that cannot be completed
// is given up at once, which finds the same placement without an exhaustive walk.
bool fitClassRooms(CourseArrayType* courses, RoomArrayType* rooms, int level, bool verboseFlag);

// The whole program over "InputFiles/in_6.txt" in the working folder; returns 0.
int RoomFitBed_main();

#endif  // ROOM_FIT_BED_ROOMFITBED_MAIN_H_
