// Helpers for the tests that every data engine runs: records whose fields follow from their
// names, checks of a whole record, and the list read back from index 0 upwards.

#ifndef LIST_LAYER_TESTS_ENGINE_TEST_SUPPORT_H_
#define LIST_LAYER_TESTS_ENGINE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataEngine.h"

namespace engine_test {

// The expected name of a read that must hand out the empty record.
constexpr const char* EMPTY = "";

// Returns a record named name whose other fields are derived from the name, so that two records
// of different names differ in every field that the name can change.
inline StateDataType makeRecord(const std::string& name) {
  StateDataType record{};
  int code = 0;
  for (size_t index = 0; index < name.size() && index < STATE_NAME_SIZE - 1; index++) {
    record.name[index] = name[index];
    code += static_cast<unsigned char>(name[index]) * static_cast<int>(index + 1);
  }
  record.population = 1000 + code;
  record.growth = code / 64.0;
  record.majority = static_cast<char>('A' + code % 26);
  return record;
}

// Checks every data field of actual: the record makeRecord(name) makes, or the empty record when
// name is EMPTY.
inline void expectRecord(const StateDataType& actual, const std::string& name) {
  if (name.empty()) {
    EXPECT_STREQ(actual.name, "");
    EXPECT_EQ(actual.population, 0);
    EXPECT_EQ(actual.growth, 0.0);
    EXPECT_EQ(actual.majority, 'x');
    return;
  }
  StateDataType expected = makeRecord(name);
  EXPECT_STREQ(actual.name, expected.name);
  EXPECT_EQ(actual.population, expected.population);
  EXPECT_EQ(actual.growth, expected.growth);
  EXPECT_EQ(actual.majority, expected.majority);
}

// Returns the names of list from index 0 up, each record checked whole against its name.
inline std::vector<std::string> listNames(DataStructureType list) {
  std::vector<std::string> names;
  int size = getListSize(list);
  for (int index = 0; index < size; index++) {
    StateDataType item{};
    EXPECT_TRUE(getItemAtIndex(item, list, index)) << "index " << index;
    expectRecord(item, item.name);
    names.push_back(item.name);
  }
  EXPECT_EQ(listIsEmpty(list), size == 0);
  return names;
}

// Appends a record for each name, in order.
inline void appendRecords(DataStructureType* list, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    ASSERT_TRUE(insertItemAtIndex(list, getListSize(*list), makeRecord(name)));
  }
}

// Returns the ten names T0 to T9.
inline std::vector<std::string> tenNames() {
  std::vector<std::string> names;
  for (int index = 0; index < 10; index++) {
    names.push_back("T" + std::to_string(index));
  }
  return names;
}

}  // namespace engine_test

#endif  // LIST_LAYER_TESTS_ENGINE_TEST_SUPPORT_H_
