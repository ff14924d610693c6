// Cases of the linked-list engine alone: the links of the records handed in and out, the
// whole-list copy, the allocations of a refused insertion and the release of a long list.

#include "LLDataEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Engine_Test_Support.h"

namespace {

// Allocations made through operator new since the program started.
long allocationCount = 0;

}  // namespace

// Counts every allocation, so a test can tell whether a call allocated.
void* operator new(std::size_t size) {
  // The count also takes in allocations by the test framework and by strings, so only the
  // difference across a call means anything.
  allocationCount++;
  // malloc may return null for a size of 0, which would be mistaken for exhausted memory; asking
  // for one byte avoids that.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

// Blocks come from malloc in the replaced operator new, so both forms of delete must hand them to
// free.
void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

using engine_test::appendRecords;
using engine_test::expectRecord;
using engine_test::listNames;
using engine_test::makeRecord;

TEST(LLDataEngine, NewListIsTheEmptyLink) {
  DataStructureType* list = createDataStructure();
  EXPECT_EQ(*list, nullptr);
  EXPECT_EQ(getListSize(*list), 0);
  list = clearDataStructure(list);
  EXPECT_EQ(list, nullptr);
}

// The stranger lives on the stack: were its link kept, listNames would show a second record and
// the release would delete memory that never came from new.
TEST(LLDataEngine, InsertedRecordsOwnLinkIsNeverFollowed) {
  DataStructureType* list = createDataStructure();
  StateDataType stranger = makeRecord("Stranger");
  StateDataType record = makeRecord("P");
  record.nextPtr = &stranger;
  ASSERT_TRUE(insertItemAtIndex(list, 0, record));
  EXPECT_EQ(listNames(*list), std::vector<std::string>{"P"});
  EXPECT_NE((*list)->nextPtr, &stranger);
  list = clearDataStructure(list);
}

TEST(LLDataEngine, RecordsHandedOutKeepTheirOwnLink) {
  DataStructureType* list = createDataStructure();
  appendRecords(list, {"P", "Q"});
  StateDataType marker = makeRecord("Marker");
  StateDataType item = makeRecord("Untouched");
  item.nextPtr = &marker;
  ASSERT_TRUE(getItemAtIndex(item, *list, 0));
  expectRecord(item, "P");
  EXPECT_EQ(item.nextPtr, &marker);
  ASSERT_TRUE(removeItemAtIndex(list, item, 1));
  expectRecord(item, "Q");
  EXPECT_EQ(item.nextPtr, &marker);
  // One record is left, so index 5 is refused; the item is still overwritten with the empty
  // record, all but its link.
  EXPECT_FALSE(removeItemAtIndex(list, item, 5));
  expectRecord(item, engine_test::EMPTY);
  EXPECT_EQ(item.nextPtr, &marker);
  list = clearDataStructure(list);
}

TEST(LLDataEngine, RefusedInsertionAllocatesNothing) {
  DataStructureType* list = createDataStructure();
  appendRecords(list, {"P", "Q", "R"});
  StateDataType record = makeRecord("X");
  // Read after the list and the record are built, so their allocations stay out of the difference.
  long before = allocationCount;
  EXPECT_FALSE(insertItemAtIndex(list, -1, record));
  // With three records the walk for index 4 passes P, Q and R, then meets the null link and gives
  // up before a node is made. Index 3 stops at R's own link, which makes it a valid append costing
  // one node.
  EXPECT_FALSE(insertItemAtIndex(list, 4, record));
  EXPECT_EQ(allocationCount, before);
  EXPECT_TRUE(insertItemAtIndex(list, 3, record));
  EXPECT_EQ(allocationCount, before + 1);
  list = clearDataStructure(list);
}

TEST(LLDataEngine, CopyReplacesDestinationWithCopiesInOrder) {
  DataStructureType* source = createDataStructure();
  DataStructureType* destination = createDataStructure();
  appendRecords(source, {"P", "Q", "R"});
  appendRecords(destination, {"A", "B", "C", "D"});
  copyDataList(destination, *source);
  EXPECT_EQ(listNames(*destination), (std::vector<std::string>{"P", "Q", "R"}));
  StateDataType item{};
  // Taking P out of the source shows that the two lists share no nodes.
  ASSERT_TRUE(removeItemAtIndex(source, item, 0));
  EXPECT_EQ(listNames(*destination), (std::vector<std::string>{"P", "Q", "R"}));
  EXPECT_EQ(listNames(*source), (std::vector<std::string>{"Q", "R"}));
  source = clearDataStructure(source);
  destination = clearDataStructure(destination);
}

TEST(LLDataEngine, CopyOfEmptyListEmptiesDestination) {
  DataStructureType* source = createDataStructure();
  DataStructureType* destination = createDataStructure();
  appendRecords(destination, {"A", "B"});
  // The copying loop never runs, so the destination's old nodes are freed and its link becomes
  // null.
  copyDataList(destination, *source);
  EXPECT_TRUE(listIsEmpty(*destination));
  source = clearDataStructure(source);
  destination = clearDataStructure(destination);
}

TEST(LLDataEngine, CopyOfListOntoItselfKeepsIt) {
  DataStructureType* list = createDataStructure();
  appendRecords(list, {"P", "Q", "R"});
  // Both arguments lead to the same nodes, so this holds only because the copy is finished before
  // the old nodes are freed.
  copyDataList(list, *list);
  EXPECT_EQ(listNames(*list), (std::vector<std::string>{"P", "Q", "R"}));
  list = clearDataStructure(list);
}

TEST(LLDataEngine, ReleasesListOfOneMillionRecords) {
  DataStructureType* list = createDataStructure();
  StateDataType record = makeRecord("P");
  for (int count = 0; count < 1000000; count++) {
    // Inserting at index 0 walks past no nodes; appending would walk the whole list each time. The
    // length matters for the release, where one nested call per node could exhaust the stack.
    ASSERT_TRUE(insertItemAtIndex(list, 0, record));
  }
  list = clearDataStructure(list);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
