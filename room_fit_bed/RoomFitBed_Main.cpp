// RoomFitBed: places one requested course in every classroom by a recursive backtracking search.
//
// Run: RoomFitBed (no arguments), from the folder that holds InputFiles/in_6.txt. The file has a
// header line, one line per room (building name, room number and seats, separated by commas), the
// line "End Room Data", a header line for the courses, one line per course (name and number of
// students) and the line "End Class Data":
//
//   Room List
//   Hartley Science Center,110,40
//   End Room Data
//   Course List
//   BIO 101,35
//   End Class Data
//
// Rooms and courses are tried in file order; a course fits a room only when it has fewer students
// than the room has seats. The program prints the records as it loads them, then the placement
// found or a failure line; a missing file prints "Upload failure". The exit status is always 0.
//
// A run on the sample data; these lines stand in tests/golden/sample_file/expected_stdout:
//
//   | Start Solution Search
//   |
//   | Fit Classroom Success: Solution Found.
//   |
//   | Classroom/Course Request Fit List
//   | =================================

#include "RoomFitBed_Main.h"

#include <cstdio>
#include <cstring>

#include "BasicUtilities.h"
#include "File_Input_Utility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"

// Bytes of the loader's text buffer: the longest text a file read stores, and its terminator.
constexpr int LOAD_TEXT_SIZE = MAX_FILE_TEXT_LENGTH + 1;

// Returns true when name is exactly marker, case included.
static bool privateIsMarker(const char* name, const char* marker) {
  return std::strcmp(name, marker) == 0;
}

// Reads the room lines up to "End Room Data" or the end of the file; name holds the first name.
static void privateLoadRooms(RoomArrayType* rooms, char* name, bool verboseFlag) {
  while (!checkForEndOfInputFile() && !privateIsMarker(name, "End Room Data")) {
    const int roomNumber = readIntegerFromFile();
    readCharacterFromFile();
    const int roomCapacity = readIntegerFromFile();
    if (rooms->size < rooms->capacity) {
      name[BUILDING_NAME_SIZE - 1] = '\0';
      if (verboseFlag) {
        std::printf("Nm: %s, Num: %d, cap: %d\n", name, roomNumber, roomCapacity);
      }
      addRoomWithData(rooms, name, roomNumber, roomCapacity, NO_CLASS);
    }
    readStringToDelimiterFromFile(',', name);
  }
}

// Reads the course lines up to "End Class Data" or the end of the file; name holds the first.
static void privateLoadCourses(CourseArrayType* courses, char* name, bool verboseFlag) {
  while (!checkForEndOfInputFile() && !privateIsMarker(name, "End Class Data")) {
    const int courseSize = readIntegerFromFile();
    if (courses->size < courses->capacity) {
      name[COURSE_NAME_SIZE - 1] = '\0';
      if (verboseFlag) {
        std::printf("Nm: %s, sz: %d\n", name, courseSize);
      }
      addCourseWithData(courses, name, courseSize, true);
    }
    readStringToDelimiterFromFile(',', name);
  }
}

bool uploadData(const char* fileName, CourseArrayType* courses, RoomArrayType* rooms) {
  const bool verboseFlag = true;
  char text[LOAD_TEXT_SIZE];

  rooms->size = 0;
  if (!openInputFile(fileName)) {
    return false;
  }
  if (verboseFlag) {
    std::printf("\n==========Upload start\n");
  }
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  privateLoadRooms(rooms, text, verboseFlag);

  courses->size = 0;
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  privateLoadCourses(courses, text, verboseFlag);

  if (verboseFlag) {
    std::printf("==========Upload end\n\n");
  }
  closeInputFile();
  return true;
}

// Returns true when course may go into room: still available and smaller than its capacity.
static bool privateCourseFits(const CourseType& course, const RoomType& room) {
  return course.available && course.courseSize < room.roomCapacity;
}

// Prints the lines of a placement that has just been made.
static void privatePrintSuccess(const CourseType& course, const char* roomText) {
  printSpaces(2);
  std::printf("Trying Course Name: %s, Course Size: %d - Success!\n", course.courseName,
              course.courseSize);
  printSpaces(6);
  std::printf("Course Name: %s, Course Size: %d will fit in %s\n", course.courseName,
              course.courseSize, roomText);
}

// Prints the fall-back line of a level that found nothing, naming the course at the level's
// index when there is one, then the two blanks that begin the caller's next line.
static void privatePrintFallBack(const CourseArrayType* courses, int level) {
  if (level < courses->size) {
    const CourseType& course = courses->array[level];
    std::printf("\nCourse Name: %s, Course Size: %d - recursion fell back to Recursion Level %d\n",
                course.courseName, course.courseSize, level - 1);
  }
  printSpaces(2);
}

// Returns the number of available courses with fewer students than capacity.
static int privateCountFittingCourses(const CourseArrayType* courses, int capacity) {
  int count = 0;
  for (int index = 0; index < courses->size; ++index) {
    const CourseType& course = courses->array[index];
    if (course.available && course.courseSize < capacity) {
      ++count;
    }
  }
  return count;
}

// Returns true when the rooms from level on can each still get a different available course.
// A course that fits a room fits every room with more seats, so it is enough to check, for each
// of these rooms, that the rooms with at most its seats are no more than the courses that fit it.
static bool privateRoomsCanBeFilled(const CourseArrayType* courses, const RoomArrayType* rooms,
                                    int level) {
  for (int index = level; index < rooms->size; ++index) {
    const int capacity = rooms->array[index].roomCapacity;
    int roomsNoLarger = 0;
    for (int other = level; other < rooms->size; ++other) {
      if (rooms->array[other].roomCapacity <= capacity) {
        ++roomsNoLarger;
      }
    }
    if (roomsNoLarger > privateCountFittingCourses(courses, capacity)) {
      return false;
    }
  }
  return true;
}

bool fitClassRooms(CourseArrayType* courses, RoomArrayType* rooms, int level, bool verboseFlag) {
  OBSERVE_CALL(level, rooms->size - 1);  // the rooms from level on are still to fill
  if (level >= rooms->size) {
    return true;
  }
  // The quiet search skips a level that cannot be completed: trying it would find nothing and
  // change nothing, but would take a time that grows factorially with the lists. The verbose
  // search still prints every trial.
  if (!verboseFlag && !privateRoomsCanBeFilled(courses, rooms, level)) {
    OBSERVE_CASE("cannot be completed", level);
    return false;
  }
  RoomType& room = rooms->array[level];
  char roomText[ROOM_TEXT_SIZE];
  setRoomDataString(roomText, room);
  if (verboseFlag) {
    std::printf("\nRecursion Level %d: Seeking a fit for %s\n", level, roomText);
  }
  for (int index = 0; index < courses->size; ++index) {
    CourseType& course = courses->array[index];
    if (verboseFlag) {
      printSpaces(2);
    }
    OBSERVE_TRY(level, course.courseName);
    if (privateCourseFits(course, room)) {
      OBSERVE_PLACEMENT(level, course.courseName);
      room.courseIndex = index;
      course.available = false;
      if (verboseFlag) {
        privatePrintSuccess(course, roomText);
      }
      if (fitClassRooms(courses, rooms, level + 1, verboseFlag)) {
        return true;
      }
      OBSERVE_UNDO(level, course.courseName);
      room.courseIndex = NO_CLASS;
      course.available = true;
    }
    if (verboseFlag) {
      std::printf("  Trying Course Name: %s, Course Size: %d - Failed!\n", course.courseName,
                  course.courseSize);
    }
  }
  if (verboseFlag) {
    privatePrintFallBack(courses, level);
  }
  return false;
}

int main() {
  const bool verboseFlag = false;

  std::printf("\nCourse/Classroom Fit Program\n");
  std::printf("============================\n");

  RoomArrayType* rooms = createRoomArray(MAX_NUM_ROOMS);
  CourseArrayType* courses = createCourseArray(MAX_NUM_COURSES);

  if (!uploadData("InputFiles/in_6.txt", courses, rooms)) {
    std::printf("Upload failure\n");
  } else {
    std::printf("Start Solution Search\n");
    OBSERVE_STATE("rooms", rooms, courses);
    const bool found = fitClassRooms(courses, rooms, 0, verboseFlag);
    OBSERVE_STATE("rooms", rooms, courses);
    if (found) {
      std::printf("\nFit Classroom Success: Solution Found.\n");
      displayList(courses, rooms);
    } else {
      std::printf("\nFit Classroom Failure: Solution not found.\n");
    }
  }

  rooms = clearRoomArray(rooms);
  courses = clearCourseArray(courses);
  std::printf("\nEnd Course/Classroom Fit Program\n");
  return finishStandardOutput("RoomFitBed", 0);
}
