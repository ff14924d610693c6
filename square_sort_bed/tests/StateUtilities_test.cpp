#include "StateUtilities.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "State_Table_Test_Support.h"
#include "Test_Support.h"

using test_support::captureStdout;
using test_support::writeTempFile;

namespace {

using state_table_test::Row;

// A table of capacity records holding rows; released when the test ends.
class Table {
 public:
  explicit Table(const std::vector<Row>& rows, int capacity = 50)
      : array_(createStateArray(capacity)), capacity_(capacity) {
    for (const Row& row : rows) {
      addElementFromData(array_, size_, capacity_, row.name.c_str(), row.population, row.growth,
                         row.tag);
    }
  }
  ~Table() { array_ = clearStateArray(array_); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  StateDataType* array() { return array_; }
  int& size() { return size_; }
  int capacity() const { return capacity_; }

  // The tags of records 0 to size - 1, in order.
  std::string tags() const { return state_table_test::tagsOf(array_, size_); }

 private:
  StateDataType* array_;
  int capacity_;
  int size_ = 0;
};

StateDataType recordNamed(const char* name) {
  StateDataType record;
  setEmptyElementData(record);
  std::snprintf(record.name, sizeof record.name, "%s", name);
  return record;
}

void expectRecord(const StateDataType& record, const std::string& name, int population,
                  double growth, char majority) {
  EXPECT_EQ(std::string(record.name), name);
  EXPECT_EQ(record.population, population);
  EXPECT_DOUBLE_EQ(record.growth, growth);
  EXPECT_EQ(record.majority, majority);
}

const char* const kHeader = "State,Population,Growth,Majority\n";

TEST(StateRecordTest, EmptyRecordAndDeepCopy) {
  StateDataType record = recordNamed("Ohio");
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

INSTANTIATE_TEST_SUITE_P(Lengths, NameLengthTest,
                         ::testing::Values(NameLengthCase{0, 0}, NameLengthCase{16, 16},
                                           NameLengthCase{63, 63}, NameLengthCase{64, 63},
                                           NameLengthCase{127, 63}));

TEST(AddElementTest, FillsInOrderAndRefusesWhenFull) {
  StateDataType* array = createStateArray(3);
  array[2] = recordNamed("untouched");
  int size = 0;
  EXPECT_TRUE(addElementFromData(array, size, 2, "Iowa", 1, 0.5, 'A'));
  StateDataType element = recordNamed("Ohio");
  element.majority = 'B';
  EXPECT_TRUE(addElementFromElement(array, size, 2, element));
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

  for (const char* missing : {"north dakota", "North Dakota ", "North", "Wyoming"}) {
    EXPECT_FALSE(findStateByName(result, table.array(), table.size(), recordNamed(missing)))
        << missing;
    expectRecord(result, "North Dakota", 2, 0.2, 'B');  // left as it was
  }
  EXPECT_FALSE(findStateByName(result, table.array(), 1, recordNamed("North Dakota")));
}

TEST(RemoveStateTest, RemovesTheFirstMatchAndKeepsTheOrder) {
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
  StateDataType result = recordNamed("Earlier");
  EXPECT_FALSE(removeStateByName(result, table.array(), table.size(), recordNamed("wyoming")));
  EXPECT_EQ(table.size(), 2);
  EXPECT_EQ(table.tags(), "BD");
  EXPECT_STREQ(result.name, "Earlier");
}

// Upload of a file's content into a table of the given capacity.
struct UploadCase {
  const char* label;
  std::string content;
  int capacity;
  std::vector<Row> expected;
};

class UploadTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(UploadTest, LoadsTheRecordsAfterTheHeader) {
  const UploadCase& c = GetParam();
  std::string path = writeTempFile(c.content);
  Table table({}, c.capacity);
  int count = 0;
  std::string printed =
      captureStdout([&] { count = uploadStateData(table.array(), c.capacity, path.c_str()); });
  std::remove(path.c_str());
  EXPECT_EQ(printed, "");
  ASSERT_EQ(count, static_cast<int>(c.expected.size()));
  for (int index = 0; index < count; index++) {
    const Row& row = c.expected[index];
    SCOPED_TRACE(index);
    expectRecord(table.array()[index], row.name, row.population, row.growth, row.tag);
  }
}

std::string recordLines(int first, int last) {
  std::string text;
  for (int number = first; number <= last; number++) {
    text += "S" + std::to_string(number) + "," + std::to_string(number) + ",0.5,R\n";
  }
  return text;
}

std::vector<Row> recordRows(int first, int last) {
  std::vector<Row> rows;
  for (int number = first; number <= last; number++) {
    rows.push_back({"S" + std::to_string(number), number, 0.5, 'R'});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UploadTest,
    ::testing::Values(
        UploadCase{"empty", "", 50, {}}, UploadCase{"header_only", kHeader, 50, {}},
        UploadCase{"header_without_line_break", "State,Population", 50, {}},
        UploadCase{"plain",
                   std::string(kHeader) + "Iowa,3190369,0.047,R\nNew York,20201249,-0.042,D\n",
                   50,
                   {{"Iowa", 3190369, 0.047, 'R'}, {"New York", 20201249, -0.042, 'D'}}},
        UploadCase{"crlf_blank_lines_and_spaces",
                   "State\r\n\r\n  Iowa,3190369 , 0.047 , R\r\n\r\nOhio ,1,2,D\r\n",
                   50,
                   {{"Iowa", 3190369, 0.047, 'R'}, {"Ohio ", 1, 2.0, 'D'}}},
        UploadCase{"no_final_line_break",
                   std::string(kHeader) + "Iowa,1,0.5,R\nOhio,2,0.25,D",
                   50,
                   {{"Iowa", 1, 0.5, 'R'}, {"Ohio", 2, 0.25, 'D'}}},
        UploadCase{"last_record_cut_short",
                   std::string(kHeader) + "Iowa,1,0.5,R\nUtah",
                   50,
                   {{"Iowa", 1, 0.5, 'R'}, {"Utah", 0, 0.0, '0'}}},
        UploadCase{"letters_in_a_number",
                   std::string(kHeader) + "Texas,abc,0.159,R\n",
                   50,
                   {{"Texas", 0, 0.0, 'c'}, {"", 0, 159.0, 'R'}}},
        UploadCase{"long_name",
                   std::string(kHeader) + std::string(100, 'L') + ",42,0.5,X\n",
                   50,
                   {{std::string(63, 'L'), 42, 0.5, 'X'}}},
        UploadCase{"more_than_capacity", std::string(kHeader) + recordLines(1, 51), 50,
                   recordRows(1, 50)},
        UploadCase{"capacity_reached_early", std::string(kHeader) + recordLines(1, 5), 3,
                   recordRows(1, 3)}),
    [](const ::testing::TestParamInfo<UploadCase>& info) { return info.param.label; });

TEST(UploadFileTest, MissingFileSaysSoAndLoadsNothing) {
  Table table({});
  int count = -1;
  std::string printed = captureStdout(
      [&] { count = uploadStateData(table.array(), 50, "/nonexistent/folder/states.csv"); });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(printed, "\nThe file you referenced does not exist.\n");
}

TEST(UploadFileTest, ClosesItsFileSoTheNextUploadCanOpenOne) {
  std::string path = writeTempFile(std::string(kHeader) + "Iowa,1,0.5,R\n");
  Table table({});
  EXPECT_EQ(uploadStateData(table.array(), 50, path.c_str()), 1);
  EXPECT_EQ(uploadStateData(table.array(), 50, path.c_str()), 1);
  std::remove(path.c_str());
}

TEST(DisplayDataTest, PrintsTheJustifiedTable) {
  Table table({{"Wyoming", 576851, 0.023, 'R'},
               {"District of Columbia", 689545, -0.005, 'D'},
               {"Texas", 29145505, 0.159, 'R'}});
  std::string expected =
      "\n"
      "Display Data - Test title\n"
      "\n"
      "| Item |   State Name   | Population |  Growth  | Majority |\n"
      "|======+================+============+==========+==========|\n"
      "|     1|Wyoming         |      576851|    2.30% |     R    |\n"
      "|------+----------------+------------+----------+----------|\n"
      "|     2|District of Columbia|      689545|   -0.50% |     D    |\n"
      "|------+----------------+------------+----------+----------|\n"
      "|     3|Texas           |    29145505|   15.90% |     R    |\n"
      "|------+----------------+------------+----------+----------|\n";
  EXPECT_EQ(captureStdout([&] { displayData(table.array(), 3, "Test title"); }), expected);
}

TEST(DisplayDataTest, EmptyTableIsOneLine) {
  Table table({});
  EXPECT_EQ(captureStdout([&] { displayData(table.array(), 0, "Nothing"); }),
            "Data not found - Display aborted\n");
}

TEST(ShowTitleTest, TitleAndRule) {
  EXPECT_EQ(captureStdout([] { showTitle(); }),
            "Data Management with N-Squared Sorting\n"
            "======================================\n");
}

// A sort, the records before it and the order of their tags after it.
struct SortCase {
  const char* label;
  void (*sort)(StateDataType*, int);
  std::vector<Row> rows;
  const char* expectedTags;
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, LeavesTheOrderItsStepsGive) {
  const SortCase& c = GetParam();
  Table table(c.rows);
  c.sort(table.array(), table.size());
  EXPECT_EQ(table.tags(), c.expectedTags);
}

// Rows whose names, populations and growths all rise with the tag.
const std::vector<Row> kRising = {{"Alabama", 1, -0.5, 'A'},
                                  {"Alaska", 2, 0.0, 'B'},
                                  {"Arizona", 3, 0.1, 'C'},
                                  {"Iowa", 4, 0.2, 'D'}};
const std::vector<Row> kFalling = {{"Iowa", 4, 0.2, 'D'},
                                   {"Arizona", 3, 0.1, 'C'},
                                   {"Alaska", 2, 0.0, 'B'},
                                   {"Alabama", 1, -0.5, 'A'}};

INSTANTIATE_TEST_SUITE_P(
    Sorts, SortTest,
    ::testing::Values(
        SortCase{"bubble_empty", runBubbleSortByName, {}, ""},
        SortCase{"bubble_one", runBubbleSortByName, {{"Iowa", 1, 0.1, 'A'}}, "A"},
        SortCase{"bubble_sorted", runBubbleSortByName, kRising, "ABCD"},
        SortCase{"bubble_reversed", runBubbleSortByName, kFalling, "ABCD"},
        SortCase{
            "bubble_equal_names_keep_order",
            runBubbleSortByName,
            {{"Ohio", 1, 0, 'A'}, {"Iowa", 1, 0, 'B'}, {"Ohio", 1, 0, 'C'}, {"Iowa", 1, 0, 'D'}},
            "BDAC"},
        SortCase{"bubble_byte_order",
                 runBubbleSortByName,
                 {{"newark", 0, 0, 'A'},
                  {"\xC3\x89tat", 0, 0, 'B'},
                  {"Newark", 0, 0, 'C'},
                  {"New York", 0, 0, 'D'},
                  {"New", 0, 0, 'E'},
                  {"", 0, 0, 'F'}},
                 "FEDCAB"},
        SortCase{"insertion_empty", runInsertionSortByPopulation, {}, ""},
        SortCase{"insertion_one", runInsertionSortByPopulation, {{"Iowa", 1, 0.1, 'A'}}, "A"},
        SortCase{"insertion_sorted", runInsertionSortByPopulation, kRising, "ABCD"},
        SortCase{"insertion_reversed", runInsertionSortByPopulation, kFalling, "ABCD"},
        SortCase{"insertion_two_equal_swap",
                 runInsertionSortByPopulation,
                 {{"Iowa", 5, 0, 'A'}, {"Ohio", 5, 0, 'B'}},
                 "BA"},
        SortCase{"insertion_equal_populations_reversed",
                 runInsertionSortByPopulation,
                 {{"a", 5, 0, 'A'},
                  {"b", 1, 0, 'B'},
                  {"c", 5, 0, 'C'},
                  {"d", -2, 0, 'D'},
                  {"e", 5, 0, 'E'}},
                 "DBECA"},
        SortCase{"selection_empty", runSelectionSortByGrowth, {}, ""},
        SortCase{"selection_one", runSelectionSortByGrowth, {{"Iowa", 1, 0.1, 'A'}}, "A"},
        SortCase{"selection_sorted", runSelectionSortByGrowth, kRising, "ABCD"},
        SortCase{"selection_reversed", runSelectionSortByGrowth, kFalling, "ABCD"},
        SortCase{"selection_long_exchange_moves_an_equal_record",
                 runSelectionSortByGrowth,
                 {{"a", 0, 0.5, 'A'}, {"b", 0, 0.5, 'B'}, {"c", 0, 0.5, 'C'}, {"d", 0, 0.1, 'D'}},
                 "DBCA"},
        SortCase{"selection_first_of_equal_smallest",
                 runSelectionSortByGrowth,
                 {{"a", 0, 0.3, 'A'}, {"b", 0, -0.1, 'B'}, {"c", 0, -0.1, 'C'}},
                 "BCA"}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.label; });

TEST(SortRecordsTest, SortsMoveWholeRecords) {
  Table table({{"Ohio", 11799448, 0.023, 'R'}, {"Iowa", 3190369, 0.047, 'D'}});
  runBubbleSortByName(table.array(), table.size());
  expectRecord(table.array()[0], "Iowa", 3190369, 0.047, 'D');
  runSelectionSortByGrowth(table.array(), table.size());
  expectRecord(table.array()[0], "Ohio", 11799448, 0.023, 'R');
  runInsertionSortByPopulation(table.array(), table.size());
  expectRecord(table.array()[0], "Iowa", 3190369, 0.047, 'D');
  expectRecord(table.array()[1], "Ohio", 11799448, 0.023, 'R');
}

TEST(SortRecordsTest, SortsTouchOnlyTheRecordsInUse) {
  Table table({{"b", 2, 0.2, 'B'}, {"a", 1, 0.1, 'A'}, {"0", 0, 0.0, 'Z'}});
  for (auto sort : {runBubbleSortByName, runInsertionSortByPopulation, runSelectionSortByGrowth}) {
    sort(table.array(), 2);
    EXPECT_EQ(table.tags(), "ABZ");
    swapElements(table.array(), 0, 1);
  }
}

}  // namespace
