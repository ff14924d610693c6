// The classrooms: the room record, a fixed-capacity list of them, and the list of placements.
//
// Rules: a list owns one block of capacity records; records are appended at index size and never
// removed, so the list keeps the order in which they came. A full list refuses further records
// and stays unchanged. A building name keeps at most BUILDING_NAME_SIZE - 1 characters; a longer
// one is cut when it is stored. A room's courseIndex names a course of the course list, or is
// NO_CLASS. clearRoomArray releases block and list and accepts nullptr.

#ifndef ROOM_FIT_BED_ROOMUTILITIES_H_
#define ROOM_FIT_BED_ROOMUTILITIES_H_

#include "CourseUtilities.h"

constexpr int MAX_NUM_ROOMS = 25;

// The courseIndex of a room that holds no course.
constexpr int NO_CLASS = -1;

// Bytes of a building name, terminator included.
constexpr int BUILDING_NAME_SIZE = 64;

// Bytes a destination of setRoomDataString must hold; the longest text fits.
constexpr int ROOM_TEXT_SIZE = 160;

struct RoomType {
  char buildingName[BUILDING_NAME_SIZE];
  int roomNumber;
  int roomCapacity;  // number of seats
  int courseIndex;   // index of the course placed here, or NO_CLASS
};

struct RoomArrayType {
  RoomType* array;  // capacity records, the first size in use
  int size;
  int capacity;
};

// Returns a new empty list with room for capacity rooms (none for a capacity below 1).
RoomArrayType* createRoomArray(int capacity);

// Releases the block and the list; returns the empty handle.
RoomArrayType* clearRoomArray(RoomArrayType* rooms);

// Appends a room; returns false, with the list unchanged, when the list is full.
bool addRoomWithData(RoomArrayType* rooms, const char* buildingName, int roomNumber,
                     int roomCapacity, int courseIndex);

// Appends a copy of room; returns false, with the list unchanged, when the list is full.
bool addRoomFromRoom(RoomArrayType* rooms, RoomType room);

// Returns compareStrings of the building names, or when they are equal the sign and size of the
// difference of the room numbers (first minus second, kept within the range of int).
int compareRooms(const RoomType& left, const RoomType& right);

// Copies all four fields of source into destination.
void deepCopyRoom(RoomType* destination, RoomType source);

// Writes "Building Name: %s, Room Number: %d, Room Capacity: %3d" into destination
// (ROOM_TEXT_SIZE bytes).
void setRoomDataString(char* destination, RoomType room);

// Prints the heading of the fit list and one line per room: its text, " - " and the text of the
// course placed in it ("No course placed" for a room without one).
void displayList(const CourseArrayType* courses, const RoomArrayType* rooms);

#endif  // ROOM_FIT_BED_ROOMUTILITIES_H_
