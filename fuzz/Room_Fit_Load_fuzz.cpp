// Fuzzes RoomFitBed's loader: each run writes the input as InputFiles/in_6.txt, loads rooms and
// courses with uploadData (from the program's main source), then runs
// the quiet placement search that the program runs and shows the lists. Both lists must stay
// within their capacity with every name ended within its field, the file must be closed again,
// and the search must leave a sound placement: on success every room holds its own course, one
// that fits it; on failure no room holds a course and every course is still available. The
// traced search tries every order of the courses, so it runs only on lists of at most
// MAX_TRACED_ROOMS rooms, and must then give the same placement as the quiet one.

#include <vector>

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"
#include "RoomFitBed_Main.h"

namespace {

constexpr char DATA_FOLDER[] = "InputFiles";
constexpr char DATA_FILE[] = "InputFiles/in_6.txt";
constexpr int MAX_TRACED_ROOMS = 3;

void checkLists(const CourseArrayType& courses, const RoomArrayType& rooms) {
  FUZZ_CHECK(courses.size >= 0 && courses.size <= courses.capacity);
  FUZZ_CHECK(rooms.size >= 0 && rooms.size <= rooms.capacity);
  for (int index = 0; index < courses.size; ++index) {
    FUZZ_CHECK(fuzz_support::isTerminatedWithin(courses.array[index].courseName, COURSE_NAME_SIZE));
  }
  for (int index = 0; index < rooms.size; ++index) {
    FUZZ_CHECK(
        fuzz_support::isTerminatedWithin(rooms.array[index].buildingName, BUILDING_NAME_SIZE));
  }
}

// Counts the courses no longer available.
int countPlacedCourses(const CourseArrayType& courses) {
  int placed = 0;
  for (int index = 0; index < courses.size; ++index) {
    placed += courses.array[index].available ? 0 : 1;
  }
  return placed;
}

void checkPlacement(const CourseArrayType& courses, const RoomArrayType& rooms, bool found) {
  for (int index = 0; index < rooms.size; ++index) {
    const int courseIndex = rooms.array[index].courseIndex;
    if (!found) {
      FUZZ_CHECK(courseIndex == NO_CLASS);
      continue;
    }
    FUZZ_CHECK(courseIndex >= 0 && courseIndex < courses.size);
    const CourseType& course = courses.array[courseIndex];
    FUZZ_CHECK(!course.available && course.courseSize < rooms.array[index].roomCapacity);
  }
  // A course placed twice would leave fewer courses taken than rooms filled.
  FUZZ_CHECK(countPlacedCourses(courses) == (found ? rooms.size : 0));
}

// Returns the course index of every room.
std::vector<int> placementOf(const RoomArrayType& rooms) {
  std::vector<int> placement;
  for (int index = 0; index < rooms.size; ++index) {
    placement.push_back(rooms.array[index].courseIndex);
  }
  return placement;
}

// Empties every room and makes every course available again, as after a failed search.
void resetPlacement(CourseArrayType* courses, RoomArrayType* rooms) {
  for (int index = 0; index < rooms->size; ++index) {
    rooms->array[index].courseIndex = NO_CLASS;
  }
  for (int index = 0; index < courses->size; ++index) {
    courses->array[index].available = true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  fuzz_support::makeScratchSubfolder(DATA_FOLDER);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile(DATA_FILE, data, size);
  RoomArrayType* rooms = createRoomArray(MAX_NUM_ROOMS);
  CourseArrayType* courses = createCourseArray(MAX_NUM_COURSES);
  FUZZ_CHECK(uploadData(DATA_FILE, courses, rooms));
  FUZZ_CHECK(!checkForInputFileOpen());
  checkLists(*courses, *rooms);
  checkPlacement(*courses, *rooms, false);

  const bool traced = rooms->size <= MAX_TRACED_ROOMS;
  bool tracedFound = false;
  std::vector<int> tracedPlacement;
  if (traced) {
    tracedFound = fitClassRooms(courses, rooms, 0, true);
    checkPlacement(*courses, *rooms, tracedFound);
    tracedPlacement = placementOf(*rooms);
    resetPlacement(courses, rooms);
  }
  const bool found = fitClassRooms(courses, rooms, 0, false);
  checkPlacement(*courses, *rooms, found);
  FUZZ_CHECK(!traced || (found == tracedFound && placementOf(*rooms) == tracedPlacement));
  displayList(courses, rooms);
  checkLists(*courses, *rooms);

  rooms = clearRoomArray(rooms);
  courses = clearCourseArray(courses);
  return 0;
}
