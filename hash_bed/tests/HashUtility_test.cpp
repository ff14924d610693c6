#include "HashUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Test_Support.h"

namespace {

using test_support::captureStdout;

// Home bins in a table of 5: Iowa, Maine and Idaho 0; Utah and Texas 2; Ohio and Kansas 4.

DataNodeType query(const char* name) {
  DataNodeType node;
  setDataNodeFromData(&node, name, 0.0, 0.0, 0.0, false);
  return node;
}

std::string textOf(const DataNodeType& node) {
  char text[STATE_TEXT_SIZE];
  stateDataToString(text, node);
  return text;
}

std::string statusOf(HashTableType* table) {
  return captureStdout([&] { showHashTableStatus(*table); });
}

std::string statusText(const char* letters, int items, int shortest, int longest, int empty) {
  return "\nHash Table Status: " + std::string(letters) + "\nD => Data, U => Unused\n\n" +
         "         Items in Hash Table: " + std::to_string(items) + "\n" +
         "     Minimum contiguous bins: " + std::to_string(shortest) + "\n" +
         "     Maximum contiguous bins: " + std::to_string(longest) + "\n" +
         "        Number of empty bins: " + std::to_string(empty) + "\n";
}

class HashTest : public ::testing::Test {
 protected:
  void TearDown() override { table_ = clearHashTable(table_); }

  int add(const char* name, double avg = 50.0, double low = 10.0, double high = 90.0) {
    return addItemFromData(table_, name, avg, low, high);
  }

  bool remove(const char* name, DataNodeType* removed = nullptr) {
    DataNodeType receiver;
    const bool done = removeState(removed != nullptr ? removed : &receiver, *table_, query(name));
    return done;
  }

  HashTableType* table_ = initializeHashTable(5, 202);
};

TEST_F(HashTest, NewTableIsAllUnused) {
  EXPECT_EQ(table_->capacity, 5);
  EXPECT_EQ(table_->auxValue, 202);
  EXPECT_EQ(captureStdout([&] { displayHashTable(table_); }),
            "\nHASH TABLE ARRAY DUMP:\n 1) Unused\n 2) Unused\n 3) Unused\n 4) Unused\n"
            " 5) Unused\n");
  EXPECT_EQ(statusOf(table_), statusText("UUUUU", 0, 0, 0, 5));
}

TEST_F(HashTest, DumpAndStatusOfASmallTable) {
  setDataNodeFromData(&table_->array[1], "Iowa", 47.8, -2.5, 90.25, true);
  setDataNodeFromData(&table_->array[2], "Ohio", 50.7, 19.2, 84.5, true);
  EXPECT_EQ(captureStdout([&] { displayHashTable(table_); }),
            "\nHASH TABLE ARRAY DUMP:\n 1) Unused\n"
            " 2) Iowa, Avg: 47.80, Low: -2.50, High: 90.25\n"
            " 3) Ohio, Avg: 50.70, Low: 19.20, High: 84.50\n 4) Unused\n 5) Unused\n");
  EXPECT_EQ(statusOf(table_), statusText("UDDUU", 2, 2, 2, 3));
}

TEST_F(HashTest, RunLengthsFollowTheRowsOfBinsInUse) {
  struct Case {
    const char* letters;
    int shortest;
    int longest;
  };
  const Case cases[] = {{"DDUDU", 1, 2}, {"DUDDD", 1, 3}, {"DDDDD", 5, 5},
                        {"UDUUD", 1, 1}, {"DDUDD", 2, 2}, {"UUUUU", 0, 0}};
  for (const Case& c : cases) {
    int items = 0;
    for (int bin = 0; bin < 5; bin++) {
      const bool used = c.letters[bin] == 'D';
      setDataNodeFromData(&table_->array[bin], used ? "X" : EMPTY_BIN_NAME, 0.0, 0.0, 0.0, used);
      items += used ? 1 : 0;
    }
    EXPECT_EQ(statusOf(table_), statusText(c.letters, items, c.shortest, c.longest, 5 - items))
        << c.letters;
  }
}

TEST_F(HashTest, GetHashIndexIsThePolynomialModuloTheBinCount) {
  struct Case {
    const char* name;
    int capacity;
    int expected;
  };
  // "A" is 65; "AB" is 65 * 131 + 66 = 8581 = 67 * 128 + 5.
  const Case cases[] = {{"A", 67, 65}, {"AB", 67, 5}, {"AB", 5, 1}, {"", 67, 0}};
  for (const Case& c : cases) {
    HashTableType table{nullptr, c.capacity, 0};
    EXPECT_EQ(getHashIndex(table, query(c.name)), c.expected) << c.name;
  }
  HashTableType noBins{nullptr, 0, 0};
  EXPECT_EQ(getHashIndex(noBins, query("A")), NO_BIN);
}

TEST_F(HashTest, AddedRecordsAreFoundByNameAlone) {
  EXPECT_EQ(add("Iowa", 47.8, -2.5, 90.25), 0);
  EXPECT_EQ(add("Utah", 48.6, 17.1, 90.6), 2);
  const DataNodeType found = findItem(table_, query("Iowa"));
  EXPECT_EQ(textOf(found), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  EXPECT_TRUE(found.inUse);
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 2);
}

TEST_F(HashTest, AMissingNameFindsTheEmptyBinRecord) {
  add("Iowa");
  const DataNodeType found = findItem(table_, query("Maine"));  // same home bin as Iowa
  EXPECT_EQ(textOf(found), "---, Avg: 0.00, Low: 0.00, High: 0.00");
  EXPECT_FALSE(found.inUse);
  EXPECT_EQ(findItemIndex(table_, query("Ohio")), NO_BIN);
  EXPECT_EQ(findItemIndex(table_, query("iowa")), NO_BIN);
}

TEST_F(HashTest, CollisionsProbeToTheNextBinAndWrapAround) {
  EXPECT_EQ(add("Iowa"), 0);
  EXPECT_EQ(add("Maine"), 1);
  EXPECT_EQ(add("Idaho"), 2);
  EXPECT_EQ(add("Ohio"), 4);
  EXPECT_EQ(add("Kansas"), 3);  // home 4 is taken, so are 0, 1 and 2
  EXPECT_EQ(findItemIndex(table_, query("Kansas")), 3);
  EXPECT_EQ(findItemIndex(table_, query("Idaho")), 2);
}

TEST_F(HashTest, ARecordThatProbedPastARemovedOneIsStillFound) {
  add("Iowa");
  add("Maine");
  add("Idaho", 44.4, 16.2, 87.1);
  ASSERT_TRUE(remove("Maine"));
  EXPECT_EQ(textOf(findItem(table_, query("Idaho"))), "Idaho, Avg: 44.40, Low: 16.20, High: 87.10");
  EXPECT_EQ(findItemIndex(table_, query("Maine")), NO_BIN);
  EXPECT_TRUE(remove("Idaho"));
  EXPECT_EQ(statusOf(table_), statusText("DUUUU", 1, 1, 1, 4));
}

TEST_F(HashTest, RemovalHandsBackTheRecordAndFreesItsBin) {
  add("Iowa", 47.8, -2.5, 90.25);
  add("Utah");
  DataNodeType removed;
  ASSERT_TRUE(remove("Iowa", &removed));
  EXPECT_EQ(textOf(removed), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  EXPECT_EQ(captureStdout([&] { displayHashTable(table_); }),
            "\nHASH TABLE ARRAY DUMP:\n 1) Unused\n 2) Unused\n"
            " 3) Utah, Avg: 50.00, Low: 10.00, High: 90.00\n 4) Unused\n 5) Unused\n");
  EXPECT_EQ(statusOf(table_), statusText("UUDUU", 1, 1, 1, 4));
  EXPECT_EQ(textOf(findItem(table_, query("Iowa"))), "---, Avg: 0.00, Low: 0.00, High: 0.00");
}

TEST_F(HashTest, RemovingAnAbsentNameFailsAndChangesNothing) {
  add("Iowa");
  DataNodeType removed;
  setDataNodeFromData(&removed, "kept", 1.0, 2.0, 3.0, true);
  EXPECT_FALSE(remove("Quebec", &removed));
  EXPECT_EQ(textOf(removed), "kept, Avg: 1.00, Low: 2.00, High: 3.00");
  EXPECT_TRUE(remove("Iowa"));
  EXPECT_FALSE(remove("Iowa"));
  EXPECT_EQ(statusOf(table_), statusText("UUUUU", 0, 0, 0, 5));
}

TEST_F(HashTest, ARemovedBinIsReusedByALaterAdd) {
  add("Iowa");
  add("Maine");
  add("Idaho");
  remove("Maine");
  EXPECT_EQ(add("Maine", 41.0, 3.9, 78.6), 1);
  EXPECT_EQ(textOf(findItem(table_, query("Maine"))), "Maine, Avg: 41.00, Low: 3.90, High: 78.60");
}

TEST_F(HashTest, ADuplicateNameReplacesTheStoredData) {
  add("Iowa");
  add("Maine");
  add("Idaho");
  remove("Maine");
  EXPECT_EQ(add("Idaho", 1.0, 2.0, 3.0), 2);  // found past the removed bin, not put into it
  EXPECT_EQ(textOf(findItem(table_, query("Idaho"))), "Idaho, Avg: 1.00, Low: 2.00, High: 3.00");
  EXPECT_EQ(statusOf(table_), statusText("DUDUU", 2, 1, 1, 3));
}

TEST_F(HashTest, AFullTableRefusesNewNamesButUpdatesStoredOnes) {
  const char* names[] = {"Iowa", "Maine", "Idaho", "Utah", "Texas"};
  for (int bin = 0; bin < 5; bin++) {
    EXPECT_EQ(add(names[bin]), bin);
  }
  EXPECT_EQ(add("Ohio"), NO_BIN);
  EXPECT_EQ(findItemIndex(table_, query("Ohio")), NO_BIN);
  EXPECT_EQ(add("Texas", 64.8, 35.4, 94.7), 4);
  EXPECT_EQ(textOf(findItem(table_, query("Texas"))), "Texas, Avg: 64.80, Low: 35.40, High: 94.70");
  EXPECT_EQ(statusOf(table_), statusText("DDDDD", 5, 5, 5, 0));
}

TEST_F(HashTest, SearchesEndWhenEveryBinHasBeenTried) {
  const char* names[] = {"Iowa", "Maine", "Idaho", "Utah", "Texas"};
  for (const char* name : names) {
    add(name);
  }
  for (const char* name : names) {
    ASSERT_TRUE(remove(name));
  }
  // No bin is empty any more: every one is marked removed.
  EXPECT_EQ(findItemIndex(table_, query("Iowa")), NO_BIN);
  EXPECT_FALSE(remove("Ohio"));
  EXPECT_EQ(add("Ohio"), 4);
  EXPECT_EQ(add("Kansas"), 0);
  EXPECT_EQ(findItemIndex(table_, query("Kansas")), 0);
}

TEST_F(HashTest, ProbeRunListsTheBinsASearchVisits) {
  add("Iowa");
  add("Maine");
  add("Idaho");
  remove("Maine");
  struct Case {
    const char* name;
    std::vector<int> bins;
  };
  const Case cases[] = {
      {"Idaho", {0, 1, 2}},     // a hit passes over the removed bin
      {"Iowa", {0}},            // a hit in its home bin
      {"Maine", {0, 1, 2, 3}},  // a miss ends at the first empty bin
      {"Ohio", {4}},            // a miss whose home bin is empty
  };
  for (const Case& c : cases) {
    int bins[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    const int visited = getProbeRun(table_, c.name, bins, 8);
    EXPECT_EQ(std::vector<int>(bins, bins + visited), c.bins) << c.name;
    EXPECT_EQ(bins[visited], -7) << c.name;
  }
  int two[2] = {-7, -7};
  EXPECT_EQ(getProbeRun(table_, "Maine", two, 1), 4);  // only the first bin is written
  EXPECT_EQ(two[0], 0);
  EXPECT_EQ(two[1], -7);
  EXPECT_EQ(getProbeRun(table_, "Maine", nullptr, 0), 4);
}

TEST_F(HashTest, ProbeRunOfAFullTableVisitsEveryBinOnce) {
  const char* names[] = {"Iowa", "Maine", "Idaho", "Utah", "Texas"};
  for (const char* name : names) {
    add(name);
  }
  int bins[5];
  ASSERT_EQ(getProbeRun(table_, "Ohio", bins, 5), 5);
  EXPECT_EQ(std::vector<int>(bins, bins + 5), (std::vector<int>{4, 0, 1, 2, 3}));
}

TEST(HashTableLifeTest, ATableWithoutBinsTakesNothing) {
  HashTableType* table = initializeHashTable(0, 202);
  EXPECT_EQ(addItemFromData(table, "Iowa", 1.0, 2.0, 3.0), NO_BIN);
  EXPECT_EQ(findItemIndex(table, query("Iowa")), NO_BIN);
  EXPECT_EQ(statusOf(table), statusText("", 0, 0, 0, 0));
  EXPECT_EQ(getProbeRun(table, "Iowa", nullptr, 0), 0);
  table = clearHashTable(table);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(clearHashTable(nullptr), nullptr);
}

TEST(HashTableLifeTest, AddFromStructUsesTheRecordsFields) {
  HashTableType* table = initializeHashTable(67, 202);
  DataNodeType node;
  setDataNodeFromData(&node, "Iowa", 47.8, -2.5, 90.25, false);
  const int bin = addItemFromStruct(table, node);
  EXPECT_EQ(bin, getHashIndex(*table, node));
  EXPECT_TRUE(table->array[bin].inUse);
  EXPECT_EQ(textOf(table->array[bin]), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  table = clearHashTable(table);
}

}  // namespace
