// The heap's comparisons as the observation log records them (the module compiled again with
// TESTBED_OBSERVE): a small run of adds and removals and a table of single rises and sinks, each
// worked out by hand, with the trace off and on; and every comparison mark on the line before the
// comparison it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "GeneralUtility.h"
#include "HeapUtility.h"
#include "Observe.h"
#include "Observe_Record.h"
#include "Random_Seed_Utility.h"
#include "Student_Test_Support.h"
#include "Test_Support.h"

namespace {

using student_test::makeStudent;

const char* const MODULE_FILE = "heap_bed/HeapUtility.cpp";

struct Mark {
  std::string operation;
  std::string file;
  int line = 0;
  std::vector<std::string> values;
};

// The marks recorded since the log was last emptied, each with its site.
std::vector<Mark> readMarks() {
  std::map<int, Mark> sites;
  std::vector<Mark> marks;
  std::istringstream log(observeLogText());
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    std::string offset;
    std::string kind;
    int id = 0;
    words >> offset >> kind >> id;
    if (kind == "site") {
      Mark& site = sites[id];
      words >> site.operation >> site.file >> site.line;
    } else if (kind == "mark") {
      Mark mark = sites.at(id);
      for (std::string value; words >> value;) {
        mark.values.push_back(value);
      }
      marks.push_back(mark);
    }
  }
  return marks;
}

int countOf(const std::vector<Mark>& marks, const std::string& operation) {
  return static_cast<int>(std::count_if(
      marks.begin(), marks.end(), [&](const Mark& mark) { return mark.operation == operation; }));
}

// The positions each comparison names, "first-second", in the order they were made.
std::string comparedPairs(const std::vector<Mark>& marks) {
  std::string pairs;
  for (const Mark& mark : marks) {
    if (mark.operation == "comparison") {
      pairs += (pairs.empty() ? "" : " ") + mark.values.at(0) + "-" + mark.values.at(1);
    }
  }
  return pairs;
}

std::vector<int> prioritiesOf(const HeapType* heap) {
  std::vector<int> values;
  for (int position = 0; position < heap->size; position++) {
    values.push_back(heap->array[position].priority);
  }
  return values;
}

class HeapMarksTest : public ::testing::Test {
 protected:
  // The log a test program leaves at exit is of no use: it goes nowhere.
  static void SetUpTestSuite() { setenv("TESTBED_OBSERVE_LOG", "/dev/null", 0); }

  void TearDown() override {
    heap_ = clearHeapType(heap_);
    unsetenv(SEED_VARIABLE_NAME);
    observeResetLog();
  }

  void createSeeded(const char* seedText, int capacity) {
    setenv(SEED_VARIABLE_NAME, seedText, 1);
    heap_ = createHeapType(capacity);
  }

  // Runs body, its trace (if any) swallowed; returns the marks it recorded.
  std::vector<Mark> marksOf(const std::function<void()>& body) {
    observeResetLog();
    test_support::captureStdout(body);
    return readMarks();
  }

  HeapType* heap_ = nullptr;
};

// Each test runs with the trace off (the records move through a hole) and on (they are swapped).
class HeapComparisons : public HeapMarksTest, public ::testing::WithParamInterface<bool> {};

std::string traceName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Traced" : "Quiet";
}

// Seven adds on seed 5489, then seven removals until the heap is empty. The standard fixes the
// first outputs of std::mt19937 for that seed (3499211612, 581869302, 3890346734, 3586334585,
// 545404204, 4161255391, 3922919429), all different modulo 90, so the priorities drawn,
// 10 + output % 90, are 12, 52, 84, 15, 74, 11, 69.
//
// An add compares the new record with its parent once a level, until a parent outranks it or it
// reaches the root (where nothing is left to compare):
//   12 at 0: the root                          0 comparisons  [12]
//   52 at 1: over 12, reaches the root         1 (1 level)    [52 12]
//   84 at 2: over 52, reaches the root         1 (1 level)    [84 12 52]
//   15 at 3: over 12, under 84                 2 (1 level)    [84 15 52 12]
//   74 at 4: over 15, under 84                 2 (1 level)    [84 74 52 12 15]
//   11 at 5: under 52                          1 (0 levels)   [84 74 52 12 15 11]
//   69 at 6: over 52, under 84                 2 (1 level)    [84 74 69 12 15 11 52]
// 9 comparisons, 5 levels climbed, leaving
//             84
//        74        69
//      12  15    11  52
// A removal takes the root, holds the last record and sinks it from the root: at each position
// that has children, each child is compared with the held record, then the two children with each
// other when both outrank it; a position without children compares nothing.
//   84 out, 52 held: at 0 74 and 69 outrank it, 74 the higher (3); at 1 12, 15 do not (2)
//                                          5 (1 level)    [74 52 69 12 15 11]
//   74 out, 11 held: at 0 52 and 69 outrank it, 69 the higher (3); 2 has no children now
//                                          3 (1 level)    [69 52 11 12 15]
//   69 out, 15 held: at 0 52 does, 11 does not (2); at 1 its only child 12 does not (1)
//                                          3 (1 level)    [52 15 11 12]
//   52 out, 12 held: at 0 15 does, 11 does not (2)
//                                          2 (1 level)    [15 12 11]
//   15 out, 11 held: at 0 its only child 12 does (1)
//                                          1 (1 level)    [12 11]
//   12 out, 11 held: the root has no children   0          [11]
//   11 out, nothing held                        0          []
// 14 comparisons, 5 levels descended; the positions whose children were looked at: 2, 1, 2, 1,
// 1, 0, 0.
TEST_P(HeapComparisons, ASmallRunComparesAsWorkedOutByHand) {
  const bool verbose = GetParam();
  createSeeded("5489", 7);
  const std::vector<int> addComparisons = {0, 1, 1, 2, 2, 1, 2};
  const std::vector<std::vector<int>> afterAdd = {{12},
                                                  {52, 12},
                                                  {84, 12, 52},
                                                  {84, 15, 52, 12},
                                                  {84, 74, 52, 12, 15},
                                                  {84, 74, 52, 12, 15, 11},
                                                  {84, 74, 69, 12, 15, 11, 52}};
  int comparisons = 0;
  for (std::size_t add = 0; add < addComparisons.size(); add++) {
    SCOPED_TRACE("add " + std::to_string(add + 1));
    const std::vector<Mark> marks =
        marksOf([&] { ASSERT_TRUE(addStudentWithData(heap_, "Any", 1, 'F', 2.0, verbose)); });
    EXPECT_EQ(prioritiesOf(heap_), afterAdd[add]);
    EXPECT_EQ(countOf(marks, "comparison"), addComparisons[add]);
    comparisons += countOf(marks, "comparison");
  }
  EXPECT_EQ(comparisons, 9);

  const std::vector<int> removed = {84, 74, 69, 52, 15, 12, 11};
  const std::vector<int> removalComparisons = {5, 3, 3, 2, 1, 0, 0};
  const std::vector<int> childrenLookedAt = {2, 1, 2, 1, 1, 0, 0};
  const std::vector<std::vector<int>> afterRemoval = {{74, 52, 69, 12, 15, 11},
                                                      {69, 52, 11, 12, 15},
                                                      {52, 15, 11, 12},
                                                      {15, 12, 11},
                                                      {12, 11},
                                                      {11},
                                                      {}};
  comparisons = 0;
  for (std::size_t removal = 0; removal < removed.size(); removal++) {
    SCOPED_TRACE("removal " + std::to_string(removal + 1));
    StudentDataType out = makeStudent("unset", 0, 'x', 0.0, 0);
    const std::vector<Mark> marks = marksOf([&] { removeItem(&out, heap_, verbose); });
    EXPECT_EQ(out.priority, removed[removal]);
    EXPECT_EQ(prioritiesOf(heap_), afterRemoval[removal]);
    EXPECT_EQ(countOf(marks, "comparison"), removalComparisons[removal]);
    EXPECT_EQ(countOf(marks, "children"), childrenLookedAt[removal]);
    comparisons += countOf(marks, "comparison");
  }
  EXPECT_EQ(comparisons, 14);
}

// One rise (a record with priority added written at the end, then privateBubbleUp from there, as
// addStudentWithData does after its draw) or one removal (added 0) on a heap laid out by hand.
struct SiftCase {
  const char* label;
  std::vector<int> layout;  // priorities in array order, a heap
  int added;
  const char* compared;  // the positions of each comparison, in order, worked out by hand
  std::vector<int> after;
};

// A failing case is named by its label, not by its bytes.
void PrintTo(const SiftCase& sift, std::ostream* out) { *out << sift.label; }

class HeapSiftComparisons : public HeapMarksTest,
                            public ::testing::WithParamInterface<std::tuple<SiftCase, bool>> {};

TEST_P(HeapSiftComparisons, ComparesEachPairWorkedOutByHandOnce) {
  const SiftCase& sift = std::get<0>(GetParam());
  const bool verbose = std::get<1>(GetParam());
  createSeeded("1", 16);
  for (int priority : sift.layout) {
    heap_->array[heap_->size] = makeStudent("S", priority, 'F', 3.0, priority);
    heap_->size++;
  }
  ASSERT_TRUE(checkHeapInvariant(heap_));
  std::vector<Mark> marks;
  if (sift.added > 0) {
    heap_->array[heap_->size] = makeStudent("New", 0, 'M', 2.0, sift.added);
    marks = marksOf([&] { privateBubbleUp(heap_, heap_->size, verbose); });
    heap_->size++;
  } else {
    StudentDataType out;
    marks = marksOf([&] { removeItem(&out, heap_, verbose); });
  }
  EXPECT_EQ(comparedPairs(marks), sift.compared);
  EXPECT_EQ(prioritiesOf(heap_), sift.after);
  EXPECT_TRUE(checkHeapInvariant(heap_));
}

// Positions are array indexes; "3-7" is position 3 compared with position 7 (in a sink, the
// position the hole or the held record is at).
INSTANTIATE_TEST_SUITE_P(
    HandBuiltHeaps, HeapSiftComparisons,
    ::testing::Combine(
        ::testing::Values(
            // 55 at 7 under 60 at 3: one comparison, no level climbed
            SiftCase{"RiseStopsUnderItsParent",
                     {90, 80, 70, 60, 50, 40, 30},
                     55,
                     "3-7",
                     {90, 80, 70, 60, 50, 40, 30, 55}},
            // 60 at 7 over 50 at 3, under 80 at 1: two comparisons, one level
            SiftCase{"RiseOneLevel",
                     {90, 80, 70, 50, 40, 30, 20},
                     60,
                     "3-7 1-3",
                     {90, 80, 70, 60, 40, 30, 20, 50}},
            // 95 at 7 over 50, 80 and 90: three levels, nothing to compare at the root
            SiftCase{"RiseToTheRoot",
                     {90, 80, 70, 50, 40, 30, 20},
                     95,
                     "3-7 1-3 0-1",
                     {95, 90, 70, 80, 40, 30, 20, 50}},
            // 60 at 2, a right child, over 50 at the root: one comparison, one level
            SiftCase{"RiseFromARightChild", {50, 40}, 60, "0-2", {60, 40, 50}},
            // 10 held: at 0 both 80 and 70 outrank it, 80 the higher; at 1 both 30 and 40, 40
            // the higher; 4 has no children
            SiftCase{"SinkWhereBothChildrenOutrank",
                     {90, 80, 70, 30, 40, 50, 60, 10},
                     0,
                     "1-0 2-0 1-2 3-1 4-1 3-4",
                     {80, 40, 70, 30, 10, 50, 60}},
            // 40 held: at 0 only 60 (the right child) outranks it; at 2 the only child 50 does
            SiftCase{"SinkWhereOnlyTheRightChildOutranks",
                     {90, 30, 60, 10, 20, 50, 40},
                     0,
                     "1-0 2-0 5-2",
                     {60, 30, 50, 10, 20, 40}},
            // 50 held: at 0 80 and 70 both, 80 the higher; at 1 neither 20 nor 30
            SiftCase{"SinkStopsWhereNeitherChildOutranks",
                     {90, 80, 70, 20, 30, 60, 50},
                     0,
                     "1-0 2-0 1-2 3-1 4-1",
                     {80, 50, 70, 20, 30, 60}},
            // 30 held: the root's only child 40 outranks it
            SiftCase{"SinkToAnOnlyChild", {50, 40, 30}, 0, "1-0", {40, 30}},
            // nothing held, nothing compared
            SiftCase{"RemoveTheOnlyRecord", {50}, 0, "", {}}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SiftCase, bool>>& info) {
      return std::string(std::get<0>(info.param).label) +
             (std::get<1>(info.param) ? "Traced" : "Quiet");
    });

INSTANTIATE_TEST_SUITE_P(TraceOffAndOn, HeapComparisons, ::testing::Bool(), traceName);

// The module's source, one string a line (the first at index 0).
std::vector<std::string> moduleLines() {
  std::ifstream source(std::string(TESTBED_SOURCE_DIR) + "/" + MODULE_FILE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Every comparison of two priorities in the module's adds and removals (all but the invariant's
// check) stands on the line after a comparison mark; every comparison mark a run records stands
// on the line before one, and the runs, quiet and traced, reach every such mark.
TEST_F(HeapMarksTest, EachComparisonMarkStandsOnTheLineBeforeItsComparison) {
  const std::vector<std::string> lines = moduleLines();
  ASSERT_FALSE(lines.empty()) << "no source at " << TESTBED_SOURCE_DIR << "/" << MODULE_FILE;
  const std::regex priorityComparison(R"(\.priority (>|>=|<|<=) )");
  const std::regex functionStart(R"(^\S.*\b(\w+)\(.*\{$)");
  std::set<int> markedLines;  // the lines of the marks, counted from 1 as the log counts them
  std::string function;
  for (std::size_t index = 0; index < lines.size(); index++) {
    std::smatch found;
    if (std::regex_search(lines[index], found, functionStart)) {
      function = found[1];
    }
    if (function == "checkHeapInvariant" || !std::regex_search(lines[index], priorityComparison)) {
      continue;
    }
    ASSERT_GT(index, 0u);
    EXPECT_NE(lines[index - 1].find("OBSERVE_COMPARISON("), std::string::npos)
        << "line " << index + 1 << " of " << function << " compares without a mark";
    markedLines.insert(static_cast<int>(index));  // the mark's line, counted from 1
  }
  EXPECT_EQ(markedLines.size(), 5u);  // a rise's first level and the rest, three in a sink

  std::set<int> recordedLines;
  for (const bool verbose : {false, true}) {
    createSeeded("5489", 7);
    std::vector<Mark> marks = marksOf([&] {
      for (int add = 0; add < 7; add++) {
        addStudentWithData(heap_, "Any", 1, 'F', 2.0, verbose);
      }
      StudentDataType out;
      while (!isEmpty(*heap_)) {
        removeItem(&out, heap_, verbose);
      }
    });
    heap_ = clearHeapType(heap_);
    for (const Mark& mark : marks) {
      if (mark.operation == "comparison") {
        EXPECT_EQ(mark.file, MODULE_FILE);
        recordedLines.insert(mark.line);
      }
    }
  }
  EXPECT_EQ(recordedLines, markedLines);
}

}  // namespace
