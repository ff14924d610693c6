#include "HashUtility.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Test_Support.h"

namespace {

using test_support::captureStdout;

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

TEST_F(HashTest, GetHashIndexFollowsTheWordHash) {
  struct Case {
    const char* name;
    int capacity;
    int expected;
  };
  // "A" is the one word 0x41: h = 0x41 * HASH_MULTIPLIER = 0x2C15E81951E98155 (mod 2^64), and
  // (0x2C15E819 * 67) >> 32 = 11. "ABCDEFGH" fills a word, so the terminator's word (0) folds in
  // too: h = (0x4847464544434241 * M) * M = 0x9F3168A6A6EB79F9, and (0x9F3168A6 * 67) >> 32 = 41.
  // "AB" is 0x4241: h = 0x7977BAEA85E6EB55, home 31 of 67 and 2 of 5. The empty name hashes to 0.
  const Case cases[] = {{"A", 67, 11}, {"ABCDEFGH", 67, 41}, {"AB", 67, 31}, {"AB", 5, 2},
                        {"", 67, 0},   {"Iowa", 67, 2},      {"Iowa", 5, 0}, {"Georgia", 5, 4}};
  for (const Case& c : cases) {
    HashTableType table{nullptr, c.capacity, 0};
    EXPECT_EQ(getHashIndex(table, query(c.name)), c.expected) << c.name;
  }
  HashTableType noBins{nullptr, 0, 0};
  EXPECT_EQ(getHashIndex(noBins, query("A")), NO_BIN);
}

TEST_F(HashTest, BytesAfterTheTerminatorDoNotCount) {
  DataNodeType stale = query("Georgia");
  std::memcpy(stale.name, "Iowa\0gia", 8);  // what an older, longer name leaves behind
  HashTableType table{nullptr, 67, 0};
  EXPECT_EQ(getHashIndex(table, stale), getHashIndex(table, query("Iowa")));
  add("Iowa", 47.8, -2.5, 90.25);
  EXPECT_EQ(textOf(findItem(table_, stale)), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
}

// Home bins in a table of 5: Iowa, Utah, Hawaii 0; Texas, Florida 1; Maine 2; Ohio, Kansas 3;
// Georgia, Wyoming, Indiana 4.

TEST_F(HashTest, AddedRecordsAreFoundByNameAlone) {
  EXPECT_EQ(add("Iowa", 47.8, -2.5, 90.25), 0);
  EXPECT_EQ(add("Maine", 41.0, 3.9, 78.6), 2);
  const DataNodeType found = findItem(table_, query("Iowa"));
  EXPECT_EQ(textOf(found), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  EXPECT_TRUE(found.inUse);
  EXPECT_EQ(findItemIndex(table_, query("Maine")), 2);
}

TEST_F(HashTest, AMissingNameFindsTheEmptyBinRecord) {
  add("Iowa");
  const DataNodeType found = findItem(table_, query("Utah"));  // same home bin as Iowa
  EXPECT_EQ(textOf(found), "---, Avg: 0.00, Low: 0.00, High: 0.00");
  EXPECT_FALSE(found.inUse);
  EXPECT_EQ(findItemIndex(table_, query("Ohio")), NO_BIN);
  EXPECT_EQ(findItemIndex(table_, query("iowa")), NO_BIN);
}

TEST_F(HashTest, CollisionsKeepTheNamesOfARunInOrder) {
  EXPECT_EQ(add("Utah"), 0);
  EXPECT_EQ(add("Texas"), 1);
  // Iowa's home is 0, where Utah comes after it: Iowa takes bin 0, and Utah is carried on past
  // Texas (a smaller name) to the empty bin 2.
  EXPECT_EQ(add("Iowa"), 0);
  EXPECT_EQ(findItemIndex(table_, query("Texas")), 1);
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 2);
  EXPECT_EQ(captureStdout([&] { displayHashTable(table_); }),
            "\nHASH TABLE ARRAY DUMP:\n"
            " 1) Iowa, Avg: 50.00, Low: 10.00, High: 90.00\n"
            " 2) Texas, Avg: 50.00, Low: 10.00, High: 90.00\n"
            " 3) Utah, Avg: 50.00, Low: 10.00, High: 90.00\n 4) Unused\n 5) Unused\n");
}

TEST_F(HashTest, ProbingWrapsFromTheLastBinToTheFirst) {
  EXPECT_EQ(add("Iowa"), 0);
  EXPECT_EQ(add("Utah"), 1);
  EXPECT_EQ(add("Georgia"), 4);
  // Wyoming's home is 4, taken by Georgia; Georgia, Iowa and Utah all come before Wyoming, so it
  // passes them, wrapping from bin 4 to bin 0, and takes the empty bin 2.
  EXPECT_EQ(add("Wyoming"), 2);
  EXPECT_EQ(findItemIndex(table_, query("Iowa")), 0);
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 1);
  EXPECT_EQ(findItemIndex(table_, query("Georgia")), 4);
  EXPECT_EQ(statusOf(table_), statusText("DDDUD", 4, 1, 3, 1));
}

TEST_F(HashTest, ARecordThatProbedPastARemovedOneIsStillFound) {
  add("Iowa");
  add("Utah");
  add("Hawaii", 70.0, 62.5, 84.9);  // bins: Hawaii, Iowa, Utah
  ASSERT_TRUE(remove("Iowa"));
  EXPECT_EQ(textOf(findItem(table_, query("Hawaii"))),
            "Hawaii, Avg: 70.00, Low: 62.50, High: 84.90");
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 2);
  EXPECT_EQ(findItemIndex(table_, query("Iowa")), NO_BIN);
  EXPECT_TRUE(remove("Utah"));
  EXPECT_EQ(statusOf(table_), statusText("DUUUU", 1, 1, 1, 4));
}

TEST_F(HashTest, RemovalHandsBackTheRecordAndFreesItsBin) {
  add("Iowa", 47.8, -2.5, 90.25);
  add("Maine");
  DataNodeType removed;
  ASSERT_TRUE(remove("Iowa", &removed));
  EXPECT_EQ(textOf(removed), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  EXPECT_EQ(captureStdout([&] { displayHashTable(table_); }),
            "\nHASH TABLE ARRAY DUMP:\n 1) Unused\n 2) Unused\n"
            " 3) Maine, Avg: 50.00, Low: 10.00, High: 90.00\n 4) Unused\n 5) Unused\n");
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
  add("Utah");
  add("Hawaii");
  remove("Iowa");  // bins: Hawaii, removed, Utah
  // Iowa passes Hawaii, meets the removed bin and stops at Utah, a larger name: it goes into the
  // removed bin, before Utah.
  EXPECT_EQ(add("Iowa", 47.8, -2.5, 90.25), 1);
  EXPECT_EQ(textOf(findItem(table_, query("Iowa"))), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 2);
  EXPECT_EQ(statusOf(table_), statusText("DDDUU", 3, 3, 3, 2));
}

TEST_F(HashTest, ARemovedBinBeforeASmallerNameIsNotReused) {
  add("Iowa");
  add("Utah");
  add("Hawaii");
  remove("Hawaii");  // bins: removed, Iowa, Utah
  // Oklahoma's home is bin 0, now removed, but Iowa follows it: Oklahoma in bin 0 would end
  // Iowa's search there. It passes Iowa and takes Utah's bin; Utah moves on to bin 3.
  EXPECT_EQ(add("Oklahoma"), 2);
  EXPECT_EQ(findItemIndex(table_, query("Iowa")), 1);
  EXPECT_EQ(findItemIndex(table_, query("Utah")), 3);
  EXPECT_EQ(statusOf(table_), statusText("UDDDU", 3, 3, 3, 2));
}

TEST_F(HashTest, ADuplicateNameReplacesTheStoredData) {
  add("Iowa");
  add("Utah");
  add("Hawaii");
  remove("Iowa");
  EXPECT_EQ(add("Utah", 1.0, 2.0, 3.0), 2);  // found past the removed bin, not put into it
  EXPECT_EQ(textOf(findItem(table_, query("Utah"))), "Utah, Avg: 1.00, Low: 2.00, High: 3.00");
  EXPECT_EQ(statusOf(table_), statusText("DUDUU", 2, 1, 1, 3));
}

TEST_F(HashTest, AFullTableRefusesNewNamesButUpdatesStoredOnes) {
  const char* names[] = {"Iowa", "Texas", "Maine", "Ohio", "Georgia"};
  for (int bin = 0; bin < 5; bin++) {
    EXPECT_EQ(add(names[bin]), bin);
  }
  EXPECT_EQ(add("Utah"), NO_BIN);
  EXPECT_EQ(findItemIndex(table_, query("Utah")), NO_BIN);
  EXPECT_EQ(add("Georgia", 64.8, 35.4, 94.7), 4);
  EXPECT_EQ(textOf(findItem(table_, query("Georgia"))),
            "Georgia, Avg: 64.80, Low: 35.40, High: 94.70");
  for (int bin = 0; bin < 5; bin++) {
    EXPECT_EQ(findItemIndex(table_, query(names[bin])), bin) << names[bin];
  }
  EXPECT_EQ(statusOf(table_), statusText("DDDDD", 5, 5, 5, 0));
}

TEST_F(HashTest, SearchesEndWhenEveryBinHasBeenTried) {
  const char* names[] = {"Iowa", "Texas", "Maine", "Ohio", "Georgia"};
  for (const char* name : names) {
    add(name);
  }
  for (const char* name : names) {
    ASSERT_TRUE(remove(name));
  }
  // No bin is empty any more: every one is marked removed.
  EXPECT_EQ(findItemIndex(table_, query("Iowa")), NO_BIN);
  EXPECT_FALSE(remove("Utah"));
  // Utah's add passes every bin without stopping, so the table is rebuilt (every marker dropped)
  // and Utah takes its home bin; Kansas then finds its home bin empty.
  EXPECT_EQ(add("Utah"), 0);
  EXPECT_EQ(add("Kansas"), 3);
  EXPECT_EQ(findItemIndex(table_, query("Kansas")), 3);
  EXPECT_EQ(statusOf(table_), statusText("DUUDU", 2, 1, 1, 3));
}

TEST_F(HashTest, AnAddWithNoRoomItMayTakeRebuildsTheTable) {
  EXPECT_EQ(add("Georgia"), 4);
  EXPECT_EQ(add("Wyoming"), 0);
  EXPECT_EQ(add("Indiana"), 0);  // home 4: passes Georgia, takes bin 0; Wyoming moves to bin 1
  EXPECT_EQ(add("Texas"), 1);    // home 1: takes Wyoming's bin; Wyoming moves to bin 2
  EXPECT_EQ(add("Ohio"), 3);
  ASSERT_TRUE(remove("Wyoming"));  // bins: Indiana, Texas, removed, Ohio, Georgia
  // Iowa (home 0) passes Indiana and takes Texas's bin. Texas, carried on, meets the removed
  // bin 2 but then passes Ohio and Georgia (smaller names) and comes round to bin 0 without a
  // place. So nothing is moved; the records are added again in bin order (Indiana 4, Texas 1,
  // Ohio 3, Georgia 4 moving Indiana to 0), then Iowa passes Indiana and moves Texas along.
  EXPECT_EQ(add("Iowa"), 1);
  const char* expected[] = {"Indiana", "Iowa", "Texas", "Ohio", "Georgia"};
  for (int bin = 0; bin < 5; bin++) {
    EXPECT_EQ(findItemIndex(table_, query(expected[bin])), bin) << expected[bin];
  }
  EXPECT_EQ(statusOf(table_), statusText("DDDDD", 5, 5, 5, 0));
}

TEST_F(HashTest, ProbeRunListsTheBinsASearchVisits) {
  add("Hawaii");
  add("Iowa");
  add("Utah");
  add("Texas");    // home 1: passes Iowa, takes Utah's bin 2; Utah moves to bin 3
  remove("Iowa");  // bins: Hawaii, removed, Texas, Utah, empty
  struct Case {
    const char* name;
    std::vector<int> bins;
  };
  const Case cases[] = {
      {"Utah", {0, 1, 2, 3}},           // a hit passes smaller names and the removed bin
      {"Hawaii", {0}},                  // a hit in its home bin
      {"Iowa", {0, 1, 2}},              // a miss ends at Texas, the first larger name
      {"Florida", {1, 2}},              // home 1: removed, then Texas, larger
      {"Kansas", {3}},                  // home 3: Utah, larger, ends it at once
      {"Virginia", {3, 4}},             // home 3: passes Utah, ends at the empty bin
      {"Washington", {0, 1, 2, 3, 4}},  // passes every name, ends at the empty bin 4
      {"Georgia", {4}},                 // a miss whose home bin is empty
  };
  for (const Case& c : cases) {
    int bins[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    const int visited = getProbeRun(table_, c.name, bins, 8);
    EXPECT_EQ(std::vector<int>(bins, bins + visited), c.bins) << c.name;
    EXPECT_EQ(bins[visited], -7) << c.name;
  }
  int two[2] = {-7, -7};
  EXPECT_EQ(getProbeRun(table_, "Iowa", two, 1), 3);  // only the first bin is written
  EXPECT_EQ(two[0], 0);
  EXPECT_EQ(two[1], -7);
  EXPECT_EQ(getProbeRun(table_, "Iowa", nullptr, 0), 3);
}

TEST_F(HashTest, ProbeRunOfATableOfRemovedBinsVisitsEveryBinOnce) {
  const char* names[] = {"Iowa", "Texas", "Maine", "Ohio", "Georgia"};
  for (const char* name : names) {
    add(name);
  }
  for (const char* name : names) {
    remove(name);
  }
  int bins[6] = {-7, -7, -7, -7, -7, -7};
  ASSERT_EQ(getProbeRun(table_, "Kansas", bins, 6), 5);
  EXPECT_EQ(std::vector<int>(bins, bins + 6), (std::vector<int>{3, 4, 0, 1, 2, -7}));
}

// Names whose order is decided by a byte above 127 (compared unsigned, so after every letter),
// by a prefix, or by a byte past the first 8-byte word. Each pair is put, in either order, into
// the smallest table where both names have the same home bin: the smaller name must end up in
// the home bin and the larger one in the next.
TEST(HashTableOrderTest, NamesOfARunStandInUnsignedByteOrder) {
  struct Case {
    const char* smaller;
    const char* larger;
  };
  const Case cases[] = {{"Zoo", "\xC3\x89tat"},
                        {"Iowa", "Iowas"},
                        {"", "A"},
                        {"South Carolina", "South Dakota"},
                        {"North Carolina", "North Carolinb"},
                        {"ABCDEFGH", "ABCDEFGHI"},
                        {"ABCDEFGH\x7FZ", "ABCDEFGH\x80Z"}};
  for (const Case& c : cases) {
    int capacity = 2;
    while (capacity < 1000 &&
           getHashIndex(HashTableType{nullptr, capacity, 0}, query(c.smaller)) !=
               getHashIndex(HashTableType{nullptr, capacity, 0}, query(c.larger))) {
      capacity++;
    }
    ASSERT_LT(capacity, 1000) << c.smaller;
    for (bool smallerFirst : {true, false}) {
      HashTableType* table = initializeHashTable(capacity, 0);
      const int home = getHashIndex(*table, query(c.smaller));
      addItemFromData(table, smallerFirst ? c.smaller : c.larger, 1.0, 0.0, 0.0);
      addItemFromData(table, smallerFirst ? c.larger : c.smaller, 2.0, 0.0, 0.0);
      EXPECT_EQ(findItemIndex(table, query(c.smaller)), home) << c.smaller << " " << capacity;
      EXPECT_EQ(findItemIndex(table, query(c.larger)), (home + 1) % capacity) << c.larger;
      table = clearHashTable(table);
    }
  }
}

// Random adds, re-adds and removals on small tables, checked after every step against a plain
// map: every stored name is found with its data, no other name is, the probe run of every name
// ends where findItemIndex says, and the bins in use are exactly the stored names.
TEST(HashTableRandomTest, RecordsStayFindableThroughAnySequence) {
  for (int capacity : {1, 2, 5, 7, 11}) {
    std::mt19937 generator(1000U + static_cast<unsigned>(capacity));
    HashTableType* table = initializeHashTable(capacity, 202);
    std::map<std::string, double> stored;
    std::vector<std::string> names;
    for (int index = 0; index < 3 * capacity; index++) {
      names.push_back("State " + std::to_string(index));
    }
    for (int step = 0; step < 400; step++) {
      const std::string& name = names[generator() % names.size()];
      const double avg = static_cast<double>(step);
      if (generator() % 3 == 0) {
        DataNodeType removed;
        EXPECT_EQ(removeState(&removed, *table, query(name.c_str())), stored.erase(name) == 1);
      } else {
        const int bin = addItemFromData(table, name.c_str(), avg, 0.0, 0.0);
        const bool fits = stored.count(name) == 1 || static_cast<int>(stored.size()) < capacity;
        ASSERT_EQ(bin != NO_BIN, fits) << capacity << " step " << step;
        if (fits) {
          stored[name] = avg;
        }
      }
      int inUse = 0;
      for (int bin = 0; bin < capacity; bin++) {
        inUse += table->array[bin].inUse ? 1 : 0;
      }
      ASSERT_EQ(inUse, static_cast<int>(stored.size())) << capacity << " step " << step;
      for (const std::string& each : names) {
        const int bin = findItemIndex(table, query(each.c_str()));
        const auto entry = stored.find(each);
        ASSERT_EQ(bin != NO_BIN, entry != stored.end()) << each << " step " << step;
        std::vector<int> run(static_cast<std::size_t>(capacity));
        const int visited = getProbeRun(table, each.c_str(), run.data(), capacity);
        ASSERT_GE(visited, 1);
        ASSERT_LE(visited, capacity);
        if (bin != NO_BIN) {
          EXPECT_EQ(table->array[bin].avgTemp, entry->second);
          EXPECT_EQ(run[static_cast<std::size_t>(visited - 1)], bin);
        }
      }
    }
    table = clearHashTable(table);
  }
}

bool isRemovedBin(const DataNodeType& bin) {
  return !bin.inUse && std::strcmp(bin.name, REMOVED_BIN_NAME) == 0;
}

// std::strcmp compares the bytes as unsigned chars.
int nameOrder(const char* left, const char* right) { return std::strcmp(left, right); }

// After every step of a random mix of adds, re-adds, removals and searches on small tables:
// (1) every record in use is preceded, from its home bin to the bin before its own, only by
// removed bins and smaller names; (2) every search visits only removed bins and smaller names
// before its last bin, which holds the name, or is empty, or holds a larger name, or is the
// capacity-th bin visited.
TEST(HashTableRandomTest, NamesStayInOrderAlongEveryRun) {
  for (int capacity : {1, 2, 5, 7, 11}) {
    std::mt19937 generator(7000U + static_cast<unsigned>(capacity));
    HashTableType* table = initializeHashTable(capacity, 202);
    std::vector<std::string> names;
    for (int index = 0; index < 3 * capacity; index++) {
      const std::string number = std::to_string(index);
      const std::string forms[] = {"S" + number, "State of number " + number,
                                   "\xC3\x89tat " + number, number};
      names.push_back(forms[index % 4]);
    }
    std::map<std::string, int> stored;
    for (int step = 0; step < 400; step++) {
      const std::string& name = names[generator() % names.size()];
      const unsigned action = generator() % 4;
      if (action == 0) {
        DataNodeType removed;
        EXPECT_EQ(removeState(&removed, *table, query(name.c_str())), stored.erase(name) == 1);
      } else if (action == 1) {
        EXPECT_EQ(findItemIndex(table, query(name.c_str())) != NO_BIN, stored.count(name) == 1);
      } else {
        const int bin = addItemFromData(table, name.c_str(), static_cast<double>(step), 0.0, 0.0);
        if (bin != NO_BIN) {
          stored[name] = step;
        }
      }
      for (int bin = 0; bin < capacity; bin++) {
        const DataNodeType& record = table->array[bin];
        if (!record.inUse) {
          continue;
        }
        for (int before = getHashIndex(*table, record); before != bin;
             before = (before + 1) % capacity) {
          const DataNodeType& other = table->array[before];
          ASSERT_TRUE(isRemovedBin(other) ||
                      (other.inUse && nameOrder(other.name, record.name) < 0))
              << capacity << " step " << step << ": " << record.name << " in bin " << bin
              << " after bin " << before;
        }
      }
      for (const std::string& each : names) {
        std::vector<int> run(static_cast<std::size_t>(capacity));
        const int visited = getProbeRun(table, each.c_str(), run.data(), capacity);
        ASSERT_GE(visited, 1);
        ASSERT_LE(visited, capacity);
        for (int index = 0; index + 1 < visited; index++) {
          const DataNodeType& passed = table->array[run[static_cast<std::size_t>(index)]];
          ASSERT_TRUE(isRemovedBin(passed) ||
                      (passed.inUse && nameOrder(passed.name, each.c_str()) < 0))
              << each << " step " << step;
        }
        const DataNodeType& last = table->array[run[static_cast<std::size_t>(visited - 1)]];
        const bool found = findItemIndex(table, query(each.c_str())) != NO_BIN;
        ASSERT_EQ(found, stored.count(each) == 1) << each << " step " << step;
        if (found) {
          ASSERT_TRUE(last.inUse && nameOrder(last.name, each.c_str()) == 0) << each;
          EXPECT_EQ(last.avgTemp, static_cast<double>(stored[each])) << each;
        } else {
          ASSERT_TRUE(visited == capacity || (!last.inUse && !isRemovedBin(last)) ||
                      (last.inUse && nameOrder(last.name, each.c_str()) > 0))
              << each << " step " << step;
        }
      }
    }
    table = clearHashTable(table);
  }
}

// The bins of table as the scheme model prints them: "used NAME", "removed" or "empty", then "--".
std::string binsText(const HashTableType* table) {
  std::string text;
  for (int bin = 0; bin < table->capacity; bin++) {
    const DataNodeType& record = table->array[bin];
    text += record.inUse ? "used " + std::string(record.name)
                         : (isRemovedBin(record) ? "removed" : "empty");
    text += "\n";
  }
  return text + "--\n";
}

// What the scheme model (tests/hash_scheme_model.py) prints for a script of add, remove and show
// lines on a table of capacity bins.
std::string modelOutput(const std::string& script, int capacity) {
  test_support::ScratchFile input(script);
  const std::string command =
      std::string(HASH_SCHEME_MODEL) + " ops " + std::to_string(capacity) + " <" + input.path();
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return output;
  }
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
    output.append(chunk, got);
  }
  return pclose(pipe) == 0 ? output : "the model failed:\n" + output;
}

// Random adds, re-adds and removals of a few more names than there are bins, nearly half of the
// steps removals, so that walks often meet two or more removed bins in a row: after every step
// each bin (which record, removed or empty) is where the model of the scheme, written from the
// header alone, puts it.
TEST(HashTableRandomTest, BinsAreWhereTheSchemeModelPutsThem) {
  struct Case {
    int capacity;
    int names;
  };
  for (const Case c : {Case{7, 10}, Case{13, 18}, Case{29, 40}}) {
    std::mt19937 generator(3000U + static_cast<unsigned>(c.capacity));
    HashTableType* table = initializeHashTable(c.capacity, 202);
    std::string script;
    std::vector<std::string> bins;  // after each step
    for (int step = 0; step < 300; step++) {
      const std::string name = "State " + std::to_string(generator() % c.names);
      if (generator() % 20 < 9) {
        DataNodeType removed;
        removeState(&removed, *table, query(name.c_str()));
        script += "remove " + name + "\n";
      } else {
        addItemFromData(table, name.c_str(), 1.0, 0.0, 0.0);
        script += "add " + name + "\n";
      }
      script += "show\n";
      bins.push_back(binsText(table));
    }
    const std::string model = modelOutput(script, c.capacity);
    std::size_t at = 0;
    for (std::size_t step = 0; step < bins.size(); step++) {
      const std::size_t end = model.find("--\n", at);
      ASSERT_NE(end, std::string::npos) << model;
      ASSERT_EQ(bins[step], model.substr(at, end + 3 - at))
          << c.capacity << " bins, after step " << step;
      at = end + 3;
    }
    table = clearHashTable(table);
  }
}

// A name and the same name followed by a byte of 0x80 or above (where the shorter name's
// terminator stands) are two names, in every byte position of a word: in a table of one bin
// holding either, the other is neither found nor stored over it.
TEST(HashTableOrderTest, ANameDiffersFromItsPrefixWhateverTheNextByte) {
  struct Case {
    const char* shorter;
    const char* longer;
  };
  const Case cases[] = {{"", "\x80"},
                        {"ab", "ab\x80"},
                        {"abcdefg", "abcdefg\xFF"},
                        {"ABCDEFGH", "ABCDEFGH\x80"},
                        {"ABCDEFGHIJK", "ABCDEFGHIJK\xC3\x89"}};
  for (const Case& c : cases) {
    for (bool shorterFirst : {true, false}) {
      const char* stored = shorterFirst ? c.shorter : c.longer;
      const char* other = shorterFirst ? c.longer : c.shorter;
      HashTableType* table = initializeHashTable(1, 202);
      ASSERT_EQ(addItemFromData(table, stored, 1.0, 2.0, 3.0), 0);
      EXPECT_EQ(findItemIndex(table, query(other)), NO_BIN) << stored << " / " << other;
      EXPECT_STREQ(findItem(table, query(other)).name, "---") << stored << " / " << other;
      EXPECT_EQ(addItemFromData(table, other, 4.0, 5.0, 6.0), NO_BIN) << stored << " / " << other;
      EXPECT_STREQ(table->array[0].name, stored);
      EXPECT_EQ(table->array[0].avgTemp, 1.0);
      table = clearHashTable(table);
    }
  }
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
