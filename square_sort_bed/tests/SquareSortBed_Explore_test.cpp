// SquareSortBed's Explore driver: records typed, loaded and generated up to the table's limit,
// the three sorts on the table itself, find and remove, and the refusals (a full table, a name
// not found, a file that cannot be opened), each checked by its answer and the table it leaves.
#include "SquareSortBed_Explore.h"

#include <algorithm>
#include <vector>

#include "Explore_Generate.h"
#include "Explore_Records.h"
#include "Explore_Test_Support.h"

namespace {

class SquareSortExplore : public explore_test::ExploreSessionTest {
 protected:
  const StateDataType* begin() const { return session_->structure->table; }
  const StateDataType* end() const { return begin() + session_->structure->size; }

  // The populations of the table's records, in order: a generated record's key.
  std::vector<int> populations() const {
    std::vector<int> keys;
    for (const StateDataType* record = begin(); record != end(); record++) {
      keys.push_back(record->population);
    }
    return keys;
  }

  // One record in the table, its state taken, so that a refused line shows it changed nothing.
  void plantIowa() {
    run("add Iowa 3190369 0.047 R");
    lastState();
  }

  // The line answered an error and changed nothing: Iowa alone in the table, nothing reported and
  // nothing added to the script.
  void expectNothingChanged() {
    EXPECT_EQ(populations(), std::vector<int>{3190369});
    EXPECT_EQ(lastState(), "");
    EXPECT_EQ(session_->script, "seed 0\nadd Iowa 3190369 0.047 R\n");
  }
};

// The keys "generate COUNT random SEED" makes.
std::vector<int> generatedKeys(int count, std::uint32_t seed) {
  std::vector<int> keys;
  EXPECT_TRUE(generateExploreKeys(&keys, count, EXPLORE_RECORD_KEY_RANGE, "random", seed));
  return keys;
}

TEST_F(SquareSortExplore, AddsTypedRecordsUntilTheTableIsFull) {
  EXPECT_EQ(run("add \"New York\" 19571216 -0.006 D"),
            "Added New York/19571216/-0.006/D\nSize: 1 of 50");
  EXPECT_EQ(lastState(), "state table =New%20York 19571216 -0.0060000000000000001 =D");
  run("generate 50 random 1");
  EXPECT_EQ(run("add Late 1 0.1 R"), "Refused: the table is full\nSize: 50 of 50");
  EXPECT_EQ(run("add Late 1 0.1 RD"), "error: the majority is one character");
}

// A generated record is made from its key: the population is the key, the name "K" and its five
// digits, the growth the key / 100000, the majority 'D' for an even key and 'R' for an odd one.
TEST_F(SquareSortExplore, MakesEachGeneratedRecordFromItsKey) {
  EXPECT_EQ(run("generate 50 random 9"), "Generated 50 records\nSize: 50 of 50");
  int odd = 0;
  for (const StateDataType* record = begin(); record != end(); record++) {
    SCOPED_TRACE(record->name);
    EXPECT_EQ(std::string(record->name), generatedExploreName(record->population));
    EXPECT_EQ(record->growth, record->population / 100000.0);
    EXPECT_EQ(record->majority, record->population % 2 == 0 ? 'D' : 'R');
    odd += record->population % 2;
  }
  EXPECT_GT(odd, 0);
  EXPECT_LT(odd, 50);
}

TEST_F(SquareSortExplore, LoadsTheSampleFileUpToTheTablesLimit) {
  EXPECT_EQ(run("load " TESTBED_DATA_DIR "/StateData.csv"), "Loaded 50 records\nSize: 50 of 50");
  EXPECT_EQ(run("find Iowa"), "Found: Iowa/3190369/0.047/R");
  EXPECT_EQ(run("load /nonexistent/StateData.csv"), "Loaded 0 records\nSize: 0 of 50");
  EXPECT_EQ(printed_, "\nThe file you referenced does not exist.\n");
}

struct SortCase {
  const char* command;
  const char* answer;
  bool (*inOrder)(const StateDataType&, const StateDataType&);
};

class SquareSortExploreSort : public SquareSortExplore,
                              public ::testing::WithParamInterface<SortCase> {};

TEST_P(SquareSortExploreSort, LeavesTheTableInOrder) {
  run("generate 40 random 17");
  EXPECT_EQ(run(GetParam().command), std::string(GetParam().answer) + "\nSize: 40 of 50");
  EXPECT_TRUE(std::is_sorted(begin(), end(), GetParam().inOrder));
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, SquareSortExploreSort,
    ::testing::Values(SortCase{"bubble", "Sorted by name using bubble sort",
                               [](const StateDataType& a, const StateDataType& b) {
                                 return std::string(a.name) < std::string(b.name);
                               }},
                      SortCase{"insertion", "Sorted by population using insertion sort",
                               [](const StateDataType& a, const StateDataType& b) {
                                 return a.population < b.population;
                               }},
                      SortCase{"selection", "Sorted by growth using selection sort",
                               [](const StateDataType& a, const StateDataType& b) {
                                 return a.growth < b.growth;
                               }}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.command); });

TEST_F(SquareSortExplore, InsertionSortReversesEqualPopulations) {
  run("add A 5 0 x");
  run("add B 5 0 x");
  run("add C 1 0 x");
  run("insertion");
  EXPECT_EQ(lastState(), "state table =C 1 0 =x =B 5 0 =x =A 5 0 =x");
}

TEST_F(SquareSortExplore, FindAndRemoveByExactName) {
  run("add Iowa 3190369 0.047 R");
  run("add Ohio 11799448 0.023 R");
  run("add Utah 3271616 0.182 R");
  EXPECT_EQ(run("find Ohio"), "Found: Ohio/11799448/0.023/R");
  EXPECT_EQ(run("find ohio"), "Not found: ohio");
  EXPECT_EQ(run("remove Iowa"), "Removed: Iowa/3190369/0.047/R\nSize: 2 of 50");
  EXPECT_EQ(lastState(), "state table =Ohio 11799448 0.023 =R =Utah 3271616 0.182 =R");
  EXPECT_EQ(run("remove Iowa"), "Not found: Iowa\nSize: 2 of 50");
  run("clear");
  EXPECT_EQ(run("remove Ohio"), "Not found: Ohio\nSize: 0 of 50");
  EXPECT_EQ(lastState(), "state table");
}

TEST_F(SquareSortExplore, ALongNameIsCutToItsField) {
  const std::string name(70, 'w');
  EXPECT_EQ(run("add " + name + " 1 0.5 D"), "Added " + std::string(63, 'w') +
                                                 "/1/0.5/D\nName cut to 63 characters by its "
                                                 "field\nSize: 1 of 50");
  EXPECT_EQ(run("find " + name), "Found: " + std::string(63, 'w') + "/1/0.5/D");
}

struct BoundCase {
  const char* label;
  const char* word;    // the number typed
  const char* answer;  // "" when the line is refused with the bound's error
};

const char* const SEED_ERROR = "error: seed takes one whole number from 0 to 4294967295";

class SquareSortExploreSeedBound : public SquareSortExplore,
                                   public ::testing::WithParamInterface<BoundCase> {};

// "seed N" takes any 32-bit value and starts again from an empty table; beyond that it changes
// nothing.
TEST_P(SquareSortExploreSeedBound, StartsAgainOnlyForA32BitSeed) {
  const BoundCase& bound = GetParam();
  plantIowa();
  const std::string line = std::string("seed ") + bound.word;
  if (bound.answer[0] == '\0') {
    EXPECT_EQ(run(line), SEED_ERROR);
    expectNothingChanged();
    EXPECT_EQ(session_->seed, 0u);
    return;
  }
  EXPECT_EQ(run(line), bound.answer);
  EXPECT_EQ(session_->seed, std::stoul(bound.word));
  EXPECT_EQ(session_->structure->size, 0);
  EXPECT_EQ(lastState(), "state table");
  EXPECT_EQ(session_->script, "seed 0\nadd Iowa 3190369 0.047 R\n" + line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Edges, SquareSortExploreSeedBound,
                         ::testing::Values(BoundCase{"Smallest", "0", "Seed: 0"},
                                           BoundCase{"OneBelowSmallest", "-1", ""},
                                           BoundCase{"Largest", "4294967295", "Seed: 4294967295"},
                                           BoundCase{"OneBeyondLargest", "4294967296", ""}),
                         [](const ::testing::TestParamInfo<BoundCase>& info) {
                           return std::string(info.param.label);
                         });

class SquareSortExploreGenerateSeedBound : public SquareSortExplore,
                                           public ::testing::WithParamInterface<BoundCase> {};

// The seed of a "generate" line is any 32-bit value, taken as typed; beyond that the line changes
// nothing.
TEST_P(SquareSortExploreGenerateSeedBound, GeneratesOnlyFromA32BitSeed) {
  const BoundCase& bound = GetParam();
  plantIowa();
  const std::string line = std::string("generate 3 random ") + bound.word;
  if (bound.answer[0] == '\0') {
    EXPECT_EQ(run(line), "error: the seed is a whole number from 0 to 4294967295");
    expectNothingChanged();
    return;
  }
  EXPECT_EQ(run(line), bound.answer);
  EXPECT_EQ(populations(), generatedKeys(3, static_cast<std::uint32_t>(std::stoul(bound.word))));
  EXPECT_NE(lastState(), "");
  EXPECT_EQ(session_->script, "seed 0\nadd Iowa 3190369 0.047 R\n" + line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SquareSortExploreGenerateSeedBound,
    ::testing::Values(BoundCase{"Smallest", "0", "Generated 3 records\nSize: 3 of 50"},
                      BoundCase{"OneBelowSmallest", "-1", ""},
                      BoundCase{"Largest", "4294967295", "Generated 3 records\nSize: 3 of 50"},
                      BoundCase{"OneBeyondLargest", "4294967296", ""}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.label); });

class SquareSortExploreGenerateCount : public SquareSortExplore,
                                       public ::testing::WithParamInterface<BoundCase> {};

// "generate" fills the table up to its capacity in place of what it held; a count the table
// cannot hold is refused whole, the table left as it was.
TEST_P(SquareSortExploreGenerateCount, GeneratesUpToTheTablesCapacity) {
  const BoundCase& bound = GetParam();
  plantIowa();
  const std::string line = std::string("generate ") + bound.word + " random 21";
  if (bound.answer[0] == '\0') {
    EXPECT_EQ(run(line), std::string("error: ") + bound.word + " is no whole number from 0 to 50");
    expectNothingChanged();
    return;
  }
  EXPECT_EQ(run(line), bound.answer);
  EXPECT_EQ(populations(), generatedKeys(std::stoi(bound.word), 21u));
  EXPECT_NE(lastState(), "");
  EXPECT_EQ(session_->script, "seed 0\nadd Iowa 3190369 0.047 R\n" + line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SquareSortExploreGenerateCount,
    ::testing::Values(BoundCase{"None", "0", "Generated 0 records\nSize: 0 of 50"},
                      BoundCase{"OneBelowNone", "-1", ""},
                      BoundCase{"OneBelowCapacity", "49", "Generated 49 records\nSize: 49 of 50"},
                      BoundCase{"Capacity", "50", "Generated 50 records\nSize: 50 of 50"},
                      BoundCase{"OneBeyondCapacity", "51", ""}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.label); });

TEST_F(SquareSortExplore, ShowPrintsTheModulesTable) {
  EXPECT_EQ(run("show"), "Size: 0 of 50");
  EXPECT_NE(printed_.find("Data not found - Display aborted"), std::string::npos) << printed_;
  run("add Iowa 3190369 0.047 R");
  run("show");
  EXPECT_NE(printed_.find("Display Data - Explore"), std::string::npos) << printed_;
  EXPECT_NE(printed_.find("Iowa"), std::string::npos);
}

TEST_F(SquareSortExplore, HostileLinesKeepTheTableWithinItsRoom) {
  run("add Iowa 3190369 0.047 R");
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  EXPECT_GE(session_->structure->size, 0);
  EXPECT_LE(session_->structure->size, EXPLORE_TABLE_CAPACITY);
}

TEST(SquareSortExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "generate 30 nearly 5\ninsertion\nadd Iowa 3190369 0.047 R\nbubble\nfind K00001\n"
      "remove Iowa\nselection\nshow\ngenerate 12 few 2\nbubble\ninsertion\n";
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 0));
}

}  // namespace
