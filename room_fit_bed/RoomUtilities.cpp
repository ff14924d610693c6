/*
 * Holds classrooms in a heap block of fixed length, orders and copies them, and prints which
 * course each one received. Rooms refer to courses by index into a separate course list, so
 * displayList needs the very list the indexes were made for, with its order unchanged. Both append
 * functions go through addRoomWithData, which stores courseIndex as given, without checking it
 * against a course list.
 */
#include "RoomUtilities.h"

#include <climits>
#include <cstdio>

#include "BasicUtilities.h"

RoomArrayType* createRoomArray(int capacity) {
  if (capacity < 0) {
    capacity = 0;
  }
  RoomArrayType* rooms = new RoomArrayType;
  rooms->array = new RoomType[capacity];
  rooms->size = 0;
  rooms->capacity = capacity;
  return rooms;
}

RoomArrayType* clearRoomArray(RoomArrayType* rooms) {
  if (rooms != nullptr) {
    delete[] rooms->array;
    delete rooms;
  }
  return nullptr;
}

bool addRoomWithData(RoomArrayType* rooms, const char* buildingName, int roomNumber,
                     int roomCapacity, int courseIndex) {
  if (rooms->size >= rooms->capacity) {
    return false;
  }
  RoomType& room = rooms->array[rooms->size];
  copyString(room.buildingName, buildingName, BUILDING_NAME_SIZE);
  room.roomNumber = roomNumber;
  room.roomCapacity = roomCapacity;
  room.courseIndex = courseIndex;
  ++rooms->size;
  return true;
}

bool addRoomFromRoom(RoomArrayType* rooms, RoomType room) {
  return addRoomWithData(rooms, room.buildingName, room.roomNumber, room.roomCapacity,
                         room.courseIndex);
}

int compareRooms(const RoomType& left, const RoomType& right) {
  const int nameOrder = compareStrings(left.buildingName, right.buildingName);
  if (nameOrder != 0) {
    return nameOrder;
  }
  // The subtraction is done in long long because two int values can lie further apart than int can
  // hold: -2147483648 minus 2147483647 is -4294967295, which the checks below turn into INT_MIN.
  // The sign therefore stays right for far-apart room numbers.
  const long long difference = static_cast<long long>(left.roomNumber) - right.roomNumber;
  if (difference > INT_MAX) {
    return INT_MAX;
  }
  if (difference < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(difference);
}

void deepCopyRoom(RoomType* destination, RoomType source) {
  copyString(destination->buildingName, source.buildingName, BUILDING_NAME_SIZE);
  destination->roomNumber = source.roomNumber;
  destination->roomCapacity = source.roomCapacity;
  destination->courseIndex = source.courseIndex;
}

void setRoomDataString(char* destination, RoomType room) {
  // The longest text has 15 + 63 + 15 + 11 + 17 + 11 = 132 characters, which fits ROOM_TEXT_SIZE
  // with its terminator.
  std::snprintf(destination, ROOM_TEXT_SIZE,
                "Building Name: %s, Room Number: %d, Room Capacity: %3d", room.buildingName,
                room.roomNumber, room.roomCapacity);
}

void displayList(const CourseArrayType* courses, const RoomArrayType* rooms) {
  char roomText[ROOM_TEXT_SIZE];
  char courseText[COURSE_TEXT_SIZE];
  std::printf("\nClassroom/Course Request Fit List\n");
  std::printf("=================================\n");
  for (int index = 0; index < rooms->size; ++index) {
    const RoomType& room = rooms->array[index];
    setRoomDataString(roomText, room);
    // Both ends are checked before the index is used, so NO_CLASS and an index past the loaded
    // courses print as a room without a course.
    if (room.courseIndex >= 0 && room.courseIndex < courses->size) {
      setCourseDataString(courseText, courses->array[room.courseIndex]);
      std::printf("%s - %s\n", roomText, courseText);
    } else {
      std::printf("%s - No course placed\n", roomText);
    }
  }
}
