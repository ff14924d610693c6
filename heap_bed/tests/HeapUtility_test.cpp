/*
 * Checks the heap's order, trace text, limits and release under fixed seeds. Tests create a heap
 * through createSeeded and then either add records with drawn priorities or lay out chosen ones by
 * hand, so that each swap can be predicted. The add and remove helpers run checkHeapInvariant
 * after every call, and expected traces are built from textOf, the same formatter the heap prints
 * with. Quiet and traced runs are also compared record by record, since they move records in
 * different ways. The fixture releases the heap, and with it the shared priority table, after each
 * test.
 */
#include "HeapUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "GeneralUtility.h"
#include "Random_Seed_Utility.h"
#include "Test_Support.h"

namespace {

using test_support::captureStdout;

StudentDataType makeStudent(const char* name, int studentId, char gender, double gpa,
                            int priority) {
  StudentDataType student;
  // strncpy may fill all 127 bytes without adding a terminator, so the last byte is set
  // separately.
  std::strncpy(student.name, name, STUDENT_NAME_SIZE - 1);
  student.name[STUDENT_NAME_SIZE - 1] = '\0';
  student.studentId = studentId;
  student.gender = gender;
  student.gpa = gpa;
  student.priority = priority;
  return student;
}

std::string textOf(const StudentDataType& student) {
  char text[STUDENT_TEXT_SIZE];
  studentDataToString(text, student);
  return text;
}

// The student of a hand-built heap with the given priority: "S<priority>", id = priority.
StudentDataType student(int priority) {
  const std::string name = "S" + std::to_string(priority);
  return makeStudent(name.c_str(), priority, 'F', 3.0, priority);
}

class HeapTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // clearHeapType accepts nullptr, so this also works for a test that has already released its
    // heap.
    heap_ = clearHeapType(heap_);
    unsetenv(SEED_VARIABLE_NAME);
  }

  void createSeeded(const char* seedText, int capacity) {
    // createHeapType seeds the generator as it builds the priority table, so the variable has to
    // be set first.
    setenv(SEED_VARIABLE_NAME, seedText, 1);
    heap_ = createHeapType(capacity);
  }

  // Lays the records with these priorities into the heap in array order, as if added earlier.
  void layOut(const std::vector<int>& priorities) {
    // Records go straight into the array without a draw or a bubble-up, so the caller must list
    // priorities already in heap order; the assertion below catches a bad list.
    for (int priority : priorities) {
      heap_->array[heap_->size] = student(priority);
      heap_->size++;
    }
    ASSERT_TRUE(checkHeapInvariant(heap_));
  }

  std::vector<int> priorities() const {
    std::vector<int> values;
    for (int position = 0; position < heap_->size; position++) {
      values.push_back(heap_->array[position].priority);
    }
    return values;
  }

  bool add(const char* name, bool verbose = false) {
    const bool added = addStudentWithData(heap_, name, 7, 'M', 2.5, verbose);
    EXPECT_TRUE(checkHeapInvariant(heap_));
    return added;
  }

  StudentDataType remove(bool verbose = false) {
    // The placeholder gives the result defined values even when the heap is empty and removeItem
    // leaves it untouched.
    StudentDataType removed = makeStudent("unset", 0, 'x', 0.0, 0);
    removeItem(&removed, heap_, verbose);
    EXPECT_TRUE(checkHeapInvariant(heap_));
    return removed;
  }

  HeapType* heap_ = nullptr;
};

TEST_F(HeapTest, NewHeapIsEmpty) {
  createSeeded("1", 50);
  EXPECT_TRUE(isEmpty(*heap_));
  EXPECT_EQ(heap_->size, 0);
  EXPECT_EQ(heap_->capacity, 50);
  EXPECT_TRUE(checkHeapInvariant(heap_));
}

TEST_F(HeapTest, FirstAddBecomesTheRootWithoutASwap) {
  createSeeded("3545", 10);  // draws 57, then 80
  const std::string out = captureStdout([&] { EXPECT_TRUE(add("Ann Lee", true)); });
  const StudentDataType expected = makeStudent("Ann Lee", 7, 'M', 2.5, 57);
  // The record text ends with its own line break and the heap's format adds another, hence the
  // extra "\n".
  EXPECT_EQ(out, "\nAdding new student: " + textOf(expected) + "\n");
  EXPECT_EQ(textOf(heap_->array[0]), textOf(expected));
  EXPECT_FALSE(isEmpty(*heap_));
}

TEST_F(HeapTest, AHigherPriorityBubblesUpWithItsTrace) {
  createSeeded("3545", 10);  // draws 57, then 80
  add("Ann Lee");
  const std::string out = captureStdout([&] { add("Bo Park", true); });
  const std::string low = textOf(makeStudent("Ann Lee", 7, 'M', 2.5, 57));
  const std::string high = textOf(makeStudent("Bo Park", 7, 'M', 2.5, 80));
  EXPECT_EQ(out, "\nAdding new student: " + high + "\n" + "   - Bubble up swap:\n" +
                     "     - moving up child: " + high + "     - moving down parent: " + low +
                     "\n");
  EXPECT_EQ(priorities(), (std::vector<int>{80, 57}));
}

TEST_F(HeapTest, BubbleUpClimbsSeveralLevels) {
  createSeeded("1", 10);
  layOut({90, 50, 80, 20, 30});
  // Position 5 lies just past size, as a new record does while addStudentWithData lets it rise. 95
  // passes 80 at position 2, then 90 at the root.
  heap_->array[5] = student(95);
  const std::string out = captureStdout([&] { privateBubbleUp(heap_, 5, true); });
  // Size is raised after the climb, the same order as in addStudentWithData; privateBubbleUp
  // checks the position against capacity, not size.
  heap_->size = 6;
  EXPECT_TRUE(checkHeapInvariant(heap_));
  EXPECT_EQ(priorities(), (std::vector<int>{95, 50, 90, 20, 30, 80}));
  EXPECT_EQ(out, "   - Bubble up swap:\n     - moving up child: " + textOf(student(95)) +
                     "     - moving down parent: " + textOf(student(80)) + "\n" +
                     "   - Bubble up swap:\n     - moving up child: " + textOf(student(95)) +
                     "     - moving down parent: " + textOf(student(90)) + "\n");
}

TEST_F(HeapTest, QuietOperationsPrintNothing) {
  // This seed draws 25, 64, 78, 76, 31, 27, so several adds have to climb and the quiet path
  // really moves records.
  createSeeded("2026", 10);
  const std::string out = captureStdout([&] {
    for (int count = 0; count < 6; count++) {
      add("Quiet");
    }
    remove();
    remove();
  });
  EXPECT_EQ(out, "");
}

TEST_F(HeapTest, RemovingTheOnlyRecordLeavesAnEmptyHeap) {
  createSeeded("3545", 10);
  add("Ann Lee");
  StudentDataType removed;
  const std::string out = captureStdout([&] { removed = remove(true); });
  const std::string text = textOf(makeStudent("Ann Lee", 7, 'M', 2.5, 57));
  EXPECT_EQ(textOf(removed), text);
  // Size is already 0 when the trickle-down starts, so it returns at once and the trace holds no
  // swap.
  EXPECT_EQ(out, "\nRemoving student: " + text + "\n" + text + " removed\n");
  EXPECT_TRUE(isEmpty(*heap_));
}

TEST_F(HeapTest, RemovingFromAnEmptyHeapChangesAndPrintsNothing) {
  createSeeded("1", 10);
  // Recognisable field values show that a removal from an empty heap does not write to the
  // caller's record.
  StudentDataType removed = makeStudent("kept", 5, 'F', 1.25, 33);
  const std::string out = captureStdout([&] { removeItem(&removed, heap_, true); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(textOf(removed), textOf(makeStudent("kept", 5, 'F', 1.25, 33)));
  EXPECT_EQ(heap_->size, 0);
}

TEST_F(HeapTest, ALeftOnlyChildThatOutranksTheParentMovesUp) {
  createSeeded("1", 10);
  // After the removal 30 moves to the root and size is 2, so position 2 no longer counts as a
  // child and 40 on the left moves up.
  layOut({50, 40, 30});
  StudentDataType removed;
  const std::string out = captureStdout([&] { removed = remove(true); });
  EXPECT_EQ(removed.priority, 50);
  EXPECT_EQ(priorities(), (std::vector<int>{40, 30}));
  const std::string top = textOf(student(50));
  EXPECT_EQ(out, "\nRemoving student: " + top + "\n" + "   - Trickle down swap:\n" +
                     "     - moving down parent:" + textOf(student(30)) +
                     "     - moving up left child:" + textOf(student(40)) + "\n" + top +
                     " removed\n");
}

TEST_F(HeapTest, WhenBothChildrenOutrankTheParentTheHigherMovesUp) {
  createSeeded("1", 10);
  // 10 replaces the root. Of 80 and 70 the left child wins, then of 30 and 40 the right one, and
  // 10 stops at position 4, whose children would lie past size.
  layOut({90, 80, 70, 30, 40, 50, 60, 10});
  const std::string out = captureStdout([&] { remove(true); });
  EXPECT_EQ(priorities(), (std::vector<int>{80, 40, 70, 30, 10, 50, 60}));
  const std::string top = textOf(student(90));
  const std::string low = textOf(student(10));
  EXPECT_EQ(out, "\nRemoving student: " + top + "\n" + "   - Trickle down swap:\n" +
                     "     - moving down parent:" + low +
                     "     - moving up left child:" + textOf(student(80)) + "\n" +
                     "   - Trickle down swap:\n" + "     - moving down parent:" + low +
                     "     - moving up right child:" + textOf(student(40)) + "\n" + top +
                     " removed\n");
}

// Without the trace a record moves through a hole rather than by swaps; the heap it leaves must be
// the one the traced swaps leave, record for record, after every add and every removal.
TEST(HeapArrangementTest, QuietAndTracedRunsLeaveTheSameArrangement) {
  for (const char* seed : {"1", "2026", "3545", "77"}) {
    setenv(SEED_VARIABLE_NAME, seed, 1);
    HeapType* quiet = createHeapType(40);
    std::vector<std::string> quietSteps;
    for (int step = 0; step < 60; step++) {
      const std::string name = "Student " + std::to_string(step);
      StudentDataType out = student(1);
      // Every third step removes, so 60 steps make 40 adds and 20 removals. The 40 adds use up the
      // 40 table entries exactly, and none is refused.
      if (step % 3 == 2) {
        removeItem(&out, quiet, false);
      } else {
        addStudentWithData(quiet, name.c_str(), step, 'F', 2.0 + step / 40.0, false);
      }
      // The step's text starts with the removed record, or the placeholder on an add, followed by
      // the whole array in order, so one string comparison covers both.
      std::string arrangement = textOf(out);
      for (int position = 0; position < quiet->size; position++) {
        arrangement += textOf(quiet->array[position]);
      }
      ASSERT_TRUE(checkHeapInvariant(quiet)) << seed << " step " << step;
      quietSteps.push_back(arrangement);
    }
    // This release has to come before the next heap is created: it drops the one shared priority
    // table, which would otherwise be the traced heap's.
    quiet = clearHeapType(quiet);

    HeapType* traced = createHeapType(40);  // the same seed draws the same priorities
    captureStdout([&] {
      for (int step = 0; step < 60; step++) {
        const std::string name = "Student " + std::to_string(step);
        StudentDataType out = student(1);
        if (step % 3 == 2) {
          removeItem(&out, traced, true);
        } else {
          // Name, id and GPA repeat the quiet run's values for the same step, so any difference in
          // the text comes from how records were moved.
          addStudentWithData(traced, name.c_str(), step, 'F', 2.0 + step / 40.0, true);
        }
        std::string arrangement = textOf(out);
        for (int position = 0; position < traced->size; position++) {
          arrangement += textOf(traced->array[position]);
        }
        EXPECT_EQ(arrangement, quietSteps[step]) << seed << " step " << step;
      }
    });
    traced = clearHeapType(traced);
  }
  unsetenv(SEED_VARIABLE_NAME);
}

TEST_F(HeapTest, QuietWalksFromInsideTheHeapMatchTheTracedOnes) {
  createSeeded("1", 16);
  // A record at position 9 that belongs at the root, and a root that belongs at the bottom.
  layOut({90, 80, 70, 30, 40, 50, 60, 10, 20, 35});
  // The change is made after layOut, which insists on a valid heap. 95 now has to pass 40, 80 and
  // 90, at positions 4, 1 and 0.
  heap_->array[9].priority = 95;
  std::vector<StudentDataType> traced(heap_->array, heap_->array + heap_->size);
  // This heap borrows the vector's storage, so it must not go to clearHeapType, which would delete
  // the array.
  HeapType copy{traced.data(), heap_->size, heap_->capacity};
  captureStdout([&] { privateBubbleUp(&copy, 9, true); });
  privateBubbleUp(heap_, 9, false);
  EXPECT_EQ(priorities(), (std::vector<int>{95, 90, 70, 30, 80, 50, 60, 10, 20, 40}));
  for (int position = 0; position < heap_->size; position++) {
    EXPECT_EQ(textOf(heap_->array[position]), textOf(traced[position])) << position;
  }
  // 5 is below MIN_PRIORITY, which does no harm here because the walks just compare priorities. It
  // sinks past 90, 80 and 40 to position 9.
  heap_->array[0].priority = 5;
  traced[0].priority = 5;
  captureStdout([&] { privateTrickleDown(&copy, 0, true); });
  privateTrickleDown(heap_, 0, false);
  EXPECT_EQ(priorities(), (std::vector<int>{90, 80, 70, 30, 40, 50, 60, 10, 20, 5}));
  for (int position = 0; position < heap_->size; position++) {
    EXPECT_EQ(textOf(heap_->array[position]), textOf(traced[position])) << position;
  }
}

TEST_F(HeapTest, ARightChildOutrankingTheLeftOneIsChosen) {
  createSeeded("1", 10);
  // 10 moves to the root and both children outrank it; the right child, 60, is the higher and
  // takes its place.
  layOut({90, 20, 60, 10});
  remove();
  EXPECT_EQ(priorities(), (std::vector<int>{60, 20, 10}));
}

TEST_F(HeapTest, RemovalsComeOutInStrictlyDescendingPriority) {
  createSeeded("2026", 50);
  for (int count = 0; count < 50; count++) {
    const std::string name = "Student " + std::to_string(count);
    ASSERT_TRUE(add(name.c_str()));
  }
  EXPECT_EQ(heap_->size, 50);
  std::set<int> drawn;
  // Starting one above the range lets the first removal pass even if it holds MAX_PRIORITY.
  int previous = MAX_PRIORITY + 1;
  for (int count = 0; count < 50; count++) {
    const StudentDataType removed = remove();
    // The comparison can be strict because no two records share a priority.
    EXPECT_LT(removed.priority, previous);
    EXPECT_GE(removed.priority, MIN_PRIORITY);
    drawn.insert(removed.priority);
    previous = removed.priority;
  }
  EXPECT_EQ(drawn.size(), 50u);
  EXPECT_TRUE(isEmpty(*heap_));
}

TEST_F(HeapTest, AddsKeepTheirFieldsAndCutLongNames) {
  createSeeded("2026", 5);
  const std::string longName(200, 'q');
  ASSERT_TRUE(addStudentWithData(heap_, longName.c_str(), 123, 'F', 3.75, false));
  EXPECT_EQ(std::string(heap_->array[0].name), longName.substr(0, STUDENT_NAME_SIZE - 1));
  EXPECT_EQ(heap_->array[0].studentId, 123);
  EXPECT_EQ(heap_->array[0].gender, 'F');
  EXPECT_EQ(heap_->array[0].gpa, 3.75);
  EXPECT_EQ(heap_->array[0].priority, 25);  // the first draw for seed 2026
}

TEST_F(HeapTest, AddFromElementDrawsANewPriority) {
  createSeeded("2026", 5);
  // The element's own priority, 42, is dropped; the text below shows 25, the first draw for this
  // seed.
  ASSERT_TRUE(addStudentFromElement(heap_, makeStudent("Ann Lee", 77, 'F', 3.5, 42), false));
  EXPECT_EQ(textOf(heap_->array[0]), "Nm: Ann Lee, Id: 77, Gndr: F, GPA: 3.5000, Priority: 25\n");
}

TEST_F(HeapTest, AFullHeapRefusesAnAddSilently) {
  createSeeded("2026", 2);
  add("One");
  add("Two");
  const std::vector<int> before = priorities();
  // The capacity test comes before the draw and the trace, so a refused add prints nothing and
  // uses up no priority.
  const std::string out = captureStdout([&] { EXPECT_FALSE(add("Three", true)); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(heap_->size, 2);
  EXPECT_EQ(priorities(), before);
}

TEST_F(HeapTest, PrioritiesAreNeverHandedOutTwice) {
  // The table holds one entry per add; once it is full, adds are refused even after removals.
  createSeeded("2026", 3);
  add("One");
  add("Two");
  add("Three");
  // The removal frees a place in the heap but not in the table, which still counts three drawn
  // values out of three, so the next add fails at the draw.
  const StudentDataType removed = remove();
  const std::string out = captureStdout([&] { EXPECT_FALSE(add("Four", true)); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(heap_->size, 2);
  EXPECT_NE(removed.priority, heap_->array[0].priority);
}

TEST_F(HeapTest, AddsStopWhenAllNinetyPrioritiesAreTaken) {
  createSeeded("99", 200);
  std::set<int> drawn;
  for (int count = 0; count < 90; count++) {
    ASSERT_TRUE(add("Any"));
    // Removing each record straight away keeps the heap nearly empty, so the refusal after 90 adds
    // comes from the used-up priorities and not from the capacity of 200.
    drawn.insert(remove().priority);
  }
  EXPECT_EQ(drawn.size(), 90u);
  EXPECT_FALSE(add("One too many"));
  EXPECT_TRUE(isEmpty(*heap_));
}

TEST_F(HeapTest, ReleaseEndsThePriorityTable) {
  createSeeded("1", 5);
  // Storing the returned nullptr keeps TearDown from releasing the same heap twice.
  heap_ = clearHeapType(heap_);
  EXPECT_EQ(heap_, nullptr);
  EXPECT_EQ(privateGenUniqueRandom(5, GET_UNIQUE_RANDOM), NO_PRIORITY);
  EXPECT_EQ(clearHeapType(nullptr), nullptr);
}

TEST_F(HeapTest, AHeapOfNoCapacityRefusesEveryAdd) {
  // A negative capacity is stored as 0, so the first add already finds size equal to capacity.
  createSeeded("1", -4);
  EXPECT_EQ(heap_->capacity, 0);
  EXPECT_FALSE(add("Nobody"));
}

TEST_F(HeapTest, InvariantCheckerCatchesBrokenHeaps) {
  createSeeded("1", 10);
  layOut({90, 50, 80});
  heap_->array[2].priority = 95;  // outranks its parent
  EXPECT_FALSE(checkHeapInvariant(heap_));
  // 50 is below its parent's 90, so the order test passes and the search for duplicates has to
  // catch it.
  heap_->array[2].priority = 50;  // same as its sibling
  EXPECT_FALSE(checkHeapInvariant(heap_));
  heap_->array[2].priority = 9;  // below the range
  EXPECT_FALSE(checkHeapInvariant(heap_));
  heap_->array[2].priority = 80;
  EXPECT_TRUE(checkHeapInvariant(heap_));
  // 11 exceeds the capacity of 10, which the checker rejects before it reads any record.
  heap_->size = 11;
  EXPECT_FALSE(checkHeapInvariant(heap_));
  heap_->size = 3;
}

TEST(FindTreeHeightTest, IsTheWholePartOfLog2) {
  // Each pair is a count and its height. 50 halves to 25, 12, 6, 3 and 1, five steps, so its
  // height is 5; counts below 2, even -1, give 0.
  const int cases[][2] = {{-1, 0}, {0, 0},  {1, 0},  {2, 1},  {3, 1},  {4, 2},  {7, 2}, {8, 3},
                          {15, 3}, {16, 4}, {31, 4}, {32, 5}, {50, 5}, {63, 5}, {64, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(findTreeHeight(c[0]), c[1]) << c[0];
  }
}

}  // namespace
