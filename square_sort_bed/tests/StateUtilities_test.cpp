/*
 * Checks the state table's operations against small tables whose records carry one-letter tags, so
 * that a string such as "BCD" shows both which records remain and their order. The Table fixture
 * builds its rows through addElementFromData, so most tests here also depend on that function
 * working. Uploads, sorts and name lengths run as parameterized cases, with expected rows, texts
 * and shared cases taken from the support header. Printed output is compared as whole strings
 * captured from standard output.
 */
#include "StateUtilities.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "State_Table_Test_Support.h"

namespace {

// The rows, checks, case tables and output capture both state tables' tests share.
using namespace state_table_test;

// A table of capacity records holding rows; released when the test ends.
class Table {
 public:
  // The result of each add is ignored, so rows beyond capacity are dropped without a failure. A
  // test that gives more rows than that must check size() itself.
  explicit Table(const std::vector<Row>& rows, int capacity = 50)
      : array_(createStateArray(capacity)), capacity_(capacity) {
    for (const Row& row : rows) {
      addElementFromData(array_, size_, capacity_, row.name.c_str(), row.population, row.growth,
                         row.tag);
    }
  }
  ~Table() { array_ = clearStateArray(array_); }
  // A copy would hold the same array pointer, and both destructors would release it.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  StateDataType* array() { return array_; }
  // Returned by reference because removeStateByName lowers the count through it; uploads in these
  // tests return their own count and leave this one alone.
  int& size() { return size_; }
  int capacity() const { return capacity_; }

  // The tags of records 0 to size - 1, in order.
  std::string tags() const { return tagsOf(array_, size_); }

 private:
  StateDataType* array_;
  int capacity_;
  // The initializer runs before the constructor's body, which needs the count at 0 to fill from
  // index 0.
  int size_ = 0;
};

// Gives an otherwise empty record, with 0, 0.0 and 'x', which suits the searches since they look
// at the name alone.
StateDataType recordNamed(const char* name) {
  StateDataType record;
  setEmptyElementData(record);
  std::snprintf(record.name, sizeof record.name, "%s", name);
  return record;
}

TEST(StateRecordTest, EmptyRecordAndDeepCopy) {
  StateDataType record = recordNamed("Ohio");
  // The record gets a name and a population first, so the reset has something to clear.
  record.population = 7;
  setEmptyElementData(record);
  expectRecord(record, "", 0, 0.0, 'x');

  StateDataType source = recordNamed("Utah");
  source.population = 3271616;
  source.growth = 0.184;
  source.majority = 'R';
  deepCopy(record, source);
  expectRecord(record, "Utah", 3271616, 0.184, 'R');

  // a source whose name fills its whole field without a terminator still gives a 63-character
  // name, as every stored name is
  std::memset(source.name, 'u', sizeof source.name);
  deepCopy(record, source);
  expectRecord(record, std::string(63, 'u'), 3271616, 0.184, 'R');
}

// Pairs the length of a name offered to the table with the length expected in the record.
struct NameLengthCase {
  int length;
  int storedLength;
};

class NameLengthTest : public ::testing::TestWithParam<NameLengthCase> {};

TEST_P(NameLengthTest, NameIsCutTo63CharactersAndTheRecordKept) {
  std::string name(GetParam().length, 'n');
  Table table({{name, 5, 0.25, 'R'}});
  ASSERT_EQ(table.size(), 1);
  expectRecord(table.array()[0], std::string(GetParam().storedLength, 'n'), 5, 0.25, 'R');
}

// Lengths 63 and 64 stand on either side of the limit: the first is kept whole and the second
// loses one character. Length 0 shows that an empty name is still stored as a record.
INSTANTIATE_TEST_SUITE_P(Lengths, NameLengthTest,
                         ::testing::Values(NameLengthCase{0, 0}, NameLengthCase{16, 16},
                                           NameLengthCase{63, 63}, NameLengthCase{64, 63},
                                           NameLengthCase{127, 63}));

TEST(AddElementTest, FillsInOrderAndRefusesWhenFull) {
  // The array has 3 slots but the calls are told 2, so the third slot can be inspected for a write
  // past the stated capacity without leaving the allocation.
  StateDataType* array = createStateArray(3);
  array[2] = recordNamed("untouched");
  int size = 0;
  EXPECT_TRUE(addElementFromData(array, size, 2, "Iowa", 1, 0.5, 'A'));
  StateDataType element = recordNamed("Ohio");
  element.majority = 'B';
  EXPECT_TRUE(addElementFromElement(array, size, 2, element));
  // The count is already 2 here, so the call must refuse and leave both the count and slot 2
  // alone.
  EXPECT_FALSE(addElementFromData(array, size, 2, "Utah", 3, 0.5, 'C'));
  EXPECT_EQ(size, 2);
  expectRecord(array[0], "Iowa", 1, 0.5, 'A');
  expectRecord(array[1], "Ohio", 0, 0.0, 'B');
  EXPECT_STREQ(array[2].name, "untouched");
  array = clearStateArray(array);
  EXPECT_EQ(array, nullptr);
}

TEST(SwapElementsTest, ExchangesWholeRecordsAndLeavesOneIndexAlone) {
  Table table({{"Iowa", 1, 0.1, 'A'}, {"Ohio", 2, 0.2, 'B'}});
  swapElements(table.array(), 0, 1);
  expectRecord(table.array()[0], "Ohio", 2, 0.2, 'B');
  expectRecord(table.array()[1], "Iowa", 1, 0.1, 'A');
  // With one index given twice, the record passes through the temporary and back and must come out
  // unchanged.
  swapElements(table.array(), 1, 1);
  expectRecord(table.array()[1], "Iowa", 1, 0.1, 'A');
}

TEST(CopyArrayTest, CopiesTheRecordsInUse) {
  Table source({{"Iowa", 1, 0.1, 'A'}, {"Ohio", 2, 0.2, 'B'}});
  Table dest({});
  copyArray(dest.array(), source.array(), 2);
  expectRecord(dest.array()[0], "Iowa", 1, 0.1, 'A');
  expectRecord(dest.array()[1], "Ohio", 2, 0.2, 'B');
}

TEST(FindStateTest, FindsTheFirstExactMatchOnly) {
  Table table(
      {{"Texas", 1, 0.1, 'A'}, {"North Dakota", 2, 0.2, 'B'}, {"North Dakota", 3, 0.3, 'C'}});
  StateDataType result;
  setEmptyElementData(result);
  EXPECT_TRUE(findStateByName(result, table.array(), table.size(), recordNamed("North Dakota")));
  expectRecord(result, "North Dakota", 2, 0.2, 'B');

  // These names differ from the stored one by case, by a trailing space, by being only its
  // beginning, or entirely. The result still holds the earlier match, which shows that a failed
  // search does not write to it.
  for (const char* missing : {"north dakota", "North Dakota ", "North", "Wyoming"}) {
    EXPECT_FALSE(findStateByName(result, table.array(), table.size(), recordNamed(missing)))
        << missing;
    expectRecord(result, "North Dakota", 2, 0.2, 'B');  // left as it was
  }
  // A count of 1 hides the match at index 1, so the search must stop at the count and not at the
  // records that happen to lie beyond it.
  EXPECT_FALSE(findStateByName(result, table.array(), 1, recordNamed("North Dakota")));
}

TEST(RemoveStateTest, RemovesTheFirstMatchAndKeepsTheOrder) {
  // Two records share the name, and their tags A and C tell which one was taken. Removing A leaves
  // "BCD", with the second Wyoming now at index 1.
  Table table({{"Wyoming", 1, 0.1, 'A'},
               {"Ohio", 2, 0.2, 'B'},
               {"Wyoming", 3, 0.3, 'C'},
               {"Iowa", 4, 0.4, 'D'}});
  StateDataType result;
  setEmptyElementData(result);
  EXPECT_TRUE(removeStateByName(result, table.array(), table.size(), recordNamed("Wyoming")));
  expectRecord(result, "Wyoming", 1, 0.1, 'A');
  EXPECT_EQ(table.tags(), "BCD");

  EXPECT_TRUE(removeStateByName(result, table.array(), table.size(), recordNamed("Iowa")));
  EXPECT_EQ(table.tags(), "BC");  // the last record goes without moving any other
}

TEST(RemoveStateTest, NoMatchChangesNothing) {
  Table table({{"Ohio", 2, 0.2, 'B'}, {"Iowa", 4, 0.4, 'D'}});
  // The result starts with a name of its own, so a write to it on failure would show.
  StateDataType result = recordNamed("Earlier");
  EXPECT_FALSE(removeStateByName(result, table.array(), table.size(), recordNamed("wyoming")));
  EXPECT_EQ(table.size(), 2);
  EXPECT_EQ(table.tags(), "BD");
  EXPECT_STREQ(result.name, "Earlier");
}

// Upload of a file's content into a table of the given capacity.
struct UploadCase : FileCase {
  int capacity;
};

class UploadTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(UploadTest, LoadsTheRecordsAfterTheHeader) {
  const UploadCase& c = GetParam();
  Table table({}, c.capacity);
  int count = 0;
  // The upload runs inside the capture and passes its count out by reference; a successful load
  // must print nothing.
  EXPECT_EQ(printedByUpload(c.content,
                            [&](const char* path) {
                              count = uploadStateData(table.array(), c.capacity, path);
                            }),
            "");
  expectRows(table.array(), count, c.expected);
}

// The files both tables read alike, into a table of 50, and two that fill a table.
std::vector<UploadCase> uploadCases() {
  std::vector<UploadCase> cases;
  for (const FileCase& file : commonFileCases()) {
    cases.push_back({file, 50});
  }
  // Here 51 lines meet 50 slots, so only the last record is dropped. The next case offers 5 lines
  // to 3 slots and expects the first 3.
  cases.push_back(
      {{"more_than_capacity", kHeader + numberedLines(1, 51), numberedRows(1, 50)}, 50});
  cases.push_back(
      {{"capacity_reached_early", kHeader + numberedLines(1, 5), numberedRows(1, 3)}, 3});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, UploadTest, ::testing::ValuesIn(uploadCases()), CaseLabel());

TEST(UploadFileTest, MissingFileSaysSoAndLoadsNothing) {
  Table table({});
  // Starting at -1 shows that the 0 checked below came from the call.
  int count = -1;
  std::string printed = captureStdout(
      [&] { count = uploadStateData(table.array(), 50, "/nonexistent/folder/states.csv"); });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(printed, "\nThe file you referenced does not exist.\n");
}

TEST(UploadFileTest, ClosesItsFileSoTheNextUploadCanOpenOne) {
  std::string path = writeTempFile(std::string(kHeader) + "Iowa,1,0.5,R\n");
  Table table({});
  // Both calls must return 1: each upload counts from 0 and writes from index 0, so the second
  // replaces the first record and does not add to it.
  EXPECT_EQ(uploadStateData(table.array(), 50, path.c_str()), 1);
  EXPECT_EQ(uploadStateData(table.array(), 50, path.c_str()), 1);
  std::remove(path.c_str());
}

TEST(DisplayDataTest, PrintsTheJustifiedTable) {
  Table table(kDisplayRows);
  EXPECT_EQ(captureStdout([&] { displayData(table.array(), 3, "Test title"); }), kDisplayText);
}

TEST(DisplayDataTest, EmptyTableIsOneLine) {
  Table table({});
  // The title "Nothing" must not appear, since the empty case returns before any heading is
  // printed.
  EXPECT_EQ(captureStdout([&] { displayData(table.array(), 0, "Nothing"); }),
            "Data not found - Display aborted\n");
}

TEST(ShowTitleTest, TitleAndRule) {
  EXPECT_EQ(captureStdout([] { showTitle(); }),
            "Data Management with N-Squared Sorting\n"
            "======================================\n");
}

// A sort, the records before it and the order of their tags after it.
using SortCase = OrderCase<void (*)(StateDataType*, int)>;

class SortTest : public ::testing::TestWithParam<SortCase> {};

// Tags identify records that compare equal, so the expected string also fixes how each sort leaves
// its ties.
TEST_P(SortTest, LeavesTheOrderItsStepsGive) {
  const SortCase& c = GetParam();
  Table table(c.rows);
  c.operation(table.array(), table.size());
  EXPECT_EQ(table.tags(), c.expectedTags);
}

// The cases every sort answers alike, and the ties each sort's own steps order.
std::vector<SortCase> sortCases() {
  std::vector<SortCase> cases;
  addSortCases(&cases, "bubble", runBubbleSortByName, kNameSortRows);
  // In the second case C passes A, because equal populations do not stop it, but halts at B,
  // giving "BCA". D then goes to the front, and E passes A and C to give "DBECA".
  addSortCases(
      &cases, "insertion", runInsertionSortByPopulation,
      {{"two_equal_swap", {{"Iowa", 5, 0, 'A'}, {"Ohio", 5, 0, 'B'}}, "BA"},
       {"equal_populations_reversed",
        {{"a", 5, 0, 'A'}, {"b", 1, 0, 'B'}, {"c", 5, 0, 'C'}, {"d", -2, 0, 'D'}, {"e", 5, 0, 'E'}},
        "DBECA"}});
  // In the first case D is exchanged with A across the whole table, which puts A behind its equals
  // B and C. In the second, B is chosen before C at -0.1, and the next exchange brings C ahead of
  // A.
  addSortCases(&cases, "selection", runSelectionSortByGrowth,
               {{"long_exchange_moves_an_equal_record",
                 {{"a", 0, 0.5, 'A'}, {"b", 0, 0.5, 'B'}, {"c", 0, 0.5, 'C'}, {"d", 0, 0.1, 'D'}},
                 "DBCA"},
                {"first_of_equal_smallest",
                 {{"a", 0, 0.3, 'A'}, {"b", 0, -0.1, 'B'}, {"c", 0, -0.1, 'C'}},
                 "BCA"}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Sorts, SortTest, ::testing::ValuesIn(sortCases()), CaseLabel());

TEST(SortRecordsTest, SortsMoveWholeRecords) {
  Table table({{"Ohio", 11799448, 0.023, 'R'}, {"Iowa", 3190369, 0.047, 'D'}});
  // The two records are chosen so that each sort in turn must exchange them: Iowa leads by name,
  // Ohio by growth with 0.023, and Iowa again by population.
  runBubbleSortByName(table.array(), table.size());
  expectRecord(table.array()[0], "Iowa", 3190369, 0.047, 'D');
  runSelectionSortByGrowth(table.array(), table.size());
  expectRecord(table.array()[0], "Ohio", 11799448, 0.023, 'R');
  runInsertionSortByPopulation(table.array(), table.size());
  expectRecord(table.array()[0], "Iowa", 3190369, 0.047, 'D');
  expectRecord(table.array()[1], "Ohio", 11799448, 0.023, 'R');
}

TEST(SortRecordsTest, SortsTouchOnlyTheRecordsInUse) {
  // The third record would come first by name, population or growth, so a sort that went past the
  // count of 2 would move Z.
  Table table({{"b", 2, 0.2, 'B'}, {"a", 1, 0.1, 'A'}, {"0", 0, 0.0, 'Z'}});
  for (auto sort : {runBubbleSortByName, runInsertionSortByPopulation, runSelectionSortByGrowth}) {
    sort(table.array(), 2);
    EXPECT_EQ(table.tags(), "ABZ");
    // Puts the first two records back out of order, so the next sort has an exchange to make.
    swapElements(table.array(), 0, 1);
  }
}

}  // namespace
