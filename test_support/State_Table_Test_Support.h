// Helpers for the tests of the two state tables (SquareSortBed's and LogSortBed's): a record as
// a test writes it, and the order of a table read back as the records' tags. Each program has its
// own StateDataType, so the helpers take the record type as a parameter.

#ifndef TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_
#define TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_

#include <string>

namespace state_table_test {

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

}  // namespace state_table_test

#endif  // TEST_SUPPORT_STATE_TABLE_TEST_SUPPORT_H_
