// Tests of RoomFitBed's text helpers, its lists, the loader and the backtracking search with
// its verbose trace.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BasicUtilities.h"
#include "CourseUtilities.h"
#include "File_Input_Utility.h"
#include "RoomFitBed_Main.h"
#include "RoomUtilities.h"
#include "String_Helper_Test_Support.h"
#include "Test_Support.h"

namespace {

using test_support::captureStdout;
using test_support::writeTempFile;

// The last rows pin the folding and its borders: '[' and '@' lie just outside the capitals and
// keep their codes, while "Z" is compared as 'z', so it sorts after "[". Digits are compared as
// characters, not as numbers, which puts "Hall 2" after "Hall 10".
TEST(CompareStrings, IgnoresCaseAndOrdersPrefixesFirst) {
  // The first difference of the characters with 'A' to 'Z' made small, else of the lengths.
  string_helper_test::expectComparisons(compareStrings, {
                                                            {"MAIN HALL", "main hall", 0},
                                                            {"Annex", "annex", 0},
                                                            {"", "", 0},
                                                            {"Main", "Main Hall", -5},
                                                            {"Main Hall", "Main", 5},
                                                            {"", "a", -1},
                                                            {"Annex", "Baxter", 'a' - 'b'},
                                                            {"baxter", "ANNEX", 'b' - 'a'},
                                                            {"Hall 2", "Hall 10", '2' - '1'},
                                                            {"abc", "ABD", 'c' - 'd'},
                                                            {"[", "a", '[' - 'a'},
                                                            {"@", "a", '@' - 'a'},
                                                            {"Z", "[", 'z' - '['},
                                                        });
}

// The neighbours of the capital range, '@' and '[', must come back unchanged, and so must '\xc9',
// which is negative where char is signed.
TEST(ToLowerCaseLetter, FoldsOnlyCapitalLetters) {
  const struct {
    char in;
    char out;
  } cases[] = {{'A', 'a'}, {'M', 'm'}, {'Z', 'z'}, {'a', 'a'}, {'z', 'z'},   {'@', '@'},
               {'[', '['}, {'0', '0'}, {'9', '9'}, {' ', ' '}, {'\n', '\n'}, {'\xc9', '\xc9'}};
  for (const auto& testCase : cases) {
    // The message shows the character as a number, since a line feed or a byte outside ASCII would
    // be unreadable in the report.
    EXPECT_EQ(toLowerCaseLetter(testCase.in), testCase.out) << static_cast<int>(testCase.in);
  }
}

using string_helper_test::BoundedCopyTest;
using string_helper_test::StringLengthTest;

// The shared suites are bound here to this program's own copyString and getStringLength, so their
// cases need not be written out again.
INSTANTIATE_STRING_HELPER_TEST(RoomFitBed, BoundedCopyTest, copyString);
INSTANTIATE_STRING_HELPER_TEST(RoomFitBed, StringLengthTest, getStringLength);

TEST(PrintSpaces, PrintsCountBlanksAndNothingForZeroOrLess) {
  EXPECT_EQ(captureStdout([] { printSpaces(3); }), "   ");
  EXPECT_EQ(captureStdout([] { printSpaces(0); }), "");
  EXPECT_EQ(captureStdout([] { printSpaces(-4); }), "");
}

// The width in %3d is a minimum: 30 gets one blank in front, 5 gets two, and 1500 is printed whole
// with all four digits. The courseIndex of the record has no effect on the text.
TEST(SetRoomDataString, PadsTheCapacityToThreeColumns) {
  RoomType room = {"Main Hall", 101, 30, NO_CLASS};
  char text[ROOM_TEXT_SIZE];
  setRoomDataString(text, room);
  EXPECT_STREQ(text, "Building Name: Main Hall, Room Number: 101, Room Capacity:  30");
  room = {"Kellogg Library", 7, 5, NO_CLASS};
  setRoomDataString(text, room);
  EXPECT_STREQ(text, "Building Name: Kellogg Library, Room Number: 7, Room Capacity:   5");
  room = {"Stadium", -2, 1500, 0};
  setRoomDataString(text, room);
  EXPECT_STREQ(text, "Building Name: Stadium, Room Number: -2, Room Capacity: 1500");
}

// The longest text combines a name of 63 characters with two numbers of eleven characters each,
// sign included. The lowest int is written as -2147483647 - 1 because 2147483648 by itself does
// not fit an int, and the minus sign is applied only after the literal has its type.
TEST(SetRoomDataString, LongestBuildingNameFits) {
  RoomType room = {"", -2147483647 - 1, -2147483647 - 1, NO_CLASS};
  const std::string name(BUILDING_NAME_SIZE - 1, 'B');
  copyString(room.buildingName, name.c_str(), BUILDING_NAME_SIZE);
  char text[ROOM_TEXT_SIZE];
  setRoomDataString(text, room);
  EXPECT_EQ(std::string(text),
            "Building Name: " + name + ", Room Number: -2147483648, Room Capacity: -2147483648");
}

TEST(SetCourseDataString, PadsTheSizeToThreeColumns) {
  CourseType course = {"BIO 101", 35, true};
  char text[COURSE_TEXT_SIZE];
  setCourseDataString(text, course);
  EXPECT_STREQ(text, "Course Name: BIO 101, Course Size:  35");
}

// The third append meets size 2 at capacity 2 and is refused, and the checks that follow show the
// first two records intact. The courseIndex 3 of Annex is stored although there is no course list
// here, because appending does not check it.
TEST(RoomArray, AppendsInOrderUntilFull) {
  RoomArrayType* rooms = createRoomArray(2);
  EXPECT_TRUE(addRoomWithData(rooms, "Main Hall", 101, 30, NO_CLASS));
  RoomType annex = {"Annex", 5, 20, 3};
  EXPECT_TRUE(addRoomFromRoom(rooms, annex));
  EXPECT_FALSE(addRoomWithData(rooms, "Library", 1, 50, NO_CLASS));
  ASSERT_EQ(rooms->size, 2);
  EXPECT_STREQ(rooms->array[0].buildingName, "Main Hall");
  EXPECT_EQ(rooms->array[0].courseIndex, NO_CLASS);
  EXPECT_STREQ(rooms->array[1].buildingName, "Annex");
  EXPECT_EQ(rooms->array[1].roomCapacity, 20);
  EXPECT_EQ(rooms->array[1].courseIndex, 3);
  EXPECT_EQ(clearRoomArray(rooms), nullptr);
}

// The field has 64 bytes and one of them holds the terminator, so 63 of the 100 characters remain.
TEST(RoomArray, CutsBuildingNamesToSixtyThreeCharacters) {
  RoomArrayType* rooms = createRoomArray(1);
  const std::string name(100, 'N');
  EXPECT_TRUE(addRoomWithData(rooms, name.c_str(), 1, 10, NO_CLASS));
  EXPECT_EQ(std::string(rooms->array[0].buildingName), name.substr(0, 63));
  rooms = clearRoomArray(rooms);
}

// "Introduction to" is exactly 15 characters, the most that fits beside the terminator in 16
// bytes. Art is added as unavailable to show that the flag is taken over from the record and not
// reset to true.
TEST(CourseArray, AppendsInOrderUntilFullAndCutsNames) {
  CourseArrayType* courses = createCourseArray(2);
  EXPECT_TRUE(addCourseWithData(courses, "Introduction to Programming", 40, true));
  CourseType art = {"Art", 25, false};
  EXPECT_TRUE(addCourseWithCourse(courses, art));
  EXPECT_FALSE(addCourseWithData(courses, "Bio", 15, true));
  ASSERT_EQ(courses->size, 2);
  EXPECT_STREQ(courses->array[0].courseName, "Introduction to");
  EXPECT_TRUE(courses->array[0].available);
  EXPECT_STREQ(courses->array[1].courseName, "Art");
  EXPECT_FALSE(courses->array[1].available);
  EXPECT_EQ(clearCourseArray(courses), nullptr);
}

// The two spellings of Main Hall count as the same building, so the room numbers decide and 101 -
// 99 gives 2. Annex sorts first in spite of its higher number 500, since the number is looked at
// only when the names are equal.
TEST(CompareRooms, ByBuildingThenRoomNumber) {
  const RoomType mainHall = {"Main Hall", 101, 30, NO_CLASS};
  const RoomType mainHallUpper = {"MAIN HALL", 99, 40, NO_CLASS};
  const RoomType annex = {"Annex", 500, 20, NO_CLASS};
  EXPECT_EQ(compareRooms(mainHall, mainHallUpper), 2);
  EXPECT_EQ(compareRooms(mainHallUpper, mainHall), -2);
  EXPECT_GT(compareRooms(mainHall, annex), 0);
  EXPECT_LT(compareRooms(annex, mainHall), 0);
  EXPECT_EQ(compareRooms(mainHall, mainHall), 0);
  // The numbers are 4294967295 apart, which is more than int can hold. A difference wrapped to 32
  // bits would be 1 for low minus high and so have the wrong sign; only the sign is checked here.
  const RoomType low = {"X", -2147483647 - 1, 1, NO_CLASS};
  const RoomType high = {"X", 2147483647, 1, NO_CLASS};
  EXPECT_LT(compareRooms(low, high), 0);
  EXPECT_GT(compareRooms(high, low), 0);
}

// Each field of the destination starts with a value other than the source's, so a field left out
// of the copy would show. That is why the course begins as available and the source is not.
TEST(DeepCopy, CopiesEveryField) {
  RoomType room = {"", 0, 0, 0};
  deepCopyRoom(&room, RoomType{"Annex", 5, 20, 2});
  EXPECT_STREQ(room.buildingName, "Annex");
  EXPECT_EQ(room.roomNumber, 5);
  EXPECT_EQ(room.roomCapacity, 20);
  EXPECT_EQ(room.courseIndex, 2);
  CourseType course = {"", 0, true};
  deepCopyCourse(&course, CourseType{"Bio", 15, false});
  EXPECT_STREQ(course.courseName, "Bio");
  EXPECT_EQ(course.courseSize, 15);
  EXPECT_FALSE(course.available);
}

// Lists built from (name, number, capacity) rooms and (name, size) courses, released at the end.
class FitSearch : public ::testing::Test {
 protected:
  // GoogleTest calls this after a failed assertion too, so the lists are released on that path as
  // well. It releases whatever the members hold at the end, which lets a test put other lists in
  // their place.
  void TearDown() override {
    rooms_ = clearRoomArray(rooms_);
    courses_ = clearCourseArray(courses_);
  }

  // An ASSERT leaves only the function it stands in, so after a refused append the test itself
  // goes on with the failure recorded. The room starts at NO_CLASS, the state in which the search
  // expects it.
  void addRoom(const char* name, int number, int capacity) {
    ASSERT_TRUE(addRoomWithData(rooms_, name, number, capacity, NO_CLASS));
  }

  // The course starts as available; the search would pass over it otherwise.
  void addCourse(const char* name, int size) {
    ASSERT_TRUE(addCourseWithData(courses_, name, size, true));
  }

  // Runs the verbose search from level 0; returns its trace and stores its result in found_.
  std::string runVerbose() {
    return captureStdout([this] { found_ = fitClassRooms(courses_, rooms_, 0, true); });
  }

  // A failed search must hand back the lists as it found them, so this checks both sides of a
  // placement: the index in the room and the flag in the course.
  void expectNothingPlaced() {
    for (int index = 0; index < rooms_->size; ++index) {
      EXPECT_EQ(rooms_->array[index].courseIndex, NO_CLASS) << index;
    }
    for (int index = 0; index < courses_->size; ++index) {
      EXPECT_TRUE(courses_->array[index].available) << index;
    }
  }

  // GoogleTest builds a new fixture object for each test, so these initialisers give every test
  // its own empty lists.
  RoomArrayType* rooms_ = createRoomArray(MAX_NUM_ROOMS);
  CourseArrayType* courses_ = createCourseArray(MAX_NUM_COURSES);
  bool found_ = false;
};

// These are the texts that setRoomDataString makes for the two rooms used in the traces, with the
// capacity padded to three columns.
const char kMainHall[] = "Building Name: Main Hall, Room Number: 101, Room Capacity:  30";
const char kAnnex[] = "Building Name: Annex, Room Number: 5, Room Capacity:  20";

// Art (25) is below 30 and takes Main Hall. At level 1 it is no longer available, so its trial
// fails and Bio (15) goes into Annex with its 20 seats. Level 2 is past the last room and returns
// true before it prints anything, which is why the trace ends there.
TEST_F(FitSearch, ExampleTraceArtBeforeBio) {
  addRoom("Main Hall", 101, 30);
  addRoom("Annex", 5, 20);
  addCourse("Art", 25);
  addCourse("Bio", 15);
  const std::string trace = runVerbose();
  EXPECT_TRUE(found_);
  // The four blanks before "Trying" come from two places: the loop prints two before each trial,
  // and the success or failure line adds two of its own.
  EXPECT_EQ(trace, std::string("\nRecursion Level 0: Seeking a fit for ") + kMainHall + "\n" +
                       "    Trying Course Name: Art, Course Size: 25 - Success!\n" +
                       "      Course Name: Art, Course Size: 25 will fit in " + kMainHall + "\n" +
                       "\nRecursion Level 1: Seeking a fit for " + kAnnex + "\n" +
                       "    Trying Course Name: Art, Course Size: 25 - Failed!\n" +
                       "    Trying Course Name: Bio, Course Size: 15 - Success!\n" +
                       "      Course Name: Bio, Course Size: 15 will fit in " + kAnnex + "\n");
  EXPECT_EQ(rooms_->array[0].courseIndex, 0);
  EXPECT_EQ(rooms_->array[1].courseIndex, 1);
  EXPECT_FALSE(courses_->array[0].available);
  EXPECT_FALSE(courses_->array[1].available);
}

// Bio goes into Main Hall first, which leaves only Art for Annex, and 25 is not below 20. Level 1
// gives up, level 0 takes Bio back and reports it as failed, then tries Art. With Art in Main
// Hall, Bio is free for Annex.
TEST_F(FitSearch, ExampleTraceBioBeforeArtFallsBack) {
  addRoom("Main Hall", 101, 30);
  addRoom("Annex", 5, 20);
  addCourse("Bio", 15);
  addCourse("Art", 25);
  const std::string trace = runVerbose();
  EXPECT_TRUE(found_);
  // "Bio - Failed!" after the fall-back belongs to level 0, whose own two blanks were used up by
  // the earlier success line. The two blanks that the fall-back prints at its end keep the columns
  // aligned.
  EXPECT_EQ(trace,
            std::string("\nRecursion Level 0: Seeking a fit for ") + kMainHall + "\n" +
                "    Trying Course Name: Bio, Course Size: 15 - Success!\n" +
                "      Course Name: Bio, Course Size: 15 will fit in " + kMainHall + "\n" +
                "\nRecursion Level 1: Seeking a fit for " + kAnnex + "\n" +
                "    Trying Course Name: Bio, Course Size: 15 - Failed!\n" +
                "    Trying Course Name: Art, Course Size: 25 - Failed!\n" +
                "\nCourse Name: Art, Course Size: 25 - recursion fell back to Recursion Level 0\n" +
                "    Trying Course Name: Bio, Course Size: 15 - Failed!\n" +
                "    Trying Course Name: Art, Course Size: 25 - Success!\n" +
                "      Course Name: Art, Course Size: 25 will fit in " + kMainHall + "\n" +
                "\nRecursion Level 1: Seeking a fit for " + kAnnex + "\n" +
                "    Trying Course Name: Bio, Course Size: 15 - Success!\n" +
                "      Course Name: Bio, Course Size: 15 will fit in " + kAnnex + "\n");
  // The placement is the reverse of the first attempt: Main Hall holds course 1, Art, and Annex
  // holds course 0, Bio.
  EXPECT_EQ(rooms_->array[0].courseIndex, 1);
  EXPECT_EQ(rooms_->array[1].courseIndex, 0);
}

// A course must be strictly smaller than the room, so 20 students do not fit 20 seats. The
// fall-back line names the level above, which is -1 when level 0 itself gives up, and the two
// closing blanks stay at the end because no caller prints after them.
TEST_F(FitSearch, CourseEqualToTheCapacityDoesNotFit) {
  addRoom("Annex", 5, 20);
  addCourse("Chem", 20);
  const std::string trace = runVerbose();
  EXPECT_FALSE(found_);
  EXPECT_EQ(trace, std::string("\nRecursion Level 0: Seeking a fit for ") + kAnnex + "\n" +
                       "    Trying Course Name: Chem, Course Size: 20 - Failed!\n" +
                       "\nCourse Name: Chem, Course Size: 20 - recursion fell back to Recursion "
                       "Level -1\n" +
                       "  ");
  expectNothingPlaced();
}

// With two rooms and one course the second level has no course at its index, so its fall-back
// line is left out; its two blanks still begin the caller's trial line.
TEST_F(FitSearch, MoreRoomsThanCoursesFails) {
  addRoom("Main Hall", 101, 30);
  addRoom("Annex", 5, 20);
  addCourse("Bio", 15);
  const std::string trace = runVerbose();
  EXPECT_FALSE(found_);
  EXPECT_EQ(
      trace,
      std::string("\nRecursion Level 0: Seeking a fit for ") + kMainHall + "\n" +
          "    Trying Course Name: Bio, Course Size: 15 - Success!\n" +
          "      Course Name: Bio, Course Size: 15 will fit in " + kMainHall + "\n" +
          "\nRecursion Level 1: Seeking a fit for " + kAnnex + "\n" +
          "    Trying Course Name: Bio, Course Size: 15 - Failed!\n" +
          "    Trying Course Name: Bio, Course Size: 15 - Failed!\n" +
          "\nCourse Name: Bio, Course Size: 15 - recursion fell back to Recursion Level -1\n" +
          "  ");
  // Bio did sit in Main Hall while level 1 was searched, so this check depends on the undo that
  // follows the failed recursion.
  expectNothingPlaced();
}

// Big (31) is too large for 30 seats and is passed over, Art is the first course that fits, and
// the search stops there without looking at Bio. Both unused courses keep their flag.
TEST_F(FitSearch, QuietSearchPrintsNothingAndLeavesExtraCoursesAvailable) {
  addRoom("Main Hall", 101, 30);
  addCourse("Big", 31);
  addCourse("Art", 25);
  addCourse("Bio", 15);
  EXPECT_EQ(captureStdout([this] { found_ = fitClassRooms(courses_, rooms_, 0, false); }), "");
  EXPECT_TRUE(found_);
  EXPECT_EQ(rooms_->array[0].courseIndex, 1);
  EXPECT_TRUE(courses_->array[0].available);
  EXPECT_FALSE(courses_->array[1].available);
  EXPECT_TRUE(courses_->array[2].available);

  addRoom("Closet", 1, 10);
  // The search does not clear an earlier placement, so it is undone by hand in both lists before
  // the second run. Otherwise Art would still count as taken and Main Hall would keep its index 1
  // after the failure.
  rooms_->array[0].courseIndex = NO_CLASS;
  courses_->array[1].available = true;
  // Closet has 10 seats and the smallest course has 15 students, so one room faces no fitting
  // course. The quiet search sees this at level 0 and returns before it places anything in Main
  // Hall.
  EXPECT_EQ(captureStdout([this] { found_ = fitClassRooms(courses_, rooms_, 0, false); }), "");
  EXPECT_FALSE(found_);
  expectNothingPlaced();
}

// With no rooms, level 0 is already past the end, so the search succeeds without a line of trace
// although a course is left over. The list then consists of its heading alone.
TEST_F(FitSearch, EmptyRoomListSucceedsAtOnce) {
  addCourse("Bio", 15);
  EXPECT_EQ(runVerbose(), "");
  EXPECT_TRUE(found_);
  EXPECT_EQ(captureStdout([this] { displayList(courses_, rooms_); }),
            "\nClassroom/Course Request Fit List\n=================================\n");
}

// The fit list pads the course size to three columns through setCourseDataString, while the trace
// prints it with a plain %d; hence the two blanks before 25 and 15 here.
TEST_F(FitSearch, DisplayListShowsEachRoomWithItsCourse) {
  addRoom("Main Hall", 101, 30);
  addRoom("Annex", 5, 20);
  addCourse("Art", 25);
  addCourse("Bio", 15);
  ASSERT_TRUE(fitClassRooms(courses_, rooms_, 0, false));
  EXPECT_EQ(captureStdout([this] { displayList(courses_, rooms_); }),
            std::string("\nClassroom/Course Request Fit List\n") +
                "=================================\n" + kMainHall +
                " - Course Name: Art, Course Size:  25\n" + kAnnex +
                " - Course Name: Bio, Course Size:  15\n");
}

// Full lists where the only placement puts the one small course in the last, smallest room:
// every walk that gives it to an earlier room fails only at the last level.
TEST_F(FitSearch, QuietSearchOfFullListsFindsTheOnePlacementAtOnce) {
  for (int number = 1; number < MAX_NUM_ROOMS; ++number) {
    addRoom("Hall", number, 100);
  }
  // Closet needs 11 seats for the course of 10 because the comparison is strict. Small is added
  // first, so the search offers it to each Hall before any Big.
  addRoom("Closet", MAX_NUM_ROOMS, 11);
  addCourse("Small", 10);
  for (int index = 1; index < MAX_NUM_COURSES; ++index) {
    addCourse("Big", 50);
  }
  // Once Small is put into the first Hall, Closet has no course below 11 left, and the next level
  // is given up at once. An exhaustive walk would first go through the 24! ways of filling the
  // other 23 Halls from 24 Big courses.
  EXPECT_EQ(captureStdout([this] { found_ = fitClassRooms(courses_, rooms_, 0, false); }), "");
  ASSERT_TRUE(found_);
  for (int index = 0; index < MAX_NUM_ROOMS - 1; ++index) {
    // Course 0 is rejected for each Hall in turn, so room 0 takes course 1, room 1 takes course 2,
    // and so on up to room 23 with course 24.
    EXPECT_EQ(rooms_->array[index].courseIndex, index + 1) << index;
  }
  EXPECT_EQ(rooms_->array[MAX_NUM_ROOMS - 1].courseIndex, 0);
}

// Full lists without any placement: the last room is smaller than every course.
TEST_F(FitSearch, QuietSearchOfFullListsWithoutPlacementEndsAtOnce) {
  for (int number = 1; number < MAX_NUM_ROOMS; ++number) {
    addRoom("Hall", number, 50);
  }
  addRoom("Closet", MAX_NUM_ROOMS, 1);
  for (int index = 0; index < MAX_NUM_COURSES; ++index) {
    addCourse("Course", 10);
  }
  // The 25 courses would be enough for all rooms by number alone, but none is below the single
  // seat of Closet. The check at level 0 compares one such room with zero fitting courses and ends
  // the search without a recursive call.
  EXPECT_EQ(captureStdout([this] { found_ = fitClassRooms(courses_, rooms_, 0, false); }), "");
  EXPECT_FALSE(found_);
  expectNothingPlaced();
}

// The quiet search, which skips levels that cannot be completed, finds exactly the placement of
// the verbose search, which tries everything, on many small random lists with ties.
TEST_F(FitSearch, QuietSearchFindsWhatTheExhaustiveSearchFinds) {
  // The start value is fixed, so each run tests the same lists and a failing round can be
  // repeated. The arithmetic is unsigned because it is meant to wrap around, which would be
  // undefined for int.
  unsigned state = 12345U;
  const auto next = [&state](int bound) {
    state = state * 1103515245U + 12345U;
    // The upper bits are used because the low bits of such a generator repeat after a short cycle.
    // The result lies between 0 and bound - 1.
    return static_cast<int>((state >> 16) % static_cast<unsigned>(bound));
  };
  for (int round = 0; round < 400; ++round) {
    // Setting the sizes to 0 empties the lists without a new allocation, and later appends
    // overwrite the old records. At most 5 rooms and 7 courses follow, well within the capacity.
    rooms_->size = 0;
    courses_->size = 0;
    const int roomCount = next(6);
    const int courseCount = next(8);
    for (int index = 0; index < roomCount; ++index) {
      // Capacities run from 1 to 6 and course sizes from 0 to 5, so equal values are frequent. A
      // room of 1 takes only a course of 0, and a room of 6 takes any course.
      addRoom("R", index, 1 + next(6));
    }
    for (int index = 0; index < courseCount; ++index) {
      addCourse("C", next(6));
    }
    // Verbose mode switches off the skipping of hopeless levels, so this run is the exhaustive
    // one. Its trace is captured only to keep it off the test output and is then dropped.
    runVerbose();
    const bool exhaustiveFound = found_;
    int exhaustivePlacement[MAX_NUM_ROOMS];
    for (int index = 0; index < roomCount; ++index) {
      exhaustivePlacement[index] = rooms_->array[index].courseIndex;
      // The index is saved first and then cleared, and the loop below frees the courses. Without
      // this reset the quiet search would start with the first placement's courses already taken.
      rooms_->array[index].courseIndex = NO_CLASS;
    }
    for (int index = 0; index < courseCount; ++index) {
      courses_->array[index].available = true;
    }
    ASSERT_EQ(fitClassRooms(courses_, rooms_, 0, false), exhaustiveFound) << round;
    for (int index = 0; index < roomCount; ++index) {
      // Comparing the indexes is stricter than comparing success: among several valid placements
      // the quiet search has to return the same one. After a failure both sides must be NO_CLASS.
      ASSERT_EQ(rooms_->array[index].courseIndex, exhaustivePlacement[index]) << round;
    }
    for (int index = 0; index < courseCount; ++index) {
      bool placed = false;
      for (int room = 0; room < roomCount; ++room) {
        placed = placed || rooms_->array[room].courseIndex == index;
      }
      // The flag and the room indexes record the same placement from two sides, so a course must
      // be available exactly when no room names it. After a failure this means that all courses
      // are free again.
      ASSERT_EQ(courses_->array[index].available, !placed) << round;
    }
  }
}

// The loader, on small files; the whole run is covered by the golden cases.
class Loader : public FitSearch {
 protected:
  // The content goes through a real file because uploadData opens its input by name. The file is
  // removed after the load, the result goes to loaded_, and the printed lines are returned for
  // comparison.
  std::string load(const std::string& content) {
    const std::string path = writeTempFile(content);
    const std::string printed =
        captureStdout([&] { loaded_ = uploadData(path.c_str(), courses_, rooms_); });
    std::remove(path.c_str());
    return printed;
  }

  bool loaded_ = false;
};

// The input has blanks before Annex and after some commas, and an empty line between the two
// courses. The printed records show that none of these become part of a name or produce a record
// of their own.
TEST_F(Loader, ReadsBothSectionsAndPrintsEachRecord) {
  const std::string printed = load(
      "Rooms\nMain Hall, 101, 30\n  Annex,5,20\nEnd Room Data\nCourses\nArt,25\n\nBio, 15\n"
      "End Class Data\n");
  EXPECT_TRUE(loaded_);
  EXPECT_EQ(printed,
            "\n==========Upload start\nNm: Main Hall, Num: 101, cap: 30\nNm: Annex, Num: 5, cap: "
            "20\nNm: Art, sz: 25\nNm: Bio, sz: 15\n==========Upload end\n\n");
  ASSERT_EQ(rooms_->size, 2);
  ASSERT_EQ(courses_->size, 2);
  EXPECT_EQ(rooms_->array[1].courseIndex, NO_CLASS);
  EXPECT_TRUE(courses_->array[1].available);
  // The loader has to close its input after a normal load, since the open file is state of the
  // input module and not of the caller.
  EXPECT_FALSE(checkForInputFileOpen());
}

// The text ends right after the 20, without a line end or marker. Annex still counts because the
// end of the file is tested before a record is read, when its name has been read but its numbers
// are still to come. The course section then finds nothing, and the load still succeeds because
// only a file that cannot be opened yields false.
TEST_F(Loader, FileWithoutMarkersLoadsWhatItHas) {
  const std::string printed = load("Rooms\nMain Hall,101,30\nAnnex,5,20");
  EXPECT_TRUE(loaded_);
  EXPECT_EQ(printed,
            "\n==========Upload start\nNm: Main Hall, Num: 101, cap: 30\nNm: Annex, Num: 5, cap: "
            "20\n==========Upload end\n\n");
  EXPECT_EQ(rooms_->size, 2);
  EXPECT_EQ(courses_->size, 0);
  EXPECT_FALSE(checkForInputFileOpen());
}

TEST_F(Loader, ExtraRecordsOfAFullListAreDropped) {
  // The fixture's lists are released before the smaller ones take their place, and TearDown later
  // releases the new ones.
  rooms_ = clearRoomArray(rooms_);
  courses_ = clearCourseArray(courses_);
  rooms_ = createRoomArray(1);
  courses_ = createCourseArray(1);
  const std::string printed =
      load("Rooms\nA,1,10\nB,2,20\nEnd Room Data\nCourses\nX,5\nY,6\nEnd Class Data\n");
  // B and Y are read but neither stored nor printed. Reading B to its end is what brings the
  // loader to the room marker, so that X is still recognised as the first course.
  EXPECT_EQ(printed,
            "\n==========Upload start\nNm: A, Num: 1, cap: 10\nNm: X, sz: 5\n==========Upload "
            "end\n\n");
  EXPECT_EQ(rooms_->size, 1);
  ASSERT_EQ(courses_->size, 1);
  EXPECT_STREQ(courses_->array[0].courseName, "X");
}

TEST_F(Loader, MissingFilePrintsNothing) {
  // The size is set to 3 to stand for rooms from an earlier load. The loader empties the room list
  // before it tries to open the file, so the count must be 0 even though the load fails.
  rooms_->size = 3;
  EXPECT_EQ(
      captureStdout([this] { loaded_ = uploadData("/no/such/folder/in_6.txt", courses_, rooms_); }),
      "");
  EXPECT_FALSE(loaded_);
  EXPECT_EQ(rooms_->size, 0);
}

}  // namespace
