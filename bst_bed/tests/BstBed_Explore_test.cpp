// BstBed's Explore driver: insertions and replacements, finds, the three removal cases and the
// refused ones, traversals, the copy and the size, each checked by its answer, the tree's order
// (checkBSTInvariants) and the state it reports.
#include "BstBed_Explore.h"

#include "Explore_Test_Support.h"
#include "Explore_Tree_Measure.h"

namespace {

using explore_test::ExploreSessionTest;

class BstExplore : public ExploreSessionTest {
 protected:
  // Iowa at the root, Florida (with Delaware below it) on the left, Texas on the right.
  void plant() {
    run("insert Iowa 47.8 38.1 58.2");
    run("insert Florida 70.7 62.3 79.2");
    run("insert Texas 64.8 52.7 77.1");
    run("insert Delaware 55.3 45.2 65.4");
    lastState();
  }
  const StateNodeType* tree() const { return session_->structure->tree; }
};

TEST_F(BstExplore, InsertsRecordsInNameOrder) {
  EXPECT_EQ(run("insert Iowa 47.8 38.1 58.2"),
            "Inserted Iowa/47.80/38.10/58.20\nNodes: 1, height: 0");
  EXPECT_EQ(run("insert \"New York\" 45.4 35.2 55.7"),
            "Inserted New York/45.40/35.20/55.70\nNodes: 2, height: 1");
  EXPECT_TRUE(checkBSTInvariants(tree()));
  EXPECT_EQ(lastState(), "state tree =Iowa . =New%20York . .");
}

TEST_F(BstExplore, APresentNameHasItsTemperaturesReplaced) {
  plant();
  EXPECT_EQ(run("insert Texas 1 2 3"), "Replaced Texas/1.00/2.00/3.00\nNodes: 4, height: 2");
  EXPECT_EQ(run("find Texas"), "Found: Texas/1.00/2.00/3.00");
  EXPECT_EQ(lastState(), "state tree =Iowa =Florida =Delaware . . . =Texas . .");
}

TEST_F(BstExplore, ANameTooLongForItsFieldIsCutAndSaidSo) {
  const std::string name(40, 'a');
  EXPECT_EQ(run("insert " + name + " 1 2 3"),
            "Inserted " + std::string(31, 'a') +
                "/1.00/2.00/3.00\nName cut to 31 characters by its field\nNodes: 1, height: 0");
  EXPECT_EQ(run("find " + std::string(31, 'a')),
            "Found: " + std::string(31, 'a') + "/1.00/2.00/3.00");
  EXPECT_TRUE(checkBSTInvariants(tree()));
}

// Removing Iowa (two children; its successor Texas is its right child, with no left) marks what
// the removal does and nothing of the driver's: removeItem's search finds Iowa at the root (one
// comparison), removeItemHelper's walk finds it again (one), the case, and Texas replacing it.
// The driver's own search for the answer's case is quiet.
TEST_F(BstExplore, ARemovalMarksTheModulesStepsAlone) {
  plant();
  observeTakeLog();
  EXPECT_EQ(run("remove Iowa"),
            "Removed: Iowa/47.80/38.10/58.20 (two children)\nNodes: 3, height: 2");
  EXPECT_EQ(explore_test::markLines(observeTakeLog()), 4);
}

TEST_F(BstExplore, FindAnswersTheRecordOrNotFound) {
  plant();
  EXPECT_EQ(run("find Delaware"), "Found: Delaware/55.30/45.20/65.40");
  EXPECT_EQ(run("find Ohio"), "Not found: Ohio");
  EXPECT_EQ(run("find delaware"), "Not found: delaware");  // names are case-sensitive
}

struct Removal {
  const char* name;
  const char* answer;
  const char* state;
};

class BstExploreRemoval : public BstExplore, public ::testing::WithParamInterface<Removal> {};

TEST_P(BstExploreRemoval, NamesItsCaseAndKeepsTheOrder) {
  plant();
  EXPECT_EQ(run(std::string("remove ") + GetParam().name), GetParam().answer);
  EXPECT_TRUE(checkBSTInvariants(tree()));
  EXPECT_EQ(lastState(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BstExploreRemoval,
    ::testing::Values(
        Removal{"Delaware", "Removed: Delaware/55.30/45.20/65.40 (a leaf)\nNodes: 3, height: 1",
                "state tree =Iowa =Florida . . =Texas . ."},
        Removal{"Florida", "Removed: Florida/70.70/62.30/79.20 (one child)\nNodes: 3, height: 1",
                "state tree =Iowa =Delaware . . =Texas . ."},
        Removal{"Iowa", "Removed: Iowa/47.80/38.10/58.20 (two children)\nNodes: 3, height: 2",
                "state tree =Texas =Florida =Delaware . . . ."},
        Removal{"Ohio", "Not found: Ohio\nNodes: 4, height: 2",
                "state tree =Iowa =Florida =Delaware . . . =Texas . ."}),
    [](const ::testing::TestParamInfo<Removal>& info) { return std::string(info.param.name); });

TEST_F(BstExplore, RemovalFromTheEmptyTreeIsRefused) {
  EXPECT_EQ(run("remove Iowa"), "Not found: Iowa\nNodes: 0, height: -1");
  EXPECT_EQ(lastState(), "state tree .");
}

TEST_F(BstExplore, TraversalsPrintTheModulesNumberedLines) {
  plant();
  EXPECT_EQ(run("inorder"), "Nodes: 4, height: 2");
  EXPECT_EQ(printed_,
            " 1)   Delaware/55.30/45.20/65.40\n 2)   Florida/70.70/62.30/79.20\n"
            " 3)   Iowa/47.80/38.10/58.20\n 4)   Texas/64.80/52.70/77.10\n");
  run("preorder");
  EXPECT_EQ(printed_.substr(0, 33), " 1)   Iowa/47.80/38.10/58.20\n 2) ");
  run("postorder");
  EXPECT_EQ(printed_.substr(0, 37), " 1)   Delaware/55.30/45.20/65.40\n 2) ");
}

TEST_F(BstExplore, TheCopyIsIndependentOfTheTree) {
  plant();
  EXPECT_EQ(run("copy"), "Copied: Nodes: 4, height: 2");
  run("remove Iowa");
  const std::vector<std::string> states = explore_test::stateLines(observeTakeLog());
  ASSERT_EQ(states.size(), 4u);  // tree and copy after the copy, then after the removal
  EXPECT_EQ(states[3], "state copy =Iowa =Florida =Delaware . . . =Texas . .");
  EXPECT_TRUE(checkBSTInvariants(session_->structure->copy));
  EXPECT_EQ(run("size"), "Nodes: 3, height: 2");
  EXPECT_EQ(run("clear"), "Tree cleared");
  EXPECT_EQ(lastState(), "state tree .");
}

// Keys of kind "few" repeat: each repeated name replaces its record, and the answer counts them.
TEST_F(BstExplore, GeneratedRepeatsAreCountedAsReplaced) {
  const std::string answer = run("generate 40 few 5");
  int height = 0;
  const int count = measureExploreTree(tree(), &height);
  EXPECT_LT(count, 40);
  EXPECT_EQ(answer, formatExplore("Generated 40 records, %d repeated names replaced\nNodes: %d, "
                                  "height: %d",
                                  40 - count, count, height));
}

TEST_F(BstExplore, SortedKeysMakeAChainAsDeepAsItIsLong) {
  EXPECT_EQ(run("generate 500 sorted 1").substr(0, 21), "Generated 500 records");
  int height = 0;
  const int count = measureExploreTree(tree(), &height);
  EXPECT_EQ(height, count - 1);
  EXPECT_TRUE(checkBSTInvariants(tree()));
}

// One "generate" line makes at most 1,000 records; one more is refused whole, the tree left as the
// last line made it.
TEST_F(BstExplore, GeneratesAtMostAThousandRecordsFromOneLine) {
  const std::string answer = run("generate 1000 random 2");
  ASSERT_EQ(answer.rfind("Generated 1000 records, ", 0), 0u) << answer;
  EXPECT_TRUE(checkBSTInvariants(tree()));
  EXPECT_NE(lastState(), "");
  EXPECT_EQ(run("generate 1001 random 2"), "error: 1001 is no whole number from 0 to 1000");
  EXPECT_EQ(lastState(), "");
  EXPECT_EQ(session_->script, "seed 0\ngenerate 1000 random 2\n");
  EXPECT_EQ(run("size"), answer.substr(answer.find('\n') + 1));
}

TEST_F(BstExplore, ANumberThatDoesNotReadChangesNothing) {
  EXPECT_EQ(run("insert Iowa warm 1 2"), "error: warm is no number");
  EXPECT_EQ(run("insert Iowa 1 2"), "error: insert takes NAME AVG LOW HIGH");
  EXPECT_EQ(tree(), nullptr);
  EXPECT_EQ(lastState(), "");
}

TEST_F(BstExplore, HostileLinesLeaveATreeInOrder) {
  plant();
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  EXPECT_TRUE(checkBSTInvariants(tree()));
  EXPECT_TRUE(checkBSTInvariants(session_->structure->copy));
}

TEST(BstExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "insert Iowa 47.8 38.1 58.2\ninsert Ohio 50.7 41 60\ngenerate 25 random 3\ncopy\n"
      "remove Iowa\nremove Nowhere\nfind Ohio\ninorder\npreorder\npostorder\nsize\n";
  const std::string first = explore_test::replayScript(script, 0);
  EXPECT_EQ(first, explore_test::replayScript(script, 0));
  EXPECT_NE(first.find("Removed: Iowa"), std::string::npos);
}

}  // namespace
