// The list programs' Explore driver, over whichever engine the test program is built with: the
// iterator's insertions, moves and removals, the stack and the queue, and their refusals (no
// place to insert, nothing to remove, an empty stack or queue), each checked by its answer and the
// states reported, worked out from the rules in IteratorUtility.h, StackUtility.h and
// QueueUtility.h.
#include "ListBed_Explore.h"

#include "Explore_Test_Support.h"

namespace {

// The array engine reports its capacity after the position.
#if DATA_ENGINE_HAS_CAPACITY
const std::string ITERATOR_STATE = "state iterator 1 10 =B =A";
// The array engine starts with room for 10 records, so an eleventh insertion makes it 20. Only the
// start of the line is kept here, up to the record at index 0.
const std::string GROWN_STATE_START = "state iterator 0 20 =S10";
#else
const std::string ITERATOR_STATE = "state iterator 1 =B =A";
const std::string GROWN_STATE_START = "state iterator 0 =S10";
#endif

// Each test sends command lines through run and compares the whole answer, whose last line gives
// the iterator's place and the three list sizes. A wrong change to a list that the command should
// not touch therefore fails the test too.
class ListExplore : public explore_test::ExploreSessionTest {
 protected:
  // The state of one kind in the states reported since the last call.
  std::string stateOf(const std::string& kind) {
    // Stays empty when no state of this kind was reported; with several, the last one wins, which
    // is the state after the latest command.
    std::string found;
    for (const std::string& state : explore_test::stateLines(observeTakeLog())) {
      // The 7 counts "state " and the space after the kind, so "stack" compares 12 characters.
      // That closing space keeps a kind from matching a longer one that starts with it; the second
      // test accepts a line with nothing after the kind.
      if (state.compare(0, 7 + kind.size(), "state " + kind + " ") == 0 ||
          state == "state " + kind) {
        found = state;
      }
    }
    return found;
  }
};

// Insertion puts the record at the iterator's index and leaves the index alone, so B lands before
// A and the list reads B, A. A move past the end stops at the size, here 2, however often it is
// repeated, while insertafter puts C at index 1 with the iterator still at 0.
TEST_F(ListExplore, TheIteratorInsertsMovesAndRemoves) {
  EXPECT_EQ(run("insert A 1 0.5 D"), "Inserted A/1/0.5/D\nIterator at 0 of 1; stack 0; queue 0");
  run("insert B 2 0.25 R");
  EXPECT_EQ(run("next"), "At A/1/0.5/D\nIterator at 1 of 2; stack 0; queue 0");
  EXPECT_EQ(stateOf("iterator"), ITERATOR_STATE);
  EXPECT_EQ(run("next"), "Refused: no record there\nIterator at 2 of 2; stack 0; queue 0");
  EXPECT_EQ(run("next"), "Refused: no record there\nIterator at 2 of 2; stack 0; queue 0");
  // Past the end, the last record goes.
  EXPECT_EQ(run("remove"), "Removed: A/1/0.5/D\nIterator at 1 of 1; stack 0; queue 0");
  EXPECT_EQ(run("previous"), "At B/2/0.25/R\nIterator at 0 of 1; stack 0; queue 0");
  EXPECT_EQ(run("previous"), "Refused: no record there\nIterator at 0 of 1; stack 0; queue 0");
  EXPECT_EQ(run("insertafter C 3 0 D"), "Inserted C/3/0/D\nIterator at 0 of 2; stack 0; queue 0");
  EXPECT_EQ(run("last"), "At C/3/0/D\nIterator at 1 of 2; stack 0; queue 0");
  EXPECT_EQ(run("first"), "At B/2/0.25/R\nIterator at 0 of 2; stack 0; queue 0");
}

// With size 0, first goes to index 0 and last to size - 1, which is -1; both are refused, yet the
// iterator keeps the new place. Insertion is then refused at -1.
TEST_F(ListExplore, AnEmptyListRefusesRemovalAndInsertionBeforeTheStart) {
  // At 0 of 0 the iterator stands past the end: the module steps back to -1, then finds nothing.
  EXPECT_EQ(run("remove"), "Refused: nothing to remove\nIterator at -1 of 0; stack 0; queue 0");
  EXPECT_EQ(run("first"), "Refused: no record there\nIterator at 0 of 0; stack 0; queue 0");
  EXPECT_EQ(run("last"), "Refused: no record there\nIterator at -1 of 0; stack 0; queue 0");
  EXPECT_EQ(run("insert A 1 0.5 D"),
            "Refused: the iterator stands at no place to insert\nIterator at -1 of 0; stack 0; "
            "queue 0");
  // The first 17 characters end right after "-1", so the check holds with or without a capacity
  // behind the position.
  EXPECT_EQ(stateOf("iterator").substr(0, 17), "state iterator -1");
}

TEST_F(ListExplore, TheStackGivesTheLastPushedFirst) {
  run("push A 1 0.5 D");
  EXPECT_EQ(run("push B 2 0.5 R"), "Pushed B/2/0.5/R\nIterator at 0 of 0; stack 2; queue 0");
  EXPECT_EQ(run("peek"), "Top: B/2/0.5/R\nIterator at 0 of 0; stack 2; queue 0");
  // Only the start is compared, so this shows that a stack state was reported; stateOf would give
  // an empty string otherwise.
  EXPECT_EQ(stateOf("stack").substr(0, 11), "state stack");
  EXPECT_EQ(run("pop"), "Popped: B/2/0.5/R\nIterator at 0 of 0; stack 1; queue 0");
  EXPECT_EQ(run("pop"), "Popped: A/1/0.5/D\nIterator at 0 of 0; stack 0; queue 0");
  EXPECT_EQ(run("pop"), "Refused: the stack is empty\nIterator at 0 of 0; stack 0; queue 0");
  EXPECT_EQ(run("peek"), "Refused: the stack is empty\nIterator at 0 of 0; stack 0; queue 0");
}

// Reading the front leaves the count at 2; only dequeue lowers it, and a refused dequeue leaves it
// at 0.
TEST_F(ListExplore, TheQueueGivesTheFirstEnqueuedFirst) {
  run("enqueue A 1 0.5 D");
  run("enqueue B 2 0.5 R");
  EXPECT_EQ(run("front"), "Front: A/1/0.5/D\nIterator at 0 of 0; stack 0; queue 2");
  EXPECT_EQ(run("dequeue"), "Dequeued: A/1/0.5/D\nIterator at 0 of 0; stack 0; queue 1");
  EXPECT_EQ(run("dequeue"), "Dequeued: B/2/0.5/R\nIterator at 0 of 0; stack 0; queue 0");
  EXPECT_EQ(run("dequeue"), "Refused: the queue is empty\nIterator at 0 of 0; stack 0; queue 0");
  EXPECT_EQ(run("front"), "Refused: the queue is empty\nIterator at 0 of 0; stack 0; queue 0");
}

TEST_F(ListExplore, TheQueueIsReportedRearFirst) {
  run("enqueue A 1 0.5 D");
  run("enqueue B 2 0.5 R");
  const std::string queue = stateOf("queue");
  // The last six characters hold both names, so a capacity earlier in the line does not matter.
  EXPECT_EQ(queue.substr(queue.size() - 6), " =B =A") << queue;
}

// The iterator stays at 0, so each insertion goes in front of the earlier ones: S0 ends up last
// and S10 first.
TEST_F(ListExplore, ElevenInsertionsGrowTheList) {
  for (int index = 0; index < 11; index++) {
    run("insert S" + std::to_string(index) + " 1 0 D");
  }
  EXPECT_EQ(stateOf("iterator").substr(0, GROWN_STATE_START.size()), GROWN_STATE_START);
}

// The name field has 64 bytes and the terminator needs one, so 63 of the 65 letters remain.
TEST_F(ListExplore, LongNamesAreCutAndBadFieldsChangeNothing) {
  const std::string name(65, 'm');
  EXPECT_EQ(run("push " + name + " 1 0 D"),
            "Pushed " + std::string(63, 'm') +
                "/1/0/D\nName cut to 63 characters by its field\nIterator at 0 of 0; stack 1; "
                "queue 0");
  EXPECT_EQ(run("push A 1 0 DR"), "error: the majority is one character");
  EXPECT_EQ(run("enqueue A x 0 D"), "error: x is no whole number from -2147483648 to 2147483647");
  // The first pop takes the cut record and the second finds nothing, which proves that the push
  // with the bad majority stored no record.
  EXPECT_EQ(run("pop").substr(0, 8), "Popped: ");
  EXPECT_EQ(run("pop").substr(0, 8), "Refused:");
}

TEST_F(ListExplore, ShowPrintsTheThreeLists) {
  run("push A 1 0.5 D");
  EXPECT_EQ(run("show"), "Iterator at 0 of 0; stack 1; queue 0");
  // The notice for an empty list and the headings are printed text, kept apart from the answer,
  // which holds only the state line.
  EXPECT_NE(printed_.find("Data not found - Display aborted"), std::string::npos) << printed_;
  EXPECT_NE(printed_.find("Stack, bottom first"), std::string::npos) << printed_;
}

TEST_F(ListExplore, HostileLinesKeepTheIteratorOnItsList) {
  run("insert A 1 0.5 D");
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  const IteratorType* iterator = session_->structure->iterator;
  // The iterator may rest from -1, before the start, up to the size, one past the last record;
  // both ends are legal places.
  EXPECT_GE(iterator->currentIndex, -1);
  EXPECT_LE(iterator->currentIndex, getListSize(*iterator->listPtr));
}

TEST(ListExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  std::string script;
  for (int index = 0; index < 12; index++) {
    // The leading space lets the same text follow any command word; index 3 gives " S3 3 0 D".
    const std::string record = " S" + std::to_string(index) + " " + std::to_string(index) + " 0 D";
    // Even rounds insert and odd rounds insert after, each followed by a move, so round 1 begins
    // "insertafter S1 1 0 D" and then "next".
    script += (index % 2 == 0 ? "insert" : "insertafter") + record + "\nnext\n";
    script += "push" + record + "\nenqueue" + record + "\n";
  }
  script += "first\nremove\nlast\nremove\nprevious\npop\ndequeue\npeek\nfront\nshow\n";
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 0));
}

}  // namespace
