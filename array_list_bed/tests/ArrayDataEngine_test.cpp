// Cases of the array engine alone: its capacity rules and its whole-list copy.

#include "ArrayDataEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine_Test_Support.h"

namespace {

using engine_test::appendRecords;
using engine_test::listNames;
using engine_test::makeRecord;

// Builds prefix0, prefix1 and so on: "S" and 3 give S0, S1, S2. Different numbers make a lost,
// repeated or misplaced record show up when whole lists are compared.
std::vector<std::string> numberedNames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int index = 0; index < count; index++) {
    names.push_back(prefix + std::to_string(index));
  }
  return names;
}

TEST(ArrayDataEngine, NewListIsEmptyWithItsCapacity) {
  DataStructureType* list = createDataStructure(10);
  EXPECT_EQ(list->size, 0);
  EXPECT_EQ(list->capacity, 10);
  EXPECT_TRUE(listIsEmpty(*list));
  list = clearDataStructure(list);
}

class CapacityBelowOne : public testing::TestWithParam<int> {};

// From capacity 1, the 2nd, 3rd and 5th records each find the list full, so the capacity goes 1,
// 2, 4, 8.
TEST_P(CapacityBelowOne, StartsAtOneAndGrows) {
  DataStructureType* list = createDataStructure(GetParam());
  EXPECT_EQ(list->capacity, 1);
  std::vector<std::string> names = numberedNames("S", 5);
  appendRecords(list, names);
  EXPECT_EQ(list->capacity, 8);
  EXPECT_EQ(listNames(*list), names);
  list = clearDataStructure(list);
}

INSTANTIATE_TEST_SUITE_P(Capacities, CapacityBelowOne, testing::Values(0, -1, -10));

TEST(ArrayDataEngine, CapacityDoublesAt11th21stAnd41stRecord) {
  DataStructureType* list = createDataStructure(10);
  std::vector<std::string> names = numberedNames("S", 41);
  const int expected[] = {10, 20, 40, 80};
  int step = 0;
  // The capacity is checked when the list is exactly full (10, 20 and 40 records), where it must
  // not have grown yet, and again at 41, where the insertion found 40 of 40 slots taken and
  // doubled them to 80.
  for (int count = 1; count <= 41; count++) {
    ASSERT_TRUE(insertItemAtIndex(list, count - 1, makeRecord(names[count - 1])));
    if (count == 10 || count == 20 || count == 40 || count == 41) {
      EXPECT_EQ(list->capacity, expected[step++]) << "after " << count << " records";
    }
  }
  EXPECT_EQ(listNames(*list), names);
  list = clearDataStructure(list);
}

TEST(ArrayDataEngine, RemovingEverythingKeepsCapacity) {
  DataStructureType* list = createDataStructure(10);
  // Eleven records force one doubling, so the 20 expected below differs from the capacity the list
  // was created with.
  appendRecords(list, numberedNames("S", 11));
  StateDataType item{};
  // Removes from the front until the call returns false, which happens at index 0 once the list is
  // empty.
  while (removeItemAtIndex(list, item, 0)) {
  }
  EXPECT_EQ(list->size, 0);
  EXPECT_EQ(list->capacity, 20);
  list = clearDataStructure(list);
}

TEST(ArrayDataEngine, CopyBetweenEqualCapacitiesReplacesContent) {
  DataStructureType* source = createDataStructure(10);
  DataStructureType* destination = createDataStructure(10);
  appendRecords(source, {"P", "Q", "R"});
  // The destination starts with one record more than the source, so a copy that failed to reset
  // the size would leave D at the end.
  appendRecords(destination, {"A", "B", "C", "D"});
  copyDataList(destination, *source);
  EXPECT_EQ(listNames(*destination), (std::vector<std::string>{"P", "Q", "R"}));
  // Reading the source again shows that the copy left it unchanged.
  EXPECT_EQ(listNames(*source), (std::vector<std::string>{"P", "Q", "R"}));
  source = clearDataStructure(source);
  destination = clearDataStructure(destination);
}

// The source reaches capacity 20 by growing and the destination by creation; only the current
// capacities have to match. Twenty records also fill the destination to its last slot, which must
// not make it grow.
TEST(ArrayDataEngine, CopyOfGrownListIntoEqualCapacityKeepsEveryRecord) {
  DataStructureType* source = createDataStructure(10);
  DataStructureType* destination = createDataStructure(20);
  std::vector<std::string> names = numberedNames("S", 20);
  appendRecords(source, names);
  // Stops the test here if the capacities differ, since the copy would then leave the destination
  // empty and the later checks would say nothing about copying.
  ASSERT_EQ(source->capacity, 20);
  copyDataList(destination, *source);
  EXPECT_EQ(listNames(*destination), names);
  EXPECT_EQ(destination->capacity, 20);
  source = clearDataStructure(source);
  destination = clearDataStructure(destination);
}

// Two records would fit into 20 slots, yet the copy is refused because 10 and 20 differ, and the
// destination's earlier record A is dropped as well.
TEST(ArrayDataEngine, CopyBetweenDifferentCapacitiesLeavesDestinationEmpty) {
  DataStructureType* source = createDataStructure(10);
  DataStructureType* destination = createDataStructure(20);
  appendRecords(source, {"P", "Q"});
  appendRecords(destination, {"A"});
  copyDataList(destination, *source);
  EXPECT_TRUE(listIsEmpty(*destination));
  EXPECT_EQ(destination->capacity, 20);
  source = clearDataStructure(source);
  destination = clearDataStructure(destination);
}

}  // namespace
