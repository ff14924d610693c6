// RoomFitBed's Explore driver: rooms and courses added and removed, the search quiet and
// verbose, and the refusals (full lists, names not found, no placement, a file that cannot be
// opened), each checked by its answer, the placement it leaves and the state reported.
#include "RoomFitBed_Explore.h"

#include <set>

#include "Explore_Test_Support.h"

namespace {

// The fixture's own helpers reach two ways into the program: plant goes through typed commands,
// while expectValidPlacement reads the session's lists directly, so a wrong placement shows even
// when the answer text is right.
class RoomFitExplore : public explore_test::ExploreSessionTest {
 protected:
  // Leaves exactly one possible placement. X (25) fits only Aske (30), since 25 is not below
  // Bell's 20, so Y (15) must go to Bell. Changing a size here changes the states that several
  // tests expect word for word.
  void plant() {
    run("room Aske 1 30");
    run("room Bell 2 20");
    run("course X 25");
    run("course Y 15");
    lastState();
  }
  // Each room holds a different course smaller than its capacity.
  void expectValidPlacement() {
    // The lists are fetched anew at each call, after the commands that changed them.
    const RoomArrayType* rooms = session_->structure->rooms;
    const CourseArrayType* courses = session_->structure->courses;
    std::set<int> used;
    for (int index = 0; index < rooms->size; index++) {
      const int course = rooms->array[index].courseIndex;
      // Both range checks must be assertions, not expectations: they leave the helper before a
      // NO_CLASS or too large index is used on the course array. An assertion ends only this
      // helper, not the test that called it.
      ASSERT_GE(course, 0);
      ASSERT_LT(course, courses->size);
      EXPECT_LT(courses->array[course].courseSize, rooms->array[index].roomCapacity);
      EXPECT_FALSE(courses->array[course].available);
      // The insertion reports false for an index already in the set, which catches one course
      // placed in two rooms.
      EXPECT_TRUE(used.insert(course).second);
    }
  }
};

TEST_F(RoomFitExplore, AddsRoomsAndCourses) {
  // The quotes keep a name with a space together as one word. Capacity is padded to three places,
  // hence the two blanks before 17.
  EXPECT_EQ(run("room \"Baxter Hall\" 204 17"),
            "Added Building Name: Baxter Hall, Room Number: 204, Room Capacity:  17\n"
            "Rooms: 1 of 25; courses: 0 of 25");
  EXPECT_EQ(run("course \"CS 161\" 32"),
            "Added Course Name: CS 161, Course Size:  32\nRooms: 1 of 25; courses: 1 of 25");
  // In the report the blank becomes %20, the dot marks a room without a course, and the last 1
  // says the course is still available.
  EXPECT_EQ(lastState(), "state rooms 1 =Baxter%20Hall 204 17 . =CS%20161 32 1");
}

TEST_F(RoomFitExplore, FitsEveryRoomInListOrder) {
  plant();
  EXPECT_EQ(run("fit"), "Every room has a course\nRooms: 2 of 25; courses: 2 of 25");
  // The closing 0 of each course shows that placing it also cleared its available flag.
  EXPECT_EQ(lastState(), "state rooms 2 =Aske 1 30 =X =Bell 2 20 =Y =X 25 0 =Y 15 0");
  EXPECT_NE(printed_.find("Course Name: Y, Course Size:  15"), std::string::npos) << printed_;
  // A second search starts again from no placement and finds the same.
  EXPECT_EQ(run("fit verbose"), "Every room has a course\nRooms: 2 of 25; courses: 2 of 25");
  EXPECT_NE(printed_.find("Recursion Level 0"), std::string::npos) << printed_;
  expectValidPlacement();
}

TEST_F(RoomFitExplore, NoPlacementLeavesEveryRoomEmpty) {
  // One room and one course that is too large (25 against 10) make the search fail at its first
  // level.
  run("room Aske 1 10");
  run("course X 25");
  EXPECT_EQ(run("fit"), "No placement fills every room\nRooms: 1 of 25; courses: 1 of 25");
  // A failed search has to undo everything: the room is back at no course and X is available
  // again.
  EXPECT_EQ(lastState(), "state rooms 1 =Aske 1 10 . =X 25 1");
}

TEST_F(RoomFitExplore, RemovalsTakeTheFirstEqualRecordAndClearThePlacement) {
  plant();
  run("fit");
  // The lower-case x finds X, so this lookup ignores case. Removing X moves Y from index 1 to 0,
  // and Bell's stored index 1 would then lie outside the list, which is why the next state must
  // show both rooms empty and Y available.
  EXPECT_EQ(run("removecourse x"),
            "Removed Course Name: X, Course Size:  25\nRooms: 2 of 25; courses: 1 of 25");
  EXPECT_EQ(lastState(), "state rooms 2 =Aske 1 30 . =Bell 2 20 . =Y 15 1");
  EXPECT_EQ(run("removeroom aske 1"),
            "Removed Building Name: Aske, Room Number: 1, Room Capacity:  30\n"
            "Rooms: 1 of 25; courses: 1 of 25");
  // Repeating the removal proves that the first one took the record out, and a miss leaves both
  // counts as they were.
  EXPECT_EQ(run("removeroom Aske 1"), "Not found: Aske 1\nRooms: 1 of 25; courses: 1 of 25");
  EXPECT_EQ(run("removecourse Z"), "Not found: Z\nRooms: 1 of 25; courses: 1 of 25");
  EXPECT_EQ(run("fit"), "Every room has a course\nRooms: 1 of 25; courses: 1 of 25");
  EXPECT_EQ(lastState(), "state rooms 1 =Bell 2 20 =Y =Y 15 0");
}

TEST_F(RoomFitExplore, FullListsAndLongNamesAreRefusedOrCut) {
  // Fills both lists to their limit. Each course (10) fits each room (50), so the quiet search
  // below can succeed without backing up.
  for (int index = 0; index < MAX_NUM_ROOMS; index++) {
    run("room R " + std::to_string(index) + " 50");
    run("course C" + std::to_string(index) + " 10");
  }
  EXPECT_EQ(run("room Late 1 9"),
            "Refused: the room list is full\nRooms: 25 of 25; courses: 25 of 25");
  EXPECT_EQ(run("course Late 9"),
            "Refused: the course list is full\nRooms: 25 of 25; courses: 25 of 25");
  // This answer has no size line, unlike the refusals above. The quiet search is not bound by the
  // limit of 8 and still handles all 25 rooms.
  EXPECT_EQ(run("fit verbose"), "error: the verbose search takes at most 8 rooms");
  EXPECT_EQ(run("fit"), "Every room has a course\nRooms: 25 of 25; courses: 25 of 25");
  expectValidPlacement();
  run("clear");
  // The list must be cleared first, or the full list would refuse the course before its name could
  // be cut. The 20 letters are stored as the first 15, A to O.
  EXPECT_EQ(run("course ABCDEFGHIJKLMNOPQRST 5"),
            "Added Course Name: ABCDEFGHIJKLMNO, Course Size:   5\nName cut to 15 characters by "
            "its field\nRooms: 0 of 25; courses: 1 of 25");
}

TEST_F(RoomFitExplore, LoadsTheSampleFileAndFitsIt) {
  // The path is joined from adjacent string literals, so TESTBED_DATA_DIR has to be defined as a
  // literal.
  EXPECT_EQ(run("load " TESTBED_DATA_DIR "/InputFiles/in_6.txt"),
            "Loaded\nRooms: 7 of 25; courses: 8 of 25");
  EXPECT_EQ(run("fit"), "Every room has a course\nRooms: 7 of 25; courses: 8 of 25");
  expectValidPlacement();
  // The loader empties the room list before it opens the file, the course list only after.
  EXPECT_EQ(run("load /nonexistent/in_6.txt"),
            "Refused: the file cannot be opened\nRooms: 0 of 25; courses: 8 of 25");
}

TEST_F(RoomFitExplore, HostileLinesKeepTheListsWithinTheirRoom) {
  plant();
  // A result of zero would mean the run proved nothing, so it fails the test. The planted records
  // give the lines something to act on.
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  EXPECT_LE(session_->structure->rooms->size, MAX_NUM_ROOMS);
  EXPECT_LE(session_->structure->courses->size, MAX_NUM_COURSES);
  // Only the 13 characters of "Lists cleared" are compared, which shows that the session still
  // answers afterwards.
  EXPECT_EQ(run("clear").substr(0, 13), "Lists cleared");
}

TEST(RoomFitExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  // The script passes through success and failure: after Y is removed, three rooms face two
  // courses and the fit fails; adding W (5) gives X, Z and W to A, B and C. Three rooms stay
  // within the verbose limit.
  const std::string script =
      "room A 1 30\nroom B 2 20\nroom C 3 12\ncourse X 25\ncourse Y 15\ncourse Z 11\n"
      "fit verbose\nremovecourse Y\nfit\ncourse W 5\nfit verbose\nremoveroom B 2\nshow\nfit\n";
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 0));
}

}  // namespace
