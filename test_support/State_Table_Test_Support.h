// Helpers and case tables for the tests of the two state tables (SquareSortBed's and LogSortBed's):
// a record as a test writes it, the order of a table read back as the records' tags, and the
// files, sorts and display that both tables answer alike. Each program has its own StateDataType,
// so the helpers take the record type (or the sort's function type) as a parameter.

#ifndef TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_
#define TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Test_Support.h"

namespace state_table_test {

// Output capture and scratch files, for the display and upload tests.
using test_support::captureStdout;
using test_support::writeTempFile;

// One record as the tests write it; the majority letter doubles as the record's tag.
struct Row {
  std::string name;
  int population;
  double growth;
  char tag;
};

// Returns the tags (majority letters) of records 0 to size - 1, in order.
template <typename StateRecord>
std::string tagsOf(const StateRecord* records, int size) {
  std::string text;
  for (int index = 0; index < size; index++) {
    text.push_back(records[index].majority);
  }
  return text;
}

// Checks all four fields of record.
template <typename StateRecord>
void expectRecord(const StateRecord& record, const std::string& name, int population, double growth,
                  char majority) {
  EXPECT_EQ(std::string(record.name), name);
  EXPECT_EQ(record.population, population);
  EXPECT_DOUBLE_EQ(record.growth, growth);
  EXPECT_EQ(record.majority, majority);
}

// Checks record against row, the tag as the majority letter.
template <typename StateRecord>
void expectRow(const StateRecord& record, const Row& row) {
  expectRecord(record, row.name, row.population, row.growth, row.tag);
}

// The header line of a state data file.
inline const std::string kHeader = "State,Population,Growth,Majority\n";

// Rows named "S<first>" to "S<last>", each with the population number, the growth number / 100
// and the tag 'R'.
inline std::vector<Row> numberedRows(int first, int last) {
  std::vector<Row> rows;
  for (int number = first; number <= last; number++) {
    rows.push_back({"S" + std::to_string(number), number, number / 100.0, 'R'});
  }
  return rows;
}

// The records of numberedRows(first, last) as the lines of a data file.
inline std::string numberedLines(int first, int last) {
  std::string text;
  for (int number = first; number <= last; number++) {
    text += "S" + std::to_string(number) + "," + std::to_string(number) + "," +
            std::to_string(number / 100.0) + ",R\n";
  }
  return text;
}

// A data file's content and the records an upload must take from it, in order.
struct FileCase {
  std::string label;
  std::string content;
  std::vector<Row> expected;
};

// Files that both uploads read alike, each of at most two records.
inline std::vector<FileCase> commonFileCases() {
  return {
      {"empty", "", {}},
      {"header_only", kHeader, {}},
      {"header_without_line_break", "State,Population", {}},
      {"plain",
       kHeader + "Iowa,3190369,0.047,R\nNew York,20201249,-0.042,D\n",
       {{"Iowa", 3190369, 0.047, 'R'}, {"New York", 20201249, -0.042, 'D'}}},
      {"crlf_and_blank_lines",
       "State\r\n\r\nIowa,3190369,0.047,R\r\n\r\n  Ohio,1,2,D\r\n",
       {{"Iowa", 3190369, 0.047, 'R'}, {"Ohio", 1, 2.0, 'D'}}},
      {"crlf_blank_lines_and_spaces",
       "State\r\n\r\n  Iowa,3190369 , 0.047 , R\r\n\r\nOhio ,1,2,D\r\n",
       {{"Iowa", 3190369, 0.047, 'R'}, {"Ohio ", 1, 2.0, 'D'}}},
      {"no_final_line_break",
       kHeader + "Iowa,1,0.5,R\nOhio,2,0.25,D",
       {{"Iowa", 1, 0.5, 'R'}, {"Ohio", 2, 0.25, 'D'}}},
      {"last_record_cut_short",
       kHeader + "Iowa,1,0.5,R\nUtah",
       {{"Iowa", 1, 0.5, 'R'}, {"Utah", 0, 0.0, '0'}}},
      {"letters_in_a_number",
       kHeader + "Texas,abc,0.159,R\n",
       {{"Texas", 0, 0.0, 'c'}, {"", 0, 159.0, 'R'}}},
      {"long_name",
       kHeader + std::string(100, 'L') + ",42,0.5,X\n",
       {{std::string(63, 'L'), 42, 0.5, 'X'}}},
      {"name_longer_than_its_field",
       kHeader + std::string(127, 'L') + ",42,0.5,X\nIowa,1,0.5,R\n",
       {{std::string(63, 'L'), 42, 0.5, 'X'}, {"Iowa", 1, 0.5, 'R'}}},
  };
}

// Writes content to a scratch file, calls upload with its path and returns what the call
// printed; the file is removed afterwards.
template <typename Upload>
std::string printedByUpload(const std::string& content, Upload upload) {
  const std::string path = writeTempFile(content);
  std::string printed = captureStdout([&] { upload(path.c_str()); });
  std::remove(path.c_str());
  return printed;
}

// Checks that records 0 to size - 1 are the rows of expected, in order, and no more.
template <typename StateRecord>
void expectRows(const StateRecord* records, int size, const std::vector<Row>& expected) {
  ASSERT_EQ(size, static_cast<int>(expected.size()));
  for (int index = 0; index < size; index++) {
    SCOPED_TRACE(index);
    expectRow(records[index], expected[static_cast<std::size_t>(index)]);
  }
}

// Three rows for the table display, and the display of them under the title "Test title": a
// name longer than its column pushes the rest of its row to the right.
inline const std::vector<Row> kDisplayRows = {{"Wyoming", 576851, 0.023, 'R'},
                                              {"District of Columbia", 689545, -0.005, 'D'},
                                              {"Texas", 29145505, 0.159, 'R'}};
inline const std::string kDisplayText =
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

// Rows before an operation and the order of their tags after it; suffix names the case.
struct OrderRows {
  std::string suffix;
  std::vector<Row> rows;
  std::string expectedTags;
};

// One OrderRows run through one operation on a whole table, labelled "<prefix>_<suffix>".
template <typename Operation>
struct OrderCase {
  std::string label;
  Operation operation;
  std::vector<Row> rows;
  std::string expectedTags;
};

// Appends to cases one case of operation for each entry of table.
template <typename Operation>
void addOrderCases(std::vector<OrderCase<Operation>>* cases, const std::string& prefix,
                   Operation operation, const std::vector<OrderRows>& table) {
  for (const OrderRows& entry : table) {
    cases->push_back({prefix + "_" + entry.suffix, operation, entry.rows, entry.expectedTags});
  }
}

// Rows whose names, populations and growths all rise with the tag, and the same in reverse.
inline const std::vector<Row> kRising = {{"Alabama", 1, -0.5, 'A'},
                                         {"Alaska", 2, 0.0, 'B'},
                                         {"Arizona", 3, 0.1, 'C'},
                                         {"Iowa", 4, 0.2, 'D'}};
inline const std::vector<Row> kFalling = {{"Iowa", 4, 0.2, 'D'},
                                          {"Arizona", 3, 0.1, 'C'},
                                          {"Alaska", 2, 0.0, 'B'},
                                          {"Alabama", 1, -0.5, 'A'}};

// What every sort answers alike: no records, one, already in order, in reverse order.
inline const std::vector<OrderRows> kBasicSortRows = {{"empty", {}, ""},
                                                      {"one", {{"Iowa", 1, 0.1, 'A'}}, "A"},
                                                      {"sorted", kRising, "ABCD"},
                                                      {"reversed", kFalling, "ABCD"}};

// What a stable sort by name in byte order answers: equal names keep their order, and names that
// differ in case, in a byte above 127 and in length come in byte order, an empty one first.
inline const std::vector<OrderRows> kNameSortRows = {
    {"equal_names_keep_order",
     {{"Ohio", 1, 0, 'A'}, {"Iowa", 1, 0, 'B'}, {"Ohio", 1, 0, 'C'}, {"Iowa", 1, 0, 'D'}},
     "BDAC"},
    {"equal_names_keep_order_odd",
     {{"Ohio", 1, 0, 'A'},
      {"Iowa", 2, 0, 'B'},
      {"Ohio", 3, 0, 'C'},
      {"Iowa", 4, 0, 'D'},
      {"Ohio", 5, 0, 'E'}},
     "BDACE"},
    {"byte_order",
     {{"newark", 0, 0, 'A'},
      {"\xC3\x89tat", 0, 0, 'B'},
      {"Newark", 0, 0, 'C'},
      {"New York", 0, 0, 'D'},
      {"New", 0, 0, 'E'},
      {"", 0, 0, 'F'}},
     "FEDCAB"}};

// Appends to cases the cases every sort answers alike (kBasicSortRows) and then the sort's own
// table, each run through sort.
template <typename Operation>
void addSortCases(std::vector<OrderCase<Operation>>* cases, const std::string& prefix,
                  Operation sort, const std::vector<OrderRows>& ownTable) {
  addOrderCases(cases, prefix, sort, kBasicSortRows);
  addOrderCases(cases, prefix, sort, ownTable);
}

// Gives each case of a table its label as its test name.
struct CaseLabel {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return info.param.label;
  }
};

}  // namespace state_table_test

#endif  // TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_
