// HashBed's Explore driver: additions, finds and removals with the bins they visit, the full
// table's refusal, dump and status, each checked by its answer and the state of the bins. The
// home bins are worked out by hand from the scheme in HashUtility.h: in a table of 3 bins Iowa,
// Texas and Utah all start at bin 0, Ohio at bin 2, Maine at bin 1.
#include "HashBed_Explore.h"

#include "Explore_Test_Support.h"

namespace {

class HashExplore : public explore_test::ExploreSessionTest {
 protected:
  void plant() {
    run("bins 3");
    run("add Iowa 47.8 38.1 58.2");
    run("add Texas 64.8 52.7 77.1");
    run("add Utah 48.6 33.9 63.2");
    lastState();
  }
  // Every stored name is found in its own bin: the search from its home bin reaches it.
  void expectEveryNameFound() {
    const HashTableType* table = session_->structure->table;
    for (int bin = 0; bin < table->capacity; bin++) {
      if (table->array[bin].inUse) {
        EXPECT_EQ(findItemIndex(session_->structure->table, table->array[bin]), bin);
      }
    }
  }
};

TEST_F(HashExplore, AddsAlongTheRunInNameOrder) {
  run("bins 3");
  EXPECT_EQ(run("add Iowa 47.8 38.1 58.2"),
            "Added Iowa, Avg: 47.80, Low: 38.10, High: 58.20 in bin 0\n"
            "Size: 1 of 3 bins, load 0.33");
  EXPECT_EQ(run("add Texas 64.8 52.7 77.1"),
            "Added Texas, Avg: 64.80, Low: 52.70, High: 77.10 in bin 1\n"
            "Size: 2 of 3 bins, load 0.67");
  run("add Utah 48.6 33.9 63.2");
  EXPECT_EQ(lastState(), "state bins 1 =Iowa 1 =Texas 1 =Utah");
  expectEveryNameFound();
}

TEST_F(HashExplore, AFullTableRefusesANewNameButReplacesAStoredOne) {
  plant();
  EXPECT_EQ(run("add Maine 41 30 52"),
            "Refused: every bin holds another name\nSize: 3 of 3 bins, load 1.00");
  EXPECT_EQ(lastState(), "state bins 1 =Iowa 1 =Texas 1 =Utah");
  EXPECT_EQ(run("add Texas 1 2 3"),
            "Replaced Texas, Avg: 1.00, Low: 2.00, High: 3.00 in bin 1\n"
            "Size: 3 of 3 bins, load 1.00");
}

TEST_F(HashExplore, FindShowsTheBinsTheSearchVisits) {
  plant();
  EXPECT_EQ(run("find Texas"),
            "Found: Texas, Avg: 64.80, Low: 52.70, High: 77.10 in bin 1\nVisited bins: 0 1");
  // Ohio starts at bin 2, where the larger Utah stands: the search ends there.
  EXPECT_EQ(run("find Ohio"), "Not found: Ohio\nVisited bins: 2");
}

// An operation marks its own probes once: the driver's looks at the table for the answer's bin
// and visited bins are quiet. Texas is found at its second bin (two probes); the removal of Iowa
// probes bin 0 and marks the removal there.
TEST_F(HashExplore, EachOperationMarksItsOwnProbesOnce) {
  plant();
  observeTakeLog();
  run("find Texas");
  EXPECT_EQ(explore_test::markLines(observeTakeLog()), 2);
  run("remove Iowa");
  EXPECT_EQ(explore_test::markLines(observeTakeLog()), 2);
}

TEST_F(HashExplore, RemovalMarksTheBinAndSearchesPassOverIt) {
  plant();
  EXPECT_EQ(run("remove Iowa"),
            "Removed: Iowa, Avg: 47.80, Low: 38.10, High: 58.20 from bin 0\nVisited bins: 0\n"
            "Size: 2 of 3 bins, load 0.67");
  EXPECT_EQ(lastState(), "state bins 2 =*** 1 =Texas 1 =Utah");
  EXPECT_EQ(run("find Texas"),
            "Found: Texas, Avg: 64.80, Low: 52.70, High: 77.10 in bin 1\nVisited bins: 0 1");
  // Iowa would stand before Texas: the search ends at bin 1.
  EXPECT_EQ(run("remove Iowa"), "Not found: Iowa\nVisited bins: 0 1\nSize: 2 of 3 bins, load 0.67");
  run("add Maine 41 30 52");
  expectEveryNameFound();
}

TEST_F(HashExplore, DumpAndStatusPrintTheModulesReports) {
  plant();
  run("remove Texas");
  EXPECT_EQ(run("dump"), "Size: 2 of 3 bins, load 0.67");
  EXPECT_EQ(printed_,
            "\nHASH TABLE ARRAY DUMP:\n 1) Iowa, Avg: 47.80, Low: 38.10, High: 58.20\n"
            " 2) Unused\n 3) Utah, Avg: 48.60, Low: 33.90, High: 63.20\n");
  EXPECT_EQ(run("status"), "Size: 2 of 3 bins, load 0.67");
  EXPECT_NE(printed_.find("         Items in Hash Table: 2\n"), std::string::npos) << printed_;
}

TEST_F(HashExplore, ALongNameIsCutAndAnEmptyTableAnswersPlainly) {
  EXPECT_EQ(run("size"), "Size: 0 of 67 bins, load 0.00");
  EXPECT_EQ(run("remove Iowa").substr(0, 16), "Not found: Iowa\n");
  const std::string answer = run("add " + std::string(70, 'z') + " 1 2 3");
  EXPECT_NE(answer.find("Added " + std::string(63, 'z') + ", Avg"), std::string::npos);
  EXPECT_NE(answer.find("\nName cut to 63 characters by its field\n"), std::string::npos);
  EXPECT_EQ(run("bins 0"), "error: 0 is no whole number from 1 to 1000");
}

TEST_F(HashExplore, GeneratedRecordsBeyondTheBinsAreRefused) {
  run("bins 10");
  EXPECT_EQ(run("generate 12 sorted 4").substr(0, 33), "Generated 12 records, 2 refused\nS");
  expectEveryNameFound();
}

TEST_F(HashExplore, GeneratedRecordsAreNamedByTheirKeysWithTheSameTemperatures) {
  EXPECT_EQ(run("generate 4 sorted 6"),
            "Generated 4 records, 0 refused\nSize: 4 of 67 bins, load 0.06");
  const HashTableType* table = session_->structure->table;
  int stored = 0;
  for (int bin = 0; bin < table->capacity; bin++) {
    const DataNodeType& node = table->array[bin];
    if (node.inUse) {
      SCOPED_TRACE(node.name);
      EXPECT_EQ(std::string(node.name).size(), 6u);
      EXPECT_EQ(node.name[0], 'K');
      EXPECT_EQ(node.avgTemp, 50.0);
      EXPECT_EQ(node.lowTemp, 40.0);
      EXPECT_EQ(node.highTemp, 60.0);
      stored++;
    }
  }
  EXPECT_EQ(stored, 4);
}

// One "generate" line makes at most 1,000 records; one more is refused whole, the table left as
// the last line made it.
TEST_F(HashExplore, GeneratesAtMostAThousandRecordsFromOneLine) {
  run("bins 1000");
  lastState();
  const std::string answer = run("generate 1000 random 2");
  ASSERT_EQ(answer.rfind("Generated 1000 records, ", 0), 0u) << answer;
  expectEveryNameFound();
  EXPECT_NE(lastState(), "");
  EXPECT_EQ(run("generate 1001 random 2"), "error: 1001 is no whole number from 0 to 1000");
  EXPECT_EQ(lastState(), "");
  EXPECT_EQ(session_->script, "seed 0\nbins 1000\ngenerate 1000 random 2\n");
  EXPECT_EQ(run("size"), answer.substr(answer.find('\n') + 1));
}

TEST_F(HashExplore, HostileLinesLeaveEveryNameFindable) {
  plant();
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  expectEveryNameFound();
}

TEST(HashExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "bins 11\ngenerate 8 random 3\nadd Iowa 1 2 3\nremove K00001\nfind Iowa\nremove Iowa\n"
      "add Ohio 4 5 6\ngenerate 5 few 2\ndump\nstatus\nfind Nowhere\n";
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 0));
}

}  // namespace
