// One table of cases for the iterator, the stack and the queue, run over whichever engine this
// test program is built with.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "Engine_Test_Support.h"
#include "IteratorUtility.h"
#include "QueueUtility.h"
#include "StackUtility.h"

namespace {

using engine_test::EMPTY;
using engine_test::expectRecord;
using engine_test::listNames;
using engine_test::makeRecord;

// Capacity the structures are made with, where the engine takes one.
constexpr int START_CAPACITY = 10;

// The expected name when the receiving record must be left as it was.
constexpr const char* UNTOUCHED = "Untouched";

// Means "the step does not look at the iterator's current index".
constexpr int ANY_INDEX = INT_MIN;

// Selects how makeSubject builds the structure and how releaseSubject clears it. Only Iterator
// fills Subject::iterator, so a Stack or Queue case must not use the ops from GetFirst to
// RemoveAt.
enum class Kind { Iterator, Stack, Queue };

// A new op needs a branch in runOp, which otherwise gives false for it, and an entry in
// insertsRecord if its step name is the record to insert instead of the one expected back.
enum class Op {
  GetFirst,
  GetLast,
  GetNext,
  GetPrevious,
  InsertAt,
  InsertAfter,
  RemoveAt,
  Push,
  Pop,
  PeekTop,
  Enqueue,
  Dequeue,
  PeekFront
};

// One call together with what it must give back; insertsRecord decides whether name is input or
// expectation.
struct Step {
  Op op;
  const char* name;  // inserting ops: the record's name; others: the name handed out, EMPTY or
                     // UNTOUCHED
  bool result;
  int index;  // the iterator's current index after the step, or ANY_INDEX
};

// The start records are appended straight to the list and not through the iterator, so iterator
// cases with start records begin with GetFirst or GetLast to set the current index before relying
// on it.
struct LayerCase {
  // Also the test's name in gtest, so it must be unique in the table and hold only letters, digits
  // and underscores.
  const char* title;
  Kind kind;
  // For a queue the front is the highest index: a start of R, Q, P dequeues P first.
  std::vector<std::string> start;  // the structure's list before the steps, from index 0 up
  std::vector<Step> steps;
  std::vector<std::string> end;  // the list after the steps
};

// Each case starts from a fresh structure, so rows do not depend on their order. In
// ForwardWalkStopsPastTheEnd the records stand at 0 to 2: the third GetNext moves to 3 and hands
// out the empty record, the fourth leaves both the index and the caller's record alone, and
// GetPrevious then returns to R at 2.
const LayerCase LAYER_CASES[] = {
    {"NewIteratorFirstAndLastGiveEmptyRecord",
     Kind::Iterator,
     {},
     {{Op::GetFirst, EMPTY, false, 0},
      {Op::GetLast, EMPTY, false, -1},
      {Op::GetFirst, EMPTY, false, 0}},
     {}},
    {"InsertAtCurrentIndexOfNewIteratorReverses",
     Kind::Iterator,
     {},
     {{Op::InsertAt, "P", true, 0}, {Op::InsertAt, "Q", true, 0}, {Op::InsertAt, "R", true, 0}},
     {"R", "Q", "P"}},
    {"InsertAfterCurrentIndexOfNewIteratorIsRefused",
     Kind::Iterator,
     {},
     {{Op::InsertAfter, "P", false, 0}},
     {}},
    {"InsertAfterFirstRecord",
     Kind::Iterator,
     {"P", "R"},
     {{Op::GetFirst, "P", true, 0}, {Op::InsertAfter, "Q", true, 0}},
     {"P", "Q", "R"}},
    {"InsertAtCurrentIndexInTheMiddle",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetFirst, "P", true, 0}, {Op::GetNext, "Q", true, 1}, {Op::InsertAt, "X", true, 1}},
     {"P", "X", "Q", "R"}},
    {"ForwardWalkStopsPastTheEnd",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetFirst, "P", true, 0},
      {Op::GetNext, "Q", true, 1},
      {Op::GetNext, "R", true, 2},
      {Op::GetNext, EMPTY, false, 3},
      {Op::GetNext, UNTOUCHED, false, 3},
      {Op::GetPrevious, "R", true, 2}},
     {"P", "Q", "R"}},
    {"BackwardWalkStopsAtZero",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetLast, "R", true, 2},
      {Op::GetPrevious, "Q", true, 1},
      {Op::GetPrevious, "P", true, 0},
      {Op::GetPrevious, UNTOUCHED, false, 0}},
     {"P", "Q", "R"}},
    {"RemovingFromLastGivesRecordsBackwards",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetLast, "R", true, 2},
      {Op::RemoveAt, "R", true, 2},
      {Op::RemoveAt, "Q", true, 1},
      {Op::RemoveAt, "P", true, 0},
      {Op::RemoveAt, EMPTY, false, -1}},
     {}},
    {"RemovingFirstMakesFollowerCurrent",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetFirst, "P", true, 0}, {Op::RemoveAt, "P", true, 0}, {Op::GetNext, "R", true, 1}},
     {"Q", "R"}},
    {"RemovingPastTheEndTakesLastRecord",
     Kind::Iterator,
     {"P", "Q", "R"},
     {{Op::GetFirst, "P", true, 0},
      {Op::GetNext, "Q", true, 1},
      {Op::GetNext, "R", true, 2},
      {Op::GetNext, EMPTY, false, 3},
      {Op::RemoveAt, "R", true, 2}},
     {"P", "Q"}},
    {"RemovingOnNewIteratorGivesEmptyRecord",
     Kind::Iterator,
     {},
     {{Op::RemoveAt, EMPTY, false, ANY_INDEX}},
     {}},
    {"StackPeekTopChangesNothing",
     Kind::Stack,
     {},
     {{Op::Push, "P", true, ANY_INDEX},
      {Op::Push, "Q", true, ANY_INDEX},
      {Op::Push, "R", true, ANY_INDEX},
      {Op::PeekTop, "R", true, ANY_INDEX},
      {Op::PeekTop, "R", true, ANY_INDEX}},
     {"P", "Q", "R"}},
    {"StackPopsLastInFirstOut",
     Kind::Stack,
     {"P", "Q", "R"},
     {{Op::Pop, "R", true, ANY_INDEX},
      {Op::Pop, "Q", true, ANY_INDEX},
      {Op::Pop, "P", true, ANY_INDEX},
      {Op::Pop, EMPTY, false, ANY_INDEX}},
     {}},
    {"StackPeekTopOnEmptyGivesEmptyRecord",
     Kind::Stack,
     {},
     {{Op::PeekTop, EMPTY, false, ANY_INDEX}},
     {}},
    {"StackGrowsPastStartingCapacity",
     Kind::Stack,
     engine_test::tenNames(),
     {{Op::Push, "K", true, ANY_INDEX},
      {Op::Push, "L", true, ANY_INDEX},
      {Op::PeekTop, "L", true, ANY_INDEX},
      {Op::Pop, "L", true, ANY_INDEX}},
     {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "K"}},
    {"QueueEnqueuesAtRear",
     Kind::Queue,
     {},
     {{Op::Enqueue, "P", true, ANY_INDEX},
      {Op::Enqueue, "Q", true, ANY_INDEX},
      {Op::Enqueue, "R", true, ANY_INDEX},
      {Op::PeekFront, "P", true, ANY_INDEX},
      {Op::PeekFront, "P", true, ANY_INDEX}},
     {"R", "Q", "P"}},
    {"QueueDequeuesFirstInFirstOut",
     Kind::Queue,
     {"R", "Q", "P"},
     {{Op::Dequeue, "P", true, ANY_INDEX},
      {Op::Dequeue, "Q", true, ANY_INDEX},
      {Op::Dequeue, "R", true, ANY_INDEX},
      {Op::Dequeue, EMPTY, false, ANY_INDEX}},
     {}},
    {"QueueInterleavedKeepsArrivalOrder",
     Kind::Queue,
     {},
     {{Op::Enqueue, "P", true, ANY_INDEX},
      {Op::Enqueue, "Q", true, ANY_INDEX},
      {Op::Dequeue, "P", true, ANY_INDEX},
      {Op::Enqueue, "R", true, ANY_INDEX},
      {Op::PeekFront, "Q", true, ANY_INDEX},
      {Op::Dequeue, "Q", true, ANY_INDEX}},
     {"R"}},
    {"QueuePeekFrontOnEmptyGivesEmptyRecord",
     Kind::Queue,
     {},
     {{Op::PeekFront, EMPTY, false, ANY_INDEX}},
     {}},
};

// The structure a case works on; list is the engine list inside it.
struct Subject {
  // Stays null for stacks and queues.
  IteratorType* iterator = nullptr;
  // For an iterator this is the same pointer as its listPtr, taken once at creation; the final
  // check reads through it, so the iterator has to keep using that list object.
  DataStructureType* list = nullptr;
};

Subject makeSubject(Kind kind) {
  Subject subject;
  switch (kind) {
    case Kind::Iterator:
      subject.iterator = createIterator(START_CAPACITY);
      subject.list = subject.iterator->listPtr;
      break;
    case Kind::Stack:
      subject.list = createStack(START_CAPACITY);
      break;
    case Kind::Queue:
#if DATA_ENGINE_HAS_CAPACITY
      // Only the queue's creation call differs between engines; createIterator and createStack are
      // given the capacity in every build.
      subject.list = createQueue(START_CAPACITY);
#else
      subject.list = createQueue();
#endif
      break;
  }
  return subject;
}

// Stores what the clear function returns, so that the handle ends up null. For an iterator,
// subject.list is not reset and must not be used afterwards.
void releaseSubject(Kind kind, Subject& subject) {
  switch (kind) {
    case Kind::Iterator:
      subject.iterator = clearIterator(subject.iterator);
      EXPECT_EQ(subject.iterator, nullptr);
      break;
    case Kind::Stack:
      subject.list = clearStack(subject.list);
      EXPECT_EQ(subject.list, nullptr);
      break;
    case Kind::Queue:
      subject.list = clearQueue(subject.list);
      EXPECT_EQ(subject.list, nullptr);
      break;
  }
}

// Runs one operation; item receives what it hands out.
bool runOp(const Step& step, Subject& subject, StateDataType& item) {
  // Null in stack and queue cases, where the branches taken below use only list.
  IteratorType* iterator = subject.iterator;
  DataStructureType* list = subject.list;
  switch (step.op) {
    case Op::GetFirst:
      return getFirst(iterator, item);
    case Op::GetLast:
      return getLast(iterator, item);
    case Op::GetNext:
      return getNext(iterator, item);
    case Op::GetPrevious:
      return getPrevious(iterator, item);
    case Op::InsertAt:
      // The inserting ops build their record from the step's name and never touch item, which is
      // why the test does not check item after them.
      return insertAtCurrentIndex(iterator, makeRecord(step.name));
    case Op::InsertAfter:
      return insertAfterCurrentIndex(iterator, makeRecord(step.name));
    case Op::RemoveAt:
      return removeAtCurrentIndex(iterator, item);
    case Op::Push:
      return pushStack(list, makeRecord(step.name));
    case Op::Pop:
      return popStack(item, list);
    case Op::PeekTop:
      // The peeks get the list itself, whereas pop and dequeue get a pointer to it because they
      // change it.
      return peekTop(item, *list);
    case Op::Enqueue:
      return enqueue(list, makeRecord(step.name));
    case Op::Dequeue:
      return dequeue(item, list);
    case Op::PeekFront:
      return peekFront(item, *list);
  }
  // Reached only by an op that has no branch above.
  return false;
}

// True when step.name names the record going in. The test then skips the check of item, which
// still holds the UNTOUCHED record.
bool insertsRecord(Op op) {
  return op == Op::InsertAt || op == Op::InsertAfter || op == Op::Push || op == Op::Enqueue;
}

// Names a case by its title in test listings and failure messages.
void PrintTo(const LayerCase& testCase, std::ostream* out) { *out << testCase.title; }

class ListLayerTable : public testing::TestWithParam<LayerCase> {};

// Builds the subject, loads the start records, runs the steps in order on that one subject, then
// compares the whole list. The checks are EXPECT ones, so a failed step does not stop the later
// steps or the release at the end.
TEST_P(ListLayerTable, RunsStepsAndLeavesExpectedList) {
  const LayerCase& layerCase = GetParam();
  Subject subject = makeSubject(layerCase.kind);
  // The ASSERT inside appendRecords returns from that helper only: a refused insert fails the
  // test, but the steps below still run on the shorter list.
  engine_test::appendRecords(subject.list, layerCase.start);
  for (size_t number = 0; number < layerCase.steps.size(); number++) {
    const Step& step = layerCase.steps[number];
    // Steps are counted from 0 in failure messages, matching their position in the case's list.
    SCOPED_TRACE("step " + std::to_string(number));
    // Refilled before every step, so a step expecting UNTOUCHED passes only if the call left every
    // field alone, and a step expecting EMPTY only if the call really wrote the empty record.
    StateDataType item = makeRecord(UNTOUCHED);
    EXPECT_EQ(runOp(step, subject, item), step.result);
    if (!insertsRecord(step.op)) {
      // Compares all fields, not just the name: for "P", code 80, the population must be 1080, the
      // growth 1.25 and the majority C.
      expectRecord(item, step.name);
    }
    // Stack and queue steps must carry ANY_INDEX, since their iterator is null and would be
    // dereferenced here.
    if (step.index != ANY_INDEX) {
      EXPECT_EQ(subject.iterator->currentIndex, step.index);
    }
  }
  // Must come before the release; listNames also checks each record's other fields against its
  // name.
  EXPECT_EQ(listNames(*subject.list), layerCase.end);
  releaseSubject(layerCase.kind, subject);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListLayerTable, testing::ValuesIn(LAYER_CASES),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                           // Without this function gtest would name the cases by number.
                           return std::string(info.param.title);
                         });

// Clearing a null handle must be harmless, so that callers can clear without testing first.
TEST(ListLayer, ClearingNullHandlesGivesNull) {
  EXPECT_EQ(clearIterator(nullptr), nullptr);
  EXPECT_EQ(clearStack(nullptr), nullptr);
  EXPECT_EQ(clearQueue(nullptr), nullptr);
}

}  // namespace
