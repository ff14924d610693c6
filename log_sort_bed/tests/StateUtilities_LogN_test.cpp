#include "StateUtilities_LogN.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "State_Table_Test_Support.h"

namespace {

// The rows, checks, case tables and output capture both state tables' tests share.
using namespace state_table_test;

// A table made with createStateArrayType and filled with rows; released when the test ends.
class Table {
 public:
  explicit Table(const std::vector<Row>& rows, int capacity = 10)
      : table_(createStateArrayType(capacity)) {
    for (const Row& row : rows) {
      addElementFromData(table_, row.name.c_str(), row.population, row.growth, row.tag);
    }
  }
  ~Table() { table_ = clearStateArrayType(table_); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  StateArrayType* get() { return table_; }
  const StateDataType& at(int index) const { return table_->array[index]; }

  // The tags of the records in use, in order.
  std::string tags() const { return tagsOf(table_->array, table_->size); }

 private:
  StateArrayType* table_;
};

// Rows named "S0", "S1", ... with populations equal to their number.
std::vector<Row> numberedRows(int count) { return state_table_test::numberedRows(0, count - 1); }

TEST(StateArrayTypeTest, CreateAndClear) {
  StateArrayType* table = createStateArrayType(10);
  EXPECT_EQ(table->size, 0);
  EXPECT_EQ(table->capacity, 10);
  table = clearStateArrayType(table);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(clearStateArrayType(nullptr), nullptr);
}

struct GrowthCase {
  int initialCapacity;
  int additions;
  int expectedCapacity;
};

class GrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthTest, DoublesWhenFullAndKeepsEveryRecord) {
  const GrowthCase& c = GetParam();
  Table table(numberedRows(c.additions), c.initialCapacity);
  EXPECT_EQ(table.get()->size, c.additions);
  EXPECT_EQ(table.get()->capacity, c.expectedCapacity);
  for (int index = 0; index < c.additions; index++) {
    SCOPED_TRACE(index);
    expectRecord(table.at(index), "S" + std::to_string(index), index, index / 100.0, 'R');
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowthTest,
                         ::testing::Values(GrowthCase{10, 0, 10}, GrowthCase{10, 10, 10},
                                           GrowthCase{10, 11, 20}, GrowthCase{10, 20, 20},
                                           GrowthCase{10, 21, 40}, GrowthCase{10, 41, 80},
                                           GrowthCase{1, 5, 8}, GrowthCase{0, 1, 1},
                                           GrowthCase{0, 3, 4}));

TEST(CheckForResizeTest, OnlyAFullTableGrows) {
  Table table(numberedRows(3), 4);
  checkForResize(table.get());
  EXPECT_EQ(table.get()->capacity, 4);
  addElementFromData(table.get(), "S3", 3, 0.03, 'R');
  checkForResize(table.get());
  EXPECT_EQ(table.get()->capacity, 8);
  EXPECT_EQ(table.get()->size, 4);
}

TEST(AddElementTest, NameIsCutTo63CharactersAndTheRecordKept) {
  StateDataType element;
  setEmptyElementData(element);
  Table table({});
  // Fresh memory is often zero, which would stand in for a terminator the copy failed to write.
  std::memset(static_cast<void*>(table.get()->array), 'Z',
              sizeof(StateDataType) * static_cast<std::size_t>(table.get()->capacity));
  addElementFromData(table.get(), std::string(63, 'a').c_str(), 1, 0.5, 'A');
  addElementFromData(table.get(), std::string(64, 'b').c_str(), 2, 0.5, 'B');
  std::snprintf(element.name, sizeof element.name, "%s", "Ohio");
  element.majority = 'C';
  addElementFromElement(table.get(), element);
  expectRecord(table.at(0), std::string(63, 'a'), 1, 0.5, 'A');
  expectRecord(table.at(1), std::string(63, 'b'), 2, 0.5, 'B');
  expectRecord(table.at(2), "Ohio", 0, 0.0, 'C');
}

TEST(RecordTest, EmptyRecordDeepCopyAndSwap) {
  StateDataType record;
  setEmptyElementData(record);
  expectRecord(record, "", 0, 0.0, 'x');
  Table table({{"Iowa", 1, 0.1, 'A'}, {"Ohio", 2, 0.2, 'B'}});
  deepCopy(record, table.at(1));
  expectRecord(record, "Ohio", 2, 0.2, 'B');
  StateDataType unterminated = table.at(0);
  std::memset(unterminated.name, 'i', sizeof unterminated.name);
  deepCopy(record, unterminated);  // the whole record moves, its name still cut to 63 characters
  expectRecord(record, std::string(63, 'i'), 1, 0.1, 'A');
  swapElements(table.get()->array, 0, 1);
  EXPECT_EQ(table.tags(), "BA");
  swapElements(table.get()->array, 1, 1);
  expectRecord(table.at(1), "Iowa", 1, 0.1, 'A');
}

TEST(CopyArrayTypeTest, CopiesIntoATableWithRoom) {
  Table source(numberedRows(3), 4);
  Table dest({{"old", 9, 0.9, 'X'}}, 8);
  copyArrayType(dest.get(), *source.get());
  EXPECT_EQ(dest.get()->size, 3);
  EXPECT_EQ(dest.get()->capacity, 4);
  expectRecord(dest.at(2), "S2", 2, 0.02, 'R');
}

TEST(CopyArrayTypeTest, TableWithTooLittleRoomGetsALargerArray) {
  Table source(numberedRows(11), 10);  // capacity 20
  Table dest({}, 2);
  copyArrayType(dest.get(), *source.get());
  EXPECT_EQ(dest.get()->size, 11);
  EXPECT_EQ(dest.get()->capacity, 20);
  expectRecord(dest.at(10), "S10", 10, 0.1, 'R');
  for (int number = 11; number < 20; number++) {  // the claimed room is real
    addElementFromData(dest.get(), "More", number, 0.0, 'M');
  }
  EXPECT_EQ(dest.get()->capacity, 20);
  EXPECT_EQ(dest.at(19).population, 19);
}

// Upload of a file's content; expected holds the records that must arrive.
struct UploadCase : FileCase {
  int expectedCapacity;
};

class UploadTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(UploadTest, LoadsEveryRecordAfterTheHeader) {
  const UploadCase& c = GetParam();
  Table table({});
  bool answer = false;
  EXPECT_EQ(printedByUpload(c.content,
                            [&](const char* path) { answer = uploadStateData(table.get(), path); }),
            "");
  EXPECT_TRUE(answer);
  expectRows(table.get()->array, table.get()->size, c.expected);
  EXPECT_EQ(table.get()->capacity, c.expectedCapacity);
}

// The files both tables read alike, which fit the first 10 records, and one that makes it grow.
std::vector<UploadCase> uploadCases() {
  std::vector<UploadCase> cases;
  for (const FileCase& file : commonFileCases()) {
    cases.push_back({file, 10});
  }
  cases.push_back({{"eleven_records", kHeader + numberedLines(0, 10), numberedRows(11)}, 20});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, UploadTest, ::testing::ValuesIn(uploadCases()), CaseLabel());

TEST(UploadFileTest, MissingFileAnswersFalseAndPrintsNothing) {
  Table table({});
  bool answer = true;
  std::string printed = captureStdout(
      [&] { answer = uploadStateData(table.get(), "/nonexistent/folder/states.csv"); });
  EXPECT_FALSE(answer);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(table.get()->size, 0);
}

TEST(DisplayDataTest, PrintsTheJustifiedTable) {
  Table table(kDisplayRows);
  EXPECT_EQ(captureStdout([&] { displayData(*table.get(), "Test title"); }), kDisplayText);
}

TEST(DisplayDataTest, EmptyTableIsOneLine) {
  Table table({});
  EXPECT_EQ(captureStdout([&] { displayData(*table.get(), "Nothing"); }),
            "Data not found - Display aborted\n");
}

TEST(ShowTitleTest, TitleAndRule) {
  EXPECT_EQ(captureStdout([] { showTitle(); }),
            "Data Management with Log N Sorting\n"
            "==================================\n");
}

// An operation on the whole table, the records before it and the order of their tags after it.
using TableCase = OrderCase<void (*)(StateArrayType*)>;

class OrderTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(OrderTest, LeavesTheStatedOrder) {
  const TableCase& c = GetParam();
  Table table(c.rows);
  c.operation(table.get());
  EXPECT_EQ(table.tags(), c.expectedTags);
  EXPECT_EQ(table.get()->size, static_cast<int>(c.rows.size()));
}

// The cases every sort answers alike, the quick sort's extremes and ties, and the reversal.
std::vector<TableCase> orderCases() {
  std::vector<TableCase> cases;
  addSortCases(&cases, "merge", runMergeSortByName, kNameSortRows);
  // Equal populations: the order comes from the partition's exchanges, worked out by hand in
  // the comment above runPartition's test below.
  addSortCases(
      &cases, "quick", runQuickSortByPopulation,
      {{"negative_and_extreme",
        {{"a", 0, 0, 'C'},
         {"b", 2147483647, 0, 'E'},
         {"c", -2147483647 - 1, 0, 'A'},
         {"d", -5, 0, 'B'},
         {"e", 7, 0, 'D'}},
        "ABCDE"},
       {"ties_left_end",
        {{"a", 5, 0, 'A'},
         {"b", 5, 0, 'B'},
         {"c", 3, 0, 'C'},
         {"d", 5, 0, 'D'},
         {"e", 8, 0, 'E'},
         {"f", 5, 0, 'F'},
         {"g", 1, 0, 'G'}},
        "GCAFDBE"},
       {"ties_both_ends",
        {{"a", 5, 0, 'A'}, {"b", 9, 0, 'B'}, {"c", 5, 0, 'C'}, {"d", 2, 0, 'D'}, {"e", 5, 0, 'E'}},
        "DACEB"}});
  addOrderCases(
      &cases, "reverse", reverseArray,
      {{"empty", {}, ""},
       {"one", {{"Iowa", 1, 0, 'A'}}, "A"},
       {"two", {{"a", 1, 0, 'A'}, {"b", 1, 0, 'B'}}, "BA"},
       {"odd_keeps_middle",
        {{"a", 1, 0, 'A'}, {"b", 1, 0, 'B'}, {"c", 1, 0, 'C'}, {"d", 1, 0, 'D'}, {"e", 1, 0, 'E'}},
        "EDCBA"},
       {"even", kRising, "DCBA"}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Operations, OrderTest, ::testing::ValuesIn(orderCases()), CaseLabel());

// Rows with pseudo-random names drawn from a few letters (many ties) and populations.
std::vector<Row> randomRows(int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::vector<Row> rows;
  for (int index = 0; index < count; index++) {
    std::string name(1 + generator() % 3, 'a');
    for (char& letter : name) {
      letter = static_cast<char>('a' + generator() % 3);
    }
    rows.push_back({name, static_cast<int>(generator() % 50), index / 1000.0, 'R'});
  }
  return rows;
}

TEST(MergeSortTest, MatchesAStableSortOnManyTies) {
  for (int count : {2, 3, 17, 32, 33, 1000}) {
    std::vector<Row> rows = randomRows(count, 7u + static_cast<unsigned>(count));
    Table table(rows);
    runMergeSortByName(table.get());
    std::stable_sort(rows.begin(), rows.end(), [](const Row& left, const Row& right) {
      return std::strcmp(left.name.c_str(), right.name.c_str()) < 0;
    });
    for (int index = 0; index < count; index++) {
      SCOPED_TRACE(testing::Message() << count << " records, index " << index);
      // the growth tells the records apart, so equal names must keep their file order
      expectRecord(table.at(index), rows[index].name, rows[index].population, rows[index].growth,
                   'R');
    }
  }
}

// The merge compares names eight bytes at a time: names that agree over whole words, differ in
// the last byte of a word or the first of the next, are prefixes of each other across a word's
// edge, hold bytes above 127 (compared as unsigned, as strcmp does) or fill the field, with
// leftover bytes after each terminator, must still come out in strcmp order, ties stable.
TEST(MergeSortTest, NamesComparedWordByWordKeepByteOrder) {
  const std::string word = "Abcdefgh";
  const std::string longest(STATE_NAME_SIZE - 1, 'w');
  const std::vector<std::string> names = {word + word + "a",
                                          word + word,
                                          word + "h",
                                          word + "\x80",
                                          word + "\x7f",
                                          word,
                                          "Abcdefg",
                                          "Abcdefgi",
                                          "Abcdefgg",
                                          longest,
                                          longest + "",
                                          longest.substr(1) + "v",
                                          "\xff",
                                          "\x01",
                                          "",
                                          word + word + "a",
                                          "Iowa",
                                          "Iowa",
                                          "Iowa",
                                          "Iowa",
                                          "",
                                          "Io"};
  std::vector<Row> rows;
  for (std::size_t index = 0; index < names.size(); index++) {
    rows.push_back({names[index], 0, static_cast<double>(index), 'R'});
  }
  std::mt19937 generator(63);
  std::shuffle(rows.begin(), rows.end(), generator);
  Table table(rows);
  for (int index = 0; index < table.get()->size; index++) {
    // leftovers after the terminator, as a record reused for a shorter name would hold
    char* name = table.get()->array[index].name;
    for (std::size_t place = std::strlen(name) + 1; place + 1 < STATE_NAME_SIZE; place++) {
      name[place] = static_cast<char>('A' + generator() % 60);
    }
  }
  runMergeSortByName(table.get());
  std::stable_sort(rows.begin(), rows.end(), [](const Row& left, const Row& right) {
    return std::strcmp(left.name.c_str(), right.name.c_str()) < 0;
  });
  for (std::size_t index = 0; index < rows.size(); index++) {
    SCOPED_TRACE(testing::Message() << "index " << index);
    expectRecord(table.at(static_cast<int>(index)), rows[index].name, 0, rows[index].growth, 'R');
  }
}

TEST(MergeSortTest, HelperAndMergeWorkOnTheirRangeOnly) {
  Table table({{"z", 0, 0, 'A'},
               {"d", 0, 0, 'B'},
               {"b", 0, 0, 'C'},
               {"c", 0, 0, 'D'},
               {"a", 0, 0, 'E'},
               {"y", 0, 0, 'F'}});
  runMergeSortHelper(table.get(), 1, 4);
  EXPECT_EQ(table.tags(), "AECDBF");
  Table runs(
      {{"b", 0, 0, 'A'}, {"d", 0, 0, 'B'}, {"a", 0, 0, 'C'}, {"d", 0, 0, 'D'}, {"e", 0, 0, 'E'}});
  runMerge(runs.get(), 0, 1, 4);
  EXPECT_EQ(runs.tags(), "CABDE");
}

TEST(QuickSortTest, SortsManyRecordsWithTiesKeepingEveryRecord) {
  for (int count : {2, 3, 17, 1000}) {
    std::vector<Row> rows = randomRows(count, 11u + static_cast<unsigned>(count));
    Table table(rows);
    runQuickSortByPopulation(table.get());
    std::vector<double> seen;
    for (int index = 0; index < count; index++) {
      if (index > 0) {
        EXPECT_LE(table.at(index - 1).population, table.at(index).population) << index;
      }
      const Row& original = rows[static_cast<std::size_t>(table.at(index).growth * 1000.0 + 0.5)];
      EXPECT_EQ(std::string(table.at(index).name), original.name);  // the record stayed whole
      EXPECT_EQ(table.at(index).population, original.population);
      seen.push_back(table.at(index).growth);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "a record was duplicated";
  }
}

// How the partition's exchanges order equal populations (the two "quick_ties" cases above). The
// scan from the left stops at a larger record and sets each equal one aside behind the pivot; the
// scan from the right stops at a smaller record and sets each equal one aside at the right end;
// the two stopped records are exchanged. At the end the block of pivot and left equal records
// changes places with the smaller records pair by pair from the front (the pivot then goes to
// the front of its block by one more exchange when the block was the longer), and the right equal
// records change places with as many larger ones from the front.
//   A5 B5 C3 D5 E8 F5 G1: B stays, D<->C gives A B D C, E stops, G stops: E<->G; F<->C.
//   Now A B D F | G C | E: G<->A, C<->B gives G C D F A B, pivot A<->D: G C A F D B | E.
//   G1 C3 is then partitioned alone (C stays after G): G C A F D B E.
//   A5 B9 C5 D2 E5: B stops, E set aside, D stops: B<->D; C set aside: A C | D | B | E.
//   D<->A, pivot A<->C: D A C B E; E<->B: D A C E B.
// A range, its populations, and where the first one must end up.
struct PartitionCase {
  std::vector<int> populations;
  int lowIndex;
  int highIndex;
  int expectedPivotIndex;
};

class PartitionTest : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(PartitionTest, SmallerBeforeThePivotTheRestAfter) {
  const PartitionCase& c = GetParam();
  std::vector<Row> rows;
  for (int population : c.populations) {
    rows.push_back({"s", population, 0, 'R'});
  }
  Table table(rows);
  int pivotPopulation = c.populations[static_cast<std::size_t>(c.lowIndex)];
  int pivotIndex = runPartition(table.get(), c.lowIndex, c.highIndex);
  ASSERT_EQ(pivotIndex, c.expectedPivotIndex);
  EXPECT_EQ(table.at(pivotIndex).population, pivotPopulation);
  int equalCount =
      static_cast<int>(std::count(c.populations.begin() + c.lowIndex,
                                  c.populations.begin() + c.highIndex + 1, pivotPopulation));
  for (int index = c.lowIndex; index <= c.highIndex; index++) {
    if (index < pivotIndex) {
      EXPECT_LT(table.at(index).population, pivotPopulation) << index;
    } else if (index < pivotIndex + equalCount) {
      EXPECT_EQ(table.at(index).population, pivotPopulation) << index;  // equal ones come first
    } else {
      EXPECT_GT(table.at(index).population, pivotPopulation) << index;
    }
  }
  for (int index = 0; index < static_cast<int>(rows.size()); index++) {
    if (index < c.lowIndex || index > c.highIndex) {
      EXPECT_EQ(table.at(index).population, c.populations[static_cast<std::size_t>(index)]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, PartitionTest,
                         ::testing::Values(PartitionCase{{5}, 0, 0, 0},
                                           PartitionCase{{5, 1, 9, 3, 5, 7}, 0, 5, 2},
                                           PartitionCase{{1, 2, 3, 4}, 0, 3, 0},
                                           PartitionCase{{4, 3, 2, 1}, 0, 3, 3},
                                           PartitionCase{{5, 5, 5, 5}, 0, 3, 0},
                                           PartitionCase{{5, 7, 5, 1, 9, 5, 3}, 0, 6, 2},
                                           PartitionCase{{9, 6, 2, 8, 4, 0}, 1, 4, 3}));

// Quick-sorts the table handed over in argument on a thread of its own.
void* quickSortOnThread(void* argument) {
  runQuickSortByPopulation(static_cast<StateArrayType*>(argument));
  return nullptr;
}

// On a range already in order every partition leaves one side empty; a sort that recursed into
// both sides would go 4,000 calls deep and overflow this thread's 64 KB stack.
TEST(QuickSortTest, LongSortedRunNeedsLittleStack) {
  for (bool descending : {false, true}) {
    std::vector<Row> rows = numberedRows(4000);
    if (descending) {
      std::reverse(rows.begin(), rows.end());
    }
    Table table(rows, 4000);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 64 * 1024), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, quickSortOnThread, table.get()), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    for (int index = 0; index < 4000; index++) {
      ASSERT_EQ(table.at(index).population, index);
    }
  }
}

// Every population that fails to read is 0, so a long file of bad lines gives one long run of
// equal keys. The sort passes over the records equal to each pivot: 300,000 of them take one
// partition, where taking them one pivot at a time made some 45 billion comparisons and ran
// for some ten minutes, far past this test's time limit.
TEST(QuickSortTest, LongRunOfEqualPopulationsIsOnePartition) {
  const int count = 300000;
  Table table({}, count);
  for (int index = 0; index < count; index++) {
    int population = (index % 1000 == 999) ? index : 0;  // a few larger records among them
    addElementFromData(table.get(), "s", population, index, 'R');
  }
  runQuickSortByPopulation(table.get());
  std::vector<char> seen(count, 0);
  for (int index = 0; index < count; index++) {
    if (index > 0) {
      ASSERT_LE(table.at(index - 1).population, table.at(index).population) << index;
    }
    seen[static_cast<std::size_t>(table.at(index).growth)] = 1;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), count) << "a record was lost";
  EXPECT_EQ(table.at(0).population, 0);
  EXPECT_EQ(table.at(count - 301).population, 0);
  EXPECT_EQ(table.at(count - 300).population, 999);
  EXPECT_EQ(table.at(count - 1).population, count - 1);
}

TEST(ReverseArrayTest, AfterQuickSortGivesHighestPopulationFirst) {
  Table table({{"a", 30, 0, 'C'},
               {"b", 10, 0, 'A'},
               {"c", 50, 0, 'E'},
               {"d", 20, 0, 'B'},
               {"e", 40, 0, 'D'}});
  runQuickSortByPopulation(table.get());
  reverseArray(table.get());
  EXPECT_EQ(table.tags(), "EDCBA");
}

}  // namespace
