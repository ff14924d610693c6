// LogSortBed's Explore driver: the table's doubling, records typed, loaded and generated up to
// Explore's limit, the merge sort (stable), the quick sort and the reversal, and the refusals (the
// limit, a file that cannot be opened), each checked by its answer and the table it leaves.
#include "LogSortBed_Explore.h"

#include <algorithm>

#include "Explore_Test_Support.h"

namespace {

// Drives a session through text commands and checks both the answer line and the records left
// behind. The fixture reaches through the inherited session to the live table, so order and field
// checks read the records themselves, not the printed text. Commands build on one another within a
// test: the table is filled, then sorted, then reversed. Expected capacities follow from doubling
// a starting room of 10.
class LogSortExplore : public explore_test::ExploreSessionTest {
 protected:
  const StateArrayType* table() const { return session_->structure->table; }
  // Fetch this again after any command that adds records, since growth replaces the array and
  // leaves older pointers dangling.
  const StateDataType* begin() const { return table()->array; }
  const StateDataType* end() const { return table()->array + table()->size; }
};

TEST_F(LogSortExplore, TheTableDoublesWhenFull) {
  for (int index = 0; index < 10; index++) {
    run("add S" + std::to_string(index) + " 1 0.5 D");
  }
  EXPECT_EQ(run("add Late 7 0.25 R"), "Added Late/7/0.25/R\nSize: 11, capacity 20");
  // The 17 characters compared run through the first letter of the first record, so the test pins
  // the capacity but not the record's format.
  EXPECT_EQ(lastState().substr(0, 17), "state table 20 =S");
}

TEST_F(LogSortExplore, ExploreKeepsAtMostAThousandRecords) {
  EXPECT_EQ(run("generate 1000 random 3"), "Generated 1000 records\nSize: 1000, capacity 1280");
  // The table still has 280 free places here, so the refusal comes from the record limit and not
  // from a lack of room.
  EXPECT_EQ(run("add Late 1 0 R"),
            "Refused: Explore keeps at most 1000 records\nSize: 1000, capacity 1280");
  EXPECT_EQ(run("generate 1001 random 3"), "error: 1001 is no whole number from 0 to 1000");
  EXPECT_EQ(run("load " TESTBED_DATA_DIR "/StateData.csv"),
            "Refused: 50 more records would pass 1000\nSize: 1000, capacity 1280");
}

TEST_F(LogSortExplore, LoadsTheSampleFileAfterTheRecordsThere) {
  run("add First 1 0.5 D");
  EXPECT_EQ(run("load " TESTBED_DATA_DIR "/StateData.csv"),
            "Loaded 50 records\nSize: 51, capacity 80");
  // Index 1 is the file's first record: index 0 holds the one added before, and the header line is
  // not stored.
  EXPECT_EQ(std::string(table()->array[1].name), "Missouri");
  EXPECT_EQ(run("load /nonexistent.csv"),
            "Refused: the file cannot be opened\nSize: 51, capacity 80");
}

TEST_F(LogSortExplore, MergeSortOrdersByNameKeepingEqualNamesInOrder) {
  run("generate 300 few 8");
  run("add K00000 -1 0 x");
  run("add K00000 -2 0 x");
  EXPECT_EQ(run("merge"), "Sorted by name using merge sort\nSize: 302, capacity 320");
  EXPECT_TRUE(std::is_sorted(begin(), end(), [](const StateDataType& a, const StateDataType& b) {
    return std::string(a.name) < std::string(b.name);
  }));
  // Every K00000 record: the generated ones (population 0) first, then the two added.
  const StateDataType* last = std::find_if(begin(), end(), [](const StateDataType& record) {
    return std::string(record.name) != "K00000";
  });
  // Without two matching records at the front, the negative indexes below would read before the
  // array.
  ASSERT_GE(last - begin(), 2);
  EXPECT_EQ(last[-2].population, -1);
  EXPECT_EQ(last[-1].population, -2);
}

TEST_F(LogSortExplore, QuickSortThenReverseGivesFallingPopulations) {
  run("generate 500 nearly 12");
  EXPECT_EQ(run("quick"), "Sorted by population using quick sort\nSize: 500, capacity 640");
  EXPECT_TRUE(std::is_sorted(begin(), end(), [](const StateDataType& a, const StateDataType& b) {
    return a.population < b.population;
  }));
  EXPECT_EQ(run("reverse"), "Reversed\nSize: 500, capacity 640");
  // Equal neighbours pass, because the comparison is strict and is_sorted fails only when a later
  // record must precede an earlier one.
  EXPECT_TRUE(std::is_sorted(begin(), end(), [](const StateDataType& a, const StateDataType& b) {
    return a.population > b.population;
  }));
}

TEST_F(LogSortExplore, EmptyTableSortsAndShowsPlainly) {
  EXPECT_EQ(run("reverse"), "Reversed\nSize: 0, capacity 10");
  EXPECT_EQ(run("merge"), "Sorted by name using merge sort\nSize: 0, capacity 10");
  EXPECT_EQ(run("show"), "Size: 0, capacity 10");
  EXPECT_NE(printed_.find("Data not found - Display aborted"), std::string::npos) << printed_;
  // One character more than the field can hold, so exactly one is dropped.
  const std::string name(64, 'q');
  EXPECT_EQ(run("add " + name + " 1 0.5 D"),
            "Added " + std::string(63, 'q') +
                "/1/0.5/D\nName cut to 63 characters by its field\nSize: 1, capacity 10");
  EXPECT_EQ(run("clear"), "Table cleared\nSize: 0, capacity 10");
  EXPECT_EQ(lastState(), "state table 10");
}

TEST_F(LogSortExplore, HostileLinesKeepTheTableWithinItsLimit) {
  run("add Iowa 3190369 0.047 R");
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  // Checked on the table itself, so a wrong answer line cannot hide an overrun.
  EXPECT_LE(table()->size, EXPLORE_TABLE_LIMIT);
  EXPECT_LE(table()->size, table()->capacity);
}

TEST(LogSortExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "generate 40 reversed 5\nquick\nadd Iowa 3190369 0.047 R\nmerge\nreverse\nshow\n"
      "generate 25 few 9\nquick\nmerge\nclear\nadd A 1 0 D\n";
  // Compares two runs with each other, not with fixed text, so new wording passes but anything
  // that varies between runs fails.
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 0));
}

}  // namespace
