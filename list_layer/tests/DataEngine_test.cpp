// One table of cases for the data engine, run over whichever engine this test program is built
// with: insertion, retrieval and removal at good and bad indexes, growth, and the display.

#include "DataEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "Engine_Test_Support.h"
#include "Test_Support.h"

namespace {

using engine_test::EMPTY;
using engine_test::expectRecord;
using engine_test::listNames;
using engine_test::makeRecord;
using engine_test::tenNames;

// Capacity of every list these cases make.
constexpr int START_CAPACITY = 10;

// Means "the case does not look at the capacity".
constexpr int ANY_CAPACITY = INT_MIN;

// The engine call a step makes; the test's switch turns each value into one call.
enum class Op { Insert, Get, Remove };

// One engine call with its expected outcome. For Insert, name is only input; for Get and Remove it
// is compared with the record handed out, so a refused call has to name EMPTY.
struct Step {
  Op op;
  int index;
  const char* name;  // Insert: the record's name; Get, Remove: the name handed out, or EMPTY
  bool result;       // the expected result
};

// A whole scenario: the list is filled from start, the steps run in order on that one list, and
// end and capacity are compared once after the last step. Each index therefore refers to the list
// as the earlier steps left it.
struct EngineCase {
  const char* title;
  std::vector<std::string> start;  // the list before the steps, from index 0 up
  std::vector<Step> steps;
  std::vector<std::string> end;  // the list after the steps
  int capacity;                  // the capacity after the steps, for an engine that has one
};

// Builds the name lists of eleven records. An empty argument adds nothing on its side, so
// tenPlus("K", "") is K followed by the ten names, and tenPlus("", "K") has K last, at index 10.
std::vector<std::string> tenPlus(const std::string& front, const std::string& back) {
  std::vector<std::string> names = tenNames();
  if (!front.empty()) names.insert(names.begin(), front);
  if (!back.empty()) names.push_back(back);
  return names;
}

// The cases cover both edges of each index range and the growth step. Ten records fill the
// starting capacity, so an eleventh doubles it to 20, while a refused insertion into the full list
// must leave it at 10. RemoveAfterGrowthKeepsCapacity starts with eleven, ends with nine and still
// expects 20, because removal does not shrink the list. In InsertAfterRemovalFillsTheGap the list
// goes from P, Q, R to P, R, then P, R, S, then O, P, R, S.
const EngineCase ENGINE_CASES[] = {
    {"InsertAtZeroPutsEachInFront",
     {},
     {{Op::Insert, 0, "P", true}, {Op::Insert, 0, "Q", true}, {Op::Insert, 0, "R", true}},
     {"R", "Q", "P"},
     START_CAPACITY},
    {"InsertAtSizeAppends",
     {},
     {{Op::Insert, 0, "P", true}, {Op::Insert, 1, "Q", true}, {Op::Insert, 2, "R", true}},
     {"P", "Q", "R"},
     START_CAPACITY},
    {"InsertInTheMiddleKeepsTheOthersInOrder",
     {"P", "R", "S"},
     {{Op::Insert, 1, "Q", true}},
     {"P", "Q", "R", "S"},
     START_CAPACITY},
    {"InsertAtMinusOneOrSizePlusOneIsRefused",
     {"P", "Q", "R"},
     {{Op::Insert, -1, "X", false}, {Op::Insert, 4, "X", false}},
     {"P", "Q", "R"},
     START_CAPACITY},
    {"InsertIntoEmptyListBeyondZeroIsRefused",
     {},
     {{Op::Insert, 1, "X", false}, {Op::Insert, -1, "X", false}},
     {},
     START_CAPACITY},
    {"BadInsertOnFullListLeavesCapacity",
     tenNames(),
     {{Op::Insert, -1, "X", false}, {Op::Insert, 11, "X", false}},
     tenNames(),
     START_CAPACITY},
    {"EleventhRecordAppendedGrowsTo20",
     tenNames(),
     {{Op::Insert, 10, "K", true}},
     tenPlus("", "K"),
     2 * START_CAPACITY},
    {"EleventhRecordInFrontGrowsTo20",
     tenNames(),
     {{Op::Insert, 0, "K", true}},
     tenPlus("K", ""),
     2 * START_CAPACITY},
    {"GetAtGoodIndexes",
     {"P", "Q", "R"},
     {{Op::Get, 0, "P", true}, {Op::Get, 2, "R", true}, {Op::Get, 1, "Q", true}},
     {"P", "Q", "R"},
     START_CAPACITY},
    {"GetAtSizeOrMinusOneGivesEmptyRecord",
     {"P", "Q", "R"},
     {{Op::Get, 3, EMPTY, false}, {Op::Get, -1, EMPTY, false}},
     {"P", "Q", "R"},
     START_CAPACITY},
    {"GetOnEmptyListGivesEmptyRecord", {}, {{Op::Get, 0, EMPTY, false}}, {}, START_CAPACITY},
    {"RemoveAtZero", {"P", "Q", "R"}, {{Op::Remove, 0, "P", true}}, {"Q", "R"}, START_CAPACITY},
    {"RemoveInTheMiddle",
     {"P", "Q", "R"},
     {{Op::Remove, 1, "Q", true}},
     {"P", "R"},
     START_CAPACITY},
    {"RemoveAtSizeOrMinusOneGivesEmptyRecord",
     {"P", "Q", "R"},
     {{Op::Remove, 3, EMPTY, false}, {Op::Remove, -1, EMPTY, false}},
     {"P", "Q", "R"},
     START_CAPACITY},
    {"RemoveOnEmptyListGivesEmptyRecord", {}, {{Op::Remove, 0, EMPTY, false}}, {}, START_CAPACITY},
    {"RemoveOnlyRecordLeavesEmptyList", {"P"}, {{Op::Remove, 0, "P", true}}, {}, START_CAPACITY},
    {"RemoveLastUntilEmptyGivesLastToFirst",
     {"P", "Q", "R"},
     {{Op::Remove, 2, "R", true},
      {Op::Remove, 1, "Q", true},
      {Op::Remove, 0, "P", true},
      {Op::Remove, 0, EMPTY, false}},
     {},
     START_CAPACITY},
    {"RemoveAfterGrowthKeepsCapacity",
     tenPlus("", "K"),
     {{Op::Remove, 10, "K", true}, {Op::Remove, 0, "T0", true}},
     {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"},
     2 * START_CAPACITY},
    {"InsertAfterRemovalFillsTheGap",
     {"P", "Q", "R"},
     {{Op::Remove, 1, "Q", true}, {Op::Insert, 2, "S", true}, {Op::Insert, 0, "O", true}},
     {"O", "P", "R", "S"},
     START_CAPACITY},
};

// Names a case by its title in test listings and failure messages.
void PrintTo(const EngineCase& testCase, std::ostream* out) { *out << testCase.title; }

// The fixture holds no state; every case creates and releases its own list.
class DataEngineTable : public testing::TestWithParam<EngineCase> {};

// Capacity of list, or ANY_CAPACITY for an engine without one.
int capacityOf(DataStructureType list) {
#if DATA_ENGINE_HAS_CAPACITY
  return list.capacity;
#else
  (void)list;
  // INT_MIN cannot be a real capacity, so the test can recognise it and leave out the final
  // comparison.
  return ANY_CAPACITY;
#endif
}

// Runs one case from the table, checking each step as it happens and the whole list at the end.
// The checks are EXPECTs, so a failed one does not stop the later steps or the release of the
// list.
TEST_P(DataEngineTable, RunsStepsAndLeavesExpectedList) {
  const EngineCase& engineCase = GetParam();
  DataStructureType* list = createDataStructure(START_CAPACITY);
  // Filling goes through the list before any snapshot is taken, so a start of eleven names has
  // already grown the list to 20 when the first step runs.
  engine_test::appendRecords(list, engineCase.start);
  for (size_t number = 0; number < engineCase.steps.size(); number++) {
    const Step& step = engineCase.steps[number];
    // Adds the step's number, counted from 0, and its index to any failure reported inside this
    // loop pass.
    SCOPED_TRACE("step " + std::to_string(number) + " at index " + std::to_string(step.index));
    // Snapshot for the check that a refused call changes nothing.
    std::vector<std::string> before = listNames(*list);
    int capacityBefore = capacityOf(*list);
    // The preset name exposes a refused Get or Remove that leaves the caller's record alone
    // instead of writing the empty record.
    StateDataType item = makeRecord("Untouched");
    bool result = false;
    switch (step.op) {
      case Op::Insert:
        result = insertItemAtIndex(list, step.index, makeRecord(step.name));
        break;
      case Op::Get:
        result = getItemAtIndex(item, *list, step.index);
        break;
      case Op::Remove:
        result = removeItemAtIndex(list, item, step.index);
        break;
    }
    EXPECT_EQ(result, step.result);
    // Insert never writes to item, which still holds its preset name here.
    if (step.op != Op::Insert) {
      expectRecord(item, step.name);
    }
    // Depends on the actual result, not the expected one, so any call that reports false is held
    // to leaving names and capacity as they were.
    if (!result) {
      EXPECT_EQ(listNames(*list), before);
      EXPECT_EQ(capacityOf(*list), capacityBefore);
    }
  }
  EXPECT_EQ(listNames(*list), engineCase.end);
  EXPECT_EQ(getListSize(*list), static_cast<int>(engineCase.end.size()));
  // Over an engine without capacity both snapshots above compare equal, and this final check is
  // skipped.
  if (capacityOf(*list) != ANY_CAPACITY) {
    EXPECT_EQ(capacityOf(*list), engineCase.capacity);
  }
  list = clearDataStructure(list);
  EXPECT_EQ(list, nullptr);
}

// The title becomes part of the test's name, so titles must be unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, DataEngineTable, testing::ValuesIn(ENGINE_CASES),
                         [](const testing::TestParamInfo<EngineCase>& info) {
                           return std::string(info.param.title);
                         });

// The engine has to stop at the field's size when it copies a name, since no terminator marks the
// end.
TEST(DataEngine, NameFillingTheWholeFieldIsCutTo63Characters) {
  DataStructureType* list = createDataStructure(START_CAPACITY);
  StateDataType record = makeRecord("P");
  // Overwrites the last character too, where a terminator could otherwise remain.
  for (char& ch : record.name) {
    ch = 'N';  // no terminator anywhere in the field
  }
  ASSERT_TRUE(insertItemAtIndex(list, 0, record));
  StateDataType item{};
  ASSERT_TRUE(getItemAtIndex(item, *list, 0));
  // Building a string from item.name reads up to a terminator, so this passes only if the stored
  // copy ends after STATE_NAME_SIZE - 1 characters.
  EXPECT_EQ(std::string(item.name), std::string(STATE_NAME_SIZE - 1, 'N'));
  list = clearDataStructure(list);
}

// Starts from a filled record, so fields that were never written would not pass as empty.
TEST(DataEngine, SetItemToEmptyWritesTheEmptyRecord) {
  StateDataType item = makeRecord("P");
  setItemToEmpty(item);
  expectRecord(item, EMPTY);
}

// Compares the complete output, so an extra, missing or reordered line fails as well.
TEST(DataEngine, DisplayPrintsLabelAndOneLinePerRecord) {
  DataStructureType* list = createDataStructure(START_CAPACITY);
  StateDataType record{};
  const char* names[] = {"New York", "Iowa", "Utah"};
  const int populations[] = {20201249, 3190369, -5};
  // Growth is printed with six decimals: 0.042 is padded to 0.042000 and 0.1234567 is rounded to
  // 0.123457.
  const double growths[] = {0.042, -0.001, 0.1234567};
  const char majorities[] = {'D', 'R', 'x'};
  for (int index = 0; index < 3; index++) {
    record = makeRecord(names[index]);
    record.population = populations[index];
    record.growth = growths[index];
    record.majority = majorities[index];
    ASSERT_TRUE(insertItemAtIndex(list, index, record));
  }
  std::string output = test_support::captureStdout([&] { displayData(*list, "States"); });
  EXPECT_EQ(output,
            "Display Data - States\n"
            "New York, 20201249, 0.042000, D\n"
            "Iowa, 3190369, -0.001000, R\n"
            "Utah, -5, 0.123457, x\n");
  list = clearDataStructure(list);
}

// The abort line replaces the heading too: the label "States" must not appear for an empty list.
TEST(DataEngine, DisplayOfEmptyListPrintsOnlyAbortLine) {
  DataStructureType* list = createDataStructure(START_CAPACITY);
  std::string output = test_support::captureStdout([&] { displayData(*list, "States"); });
  EXPECT_EQ(output, "Data not found - Display aborted\n");
  list = clearDataStructure(list);
}

// Lets a caller release a handle that was already cleared and set to nullptr.
TEST(DataEngine, ClearAcceptsNullHandle) { EXPECT_EQ(clearDataStructure(nullptr), nullptr); }

}  // namespace
