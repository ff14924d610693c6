// RoomFitBed in Explore: the room and course lists and the backtracking fit search, driven one
// operation at a time by the commands of Explore_Command.h over the modules' own functions and
// the search of RoomFitBed's main source (fitClassRooms).
//
// The lists hold at most MAX_NUM_ROOMS rooms and MAX_NUM_COURSES courses, as RoomFitBed's do.
// The modules never take a record out of a list, so a removal makes a new list through the
// module (addRoomFromRoom, addCourseWithCourse) from every other record, in order. A placement
// names courses by position, so every change of the lists clears the placement (each room
// without a course, each course available); a search starts from that cleared placement too.
// ROOM is setRoomDataString's text, COURSE setCourseDataString's; the size line is
// "Rooms: R of 25; courses: C of 25". Operations:
//   room BUILDING NUMBER CAPACITY   addRoomWithData: "Added ROOM", or "Refused: the room list is
//                              full"; a building name over 63 characters is cut by its field,
//                              and a line says so
//   course NAME SIZE           addCourseWithData: "Added COURSE", or "Refused: the course list
//                              is full"; a name over 15 characters is cut likewise
//   removeroom BUILDING NUMBER  the first room equal by compareRooms: "Removed ROOM" or
//                              "Not found: BUILDING NUMBER"
//   removecourse NAME          the first course equal by compareStrings: "Removed COURSE" or
//                              "Not found: NAME"
//   load FILE                  uploadData of RoomFitBed, which fills both lists afresh
//                              (printed as it reads): "Loaded", or "Refused: the file cannot be
//                              opened" (the loader has then emptied the room list, not the
//                              course list)
//   fit [verbose]              fitClassRooms from level 0, quiet or printing every trial (the
//                              verbose search tries every placement, so it takes at most
//                              MAX_VERBOSE_ROOMS rooms): "Every room has a course" and the
//                              module's fit list (printed), or "No placement fills every room"
//   show                       displayList (printed)
//   clear                      both lists emptied: "Lists cleared"
// Every answer ends with the size line. The state report is "rooms"
// (room_fit_bed/RoomFitBed_States.cpp).

#ifndef ROOM_FIT_BED_ROOMFITBED_EXPLORE_H_
#define ROOM_FIT_BED_ROOMFITBED_EXPLORE_H_

#include "CourseUtilities.h"
#include "RoomUtilities.h"

// Most rooms the verbose search is run on.
constexpr int MAX_VERBOSE_ROOMS = 8;

struct ExploreStructureType {
  RoomArrayType* rooms;      // owned
  CourseArrayType* courses;  // owned
};

#endif  // ROOM_FIT_BED_ROOMFITBED_EXPLORE_H_
