// RoomFitBed's state report: the number of rooms, each room as its building, number, capacity and
// the name of the course placed in it ("." for none); then each course as its name, size and
// whether it is still available (1) or placed (0).
#include "CourseUtilities.h"
#include "Observe_Record.h"
#include "RoomUtilities.h"

template <>
void observeState(const char* kind, RoomArrayType* const& rooms, CourseArrayType* const& courses) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  observeNumber(rooms->size);
  for (int index = 0; index < rooms->size; index++) {
    const RoomType& room = rooms->array[index];
    observeName(room.buildingName);
    observeNumber(room.roomNumber);
    observeNumber(room.roomCapacity);
    const bool placed = room.courseIndex >= 0 && room.courseIndex < courses->size;
    if (placed) {
      observeName(courses->array[room.courseIndex].courseName);
    } else {
      observeNull();
    }
  }
  for (int index = 0; index < courses->size; index++) {
    observeName(courses->array[index].courseName);
    observeNumber(courses->array[index].courseSize);
    observeNumber(courses->array[index].available ? 1 : 0);
  }
  observeEndLine();
}
