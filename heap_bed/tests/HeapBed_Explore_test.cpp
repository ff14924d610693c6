// HeapBed's Explore driver: additions with the module's drawn priorities (worked out from the
// standard's first draws of std::mt19937 for seed 5489), removals of the top, and the refusals:
// an empty heap, a full heap, a heap whose priorities are used up; heap order checked by
// checkHeapInvariant after each step.
#include "HeapBed_Explore.h"

#include "Explore_Test_Support.h"

namespace {

class HeapExplore : public explore_test::ExploreSessionTest {
 protected:
  // The standard fixes mt19937's first draws for 5489: 3499211612, 581869302, 3890346734, ...
  // so the first priorities are 10 + draw % 90: 12, 52, 84.
  std::uint32_t seed() const override { return 5489u; }
  const HeapType* heap() const { return session_->structure->heap; }
};

TEST_F(HeapExplore, AddsWithTheDrawnPriorityAndTheSeedShown) {
  EXPECT_EQ(run("add Ann 1 F 3.5"),
            "Added: Nm: Ann, Id: 1, Gndr: F, GPA: 3.5000, Priority: 12 (seed 5489)\nSize: 1 of 50");
  EXPECT_EQ(run("add Bob 2 M 2.25"),
            "Added: Nm: Bob, Id: 2, Gndr: M, GPA: 2.2500, Priority: 52 (seed 5489)\nSize: 2 of 50");
  run("add Cy 3 X 4");
  EXPECT_TRUE(checkHeapInvariant(heap()));
  EXPECT_EQ(lastState(), "state heap 84 =Cy 12 =Ann 52 =Bob");
  EXPECT_NE(printed_.find("   - Bubble up swap:\n"), std::string::npos) << printed_;
}

TEST_F(HeapExplore, RemovesTheTopUntilEmptyThenRefuses) {
  run("add Ann 1 F 3.5");
  run("add Bob 2 M 2.25");
  run("add Cy 3 X 4");
  EXPECT_EQ(run("remove"),
            "Removed: Nm: Cy, Id: 3, Gndr: X, GPA: 4.0000, Priority: 84\nSize: 2 of 50");
  EXPECT_TRUE(checkHeapInvariant(heap()));
  EXPECT_EQ(lastState(), "state heap 52 =Bob 12 =Ann");
  run("remove");
  run("remove");
  EXPECT_EQ(run("remove"), "Refused: the heap is empty\nSize: 0 of 50");
  EXPECT_EQ(printed_, "");
  EXPECT_EQ(lastState(), "state heap");
}

TEST_F(HeapExplore, RefusesWhenFullAndWhenThePrioritiesAreUsedUp) {
  for (int index = 0; index < EXPLORE_HEAP_CAPACITY; index++) {
    run("add S" + std::to_string(index) + " 1 F 2");
    ASSERT_TRUE(checkHeapInvariant(heap()));
  }
  EXPECT_EQ(run("add Late 9 F 2"), "Refused: the heap is full\nSize: 50 of 50");
  run("remove");
  // The module hands out one priority per slot of its table, removals included.
  EXPECT_EQ(run("add Late 9 F 2"), "Refused: no unused priority is left\nSize: 49 of 50");
  EXPECT_TRUE(checkHeapInvariant(heap()));
  EXPECT_EQ(run("clear"), "Heap cleared (seed 5489)\nSize: 0 of 50");
  EXPECT_EQ(run("add Ann 1 F 3.5").substr(0, 62),
            "Added: Nm: Ann, Id: 1, Gndr: F, GPA: 3.5000, Priority: 12 (see");
}

TEST_F(HeapExplore, ASeedLineStartsAnEmptyHeapDrawingFromIt) {
  run("add Ann 1 F 3.5");
  EXPECT_EQ(run("seed 5489"), "Seed: 5489");
  EXPECT_EQ(lastState(), "state heap");
  EXPECT_EQ(run("add Bob 2 M 1"),
            "Added: Nm: Bob, Id: 2, Gndr: M, GPA: 1.0000, Priority: 12 (seed 5489)\nSize: 1 of 50");
}

TEST_F(HeapExplore, ALongNameIsCutAndBadFieldsChangeNothing) {
  const std::string name(130, 'n');
  EXPECT_EQ(run("add " + name + " 1 F 2"),
            "Added: Nm: " + std::string(127, 'n') +
                ", Id: 1, Gndr: F, GPA: 2.0000, Priority: 12 (seed 5489)\n"
                "Name cut to 127 characters by its field\nSize: 1 of 50");
  EXPECT_EQ(run("add Bob 2 MF 1"), "error: the gender is one character");
  EXPECT_EQ(run("add Bob two M 1"), "error: two is no whole number from -2147483648 to 2147483647");
  EXPECT_EQ(heap()->size, 1);
}

TEST_F(HeapExplore, HostileLinesLeaveAHeapInOrder) {
  run("add Ann 1 F 3.5");
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  EXPECT_TRUE(checkHeapInvariant(heap()));
}

TEST(HeapExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  std::string script = "seed 42\n";
  for (int index = 0; index < 20; index++) {
    script += "add S" + std::to_string(index) + " " + std::to_string(index) + " F 3\n";
    script += index % 3 == 0 ? "remove\n" : "";
  }
  script += "remove\nclear\nadd Z 1 M 1\n";
  EXPECT_EQ(explore_test::replayScript(script, 1), explore_test::replayScript(script, 9));
}

}  // namespace
