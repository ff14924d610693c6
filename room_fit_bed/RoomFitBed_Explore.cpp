/*
 * Turns command words into calls on a room list, a course list and the backtracking search that
 * pairs them. The table near the end ties each operation name to its word counts and its handler,
 * and the handlers index their words relying on those counts. A handler returns false, with an
 * error as its answer, before it has changed anything; a refusal by a list or by the loader still
 * returns true. Operations that change a list or start a search first or last reset the placement,
 * which is stored partly in the rooms and partly in the courses. Removals and clear replace the
 * list objects, so a list pointer must not be kept from one operation to the next.
 */
#include "RoomFitBed_Explore.h"

#include <climits>

#include "BasicUtilities.h"
#include "Explore_Command.h"
#include "Observe.h"
#include "RoomFitBed_Main.h"

static std::string privateRoomText(const RoomType& room) {
  char text[ROOM_TEXT_SIZE];
  setRoomDataString(text, room);
  return text;
}

// The longest text is 13 + 15 + 15 + 11 = 54 characters (label, name, label, lowest int), so it
// fits the buffer with its terminator. The return copies it into a string before the buffer goes.
static std::string privateCourseText(const CourseType& course) {
  char text[COURSE_TEXT_SIZE];
  setCourseDataString(text, course);
  return text;
}

// Starts with a line break so that it can be appended to any answer; privateShow, which has no
// text before it, cuts that break off.
static std::string privateSizeLine(const ExploreStructureType* structure) {
  return formatExplore("\nRooms: %d of %d; courses: %d of %d", structure->rooms->size,
                       structure->rooms->capacity, structure->courses->size,
                       structure->courses->capacity);
}

// Every room without a course and every course available.
static void privateClearPlacement(ExploreStructureType* structure) {
  // A placement is held twice, as the room's courseIndex and as the course's cleared available
  // flag. Resetting only one side would leave a course barred from the search with no room holding
  // it.
  for (int index = 0; index < structure->rooms->size; index++) {
    structure->rooms->array[index].courseIndex = NO_CLASS;
  }
  for (int index = 0; index < structure->courses->size; index++) {
    structure->courses->array[index].available = true;
  }
}

static bool privateRoom(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  int number = 0;
  int capacity = 0;
  // Both numbers are read before anything changes, and the first that fails ends the reading, so
  // the answer names that one. Any int is accepted, negative ones included.
  if (!readExploreInteger(words[2], INT_MIN, INT_MAX, &number, answer) ||
      !readExploreInteger(words[3], INT_MIN, INT_MAX, &capacity, answer)) {
    return false;
  }
  privateClearPlacement(structure);
  RoomArrayType* rooms = structure->rooms;
  if (addRoomWithData(rooms, words[1].c_str(), number, capacity, NO_CLASS)) {
    *answer = "Added " + privateRoomText(rooms->array[rooms->size - 1]);
    // The record holds the cut name while words[1] is still whole, so the length has to be judged
    // on the word.
    noteExploreCut(answer, words[1], BUILDING_NAME_SIZE - 1);
  } else {
    *answer = "Refused: the room list is full";
  }
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateCourse(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  int size = 0;
  if (!readExploreInteger(words[2], INT_MIN, INT_MAX, &size, answer)) {
    return false;
  }
  privateClearPlacement(structure);
  CourseArrayType* courses = structure->courses;
  if (addCourseWithData(courses, words[1].c_str(), size, true)) {
    *answer = "Added " + privateCourseText(courses->array[courses->size - 1]);
    noteExploreCut(answer, words[1], COURSE_NAME_SIZE - 1);
  } else {
    *answer = "Refused: the course list is full";
  }
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateRemoveRoom(ExploreStructureType* structure, const ExploreWordsType& words,
                              std::string* answer) {
  int number = 0;
  if (!readExploreInteger(words[2], INT_MIN, INT_MAX, &number, answer)) {
    return false;
  }
  RoomType key{};
  // The name is cut exactly as it was when stored; otherwise a room entered with an overlong name
  // could not be found by typing that same name.
  copyString(key.buildingName, words[1].c_str(), BUILDING_NAME_SIZE);
  key.roomNumber = number;
  RoomArrayType* rooms = structure->rooms;
  // The new list has the old capacity, so every kept record fits and the results of the appends
  // need no check.
  RoomArrayType* kept = createRoomArray(rooms->capacity);
  bool removed = false;
  *answer = "Not found: " + words[1] + " " + words[2];
  for (int index = 0; index < rooms->size; index++) {
    // Once removed is set, later equal rooms are kept: of two equal rooms only the first goes.
    // When nothing matches, the list is still rebuilt with the same records.
    if (!removed && compareRooms(rooms->array[index], key) == 0) {
      removed = true;
      *answer = "Removed " + privateRoomText(rooms->array[index]);
    } else {
      addRoomFromRoom(kept, rooms->array[index]);
    }
  }
  clearRoomArray(rooms);
  structure->rooms = kept;
  // Runs after the new list is in place, because the copied records may still carry course
  // positions from the last search.
  privateClearPlacement(structure);
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateRemoveCourse(ExploreStructureType* structure, const ExploreWordsType& words,
                                std::string* answer) {
  char name[COURSE_NAME_SIZE];
  copyString(name, words[1].c_str(), COURSE_NAME_SIZE);
  CourseArrayType* courses = structure->courses;
  CourseArrayType* kept = createCourseArray(courses->capacity);
  bool removed = false;
  *answer = "Not found: " + words[1];
  for (int index = 0; index < courses->size; index++) {
    // The comparison ignores case, so "art" removes "ART"; only the first match is dropped.
    if (!removed && compareStrings(courses->array[index].courseName, name) == 0) {
      removed = true;
      *answer = "Removed " + privateCourseText(courses->array[index]);
    } else {
      addCourseWithCourse(kept, courses->array[index]);
    }
  }
  clearCourseArray(courses);
  structure->courses = kept;
  // Later courses have moved down by one: after removing course 2, a room holding index 4 would
  // name the course that used to be at 5.
  privateClearPlacement(structure);
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateLoad(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  // Must come before the load: when the file cannot be opened, the loader empties the rooms but
  // keeps the courses, and these would otherwise stay marked as placed in rooms that are gone.
  privateClearPlacement(structure);
  const bool loaded = uploadData(words[1].c_str(), structure->courses, structure->rooms);
  *answer = loaded ? "Loaded" : "Refused: the file cannot be opened";
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateFit(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  const bool verbose = words.size() == 2;
  if (verbose && words[1] != "verbose") {
    *answer = "error: fit takes nothing or verbose";
    return false;
  }
  // Eight rooms pass and nine are refused. The limit spares the quiet search, which gives up early
  // on levels that cannot be completed. As this check precedes the reset, an error leaves the last
  // placement for show.
  if (verbose && structure->rooms->size > MAX_VERBOSE_ROOMS) {
    *answer = formatExplore("error: the verbose search takes at most %d rooms", MAX_VERBOSE_ROOMS);
    return false;
  }
  privateClearPlacement(structure);
  // With no rooms the search succeeds at once. A failed search has undone each of its trials, so
  // the lists are left as cleared.
  if (fitClassRooms(structure->courses, structure->rooms, 0, verbose)) {
    displayList(structure->courses, structure->rooms);
    *answer = "Every room has a course";
  } else {
    *answer = "No placement fills every room";
  }
  *answer += privateSizeLine(structure);
  return true;
}

static bool privateShow(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  // The placement is deliberately not reset here, so the list shows what the last successful fit
  // left.
  displayList(structure->courses, structure->rooms);
  *answer = privateSizeLine(structure).substr(1);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  structure->rooms = clearRoomArray(structure->rooms);
  structure->courses = clearCourseArray(structure->courses);
  structure->rooms = createRoomArray(MAX_NUM_ROOMS);
  structure->courses = createCourseArray(MAX_NUM_COURSES);
  *answer = "Lists cleared" + privateSizeLine(structure);
  return true;
}

// Each row gives the name, the argument text, the fewest and most words that may follow the name,
// and the handler. A handler that reads words[3] needs a minimum of 3 here.
const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"room", "BUILDING NUMBER CAPACITY", 3, 3, privateRoom},
    {"course", "NAME SIZE", 2, 2, privateCourse},
    {"removeroom", "BUILDING NUMBER", 2, 2, privateRemoveRoom},
    {"removecourse", "NAME", 1, 1, privateRemoveCourse},
    {"load", "FILE", 1, 1, privateLoad},
    {"fit", "[verbose]", 0, 1, privateFit},
    {"show", "", 0, 0, privateShow},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The seed is ignored, as nothing here draws random numbers. The caller owns the result and
// releases it with clearExploreStructure.
ExploreStructureType* createExploreStructure(std::uint32_t) {
  return new ExploreStructureType{createRoomArray(MAX_NUM_ROOMS),
                                  createCourseArray(MAX_NUM_COURSES)};
}

ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  // The lists are released before the structure that holds their only links; nullptr is accepted,
  // and the returned nullptr is for the caller's handle.
  if (structure != nullptr) {
    clearRoomArray(structure->rooms);
    clearCourseArray(structure->courses);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("rooms", structure->rooms, structure->courses);
}
