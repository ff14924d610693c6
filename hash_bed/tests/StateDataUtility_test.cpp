/*
 * Checks that state records are filled, copied and turned into text within their fixed sizes. The
 * tests fill a record with setDataNodeFromData, copy it with setDataNodeFromStruct or reset it
 * with setEmptyDataNode, then compare its fields or the text that textOf returns. Each test builds
 * its own records, so none depends on another.
 */
#include "StateDataUtility.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

namespace {

std::string textOf(const DataNodeType& node) {
  char text[STATE_TEXT_SIZE];
  stateDataToString(text, node);
  return text;
}

TEST(StateDataToStringTest, WritesTheRecordText) {
  DataNodeType node;
  setDataNodeFromData(&node, "Iowa", 47.8, -2.5, 90.25, true);
  EXPECT_EQ(textOf(node), "Iowa, Avg: 47.80, Low: -2.50, High: 90.25");
  // 7.255 has no exact binary form; the nearest double lies just below it, so two decimals give
  // 7.25.
  setDataNodeFromData(&node, "Maine", 7.255, 0.0, 100.0, true);
  EXPECT_EQ(textOf(node), "Maine, Avg: 7.25, Low: 0.00, High: 100.00");
}

TEST(StateDataToStringTest, TheLongestRecordFits) {
  DataNodeType node;
  const std::string name(100, 'n');
  // -DBL_MAX prints as a sign, 309 digits, a point and two decimals: 313 characters, the widest a
  // finite double gets here.
  setDataNodeFromData(&node, name.c_str(), -DBL_MAX, -DBL_MAX, -DBL_MAX, true);
  const std::string text = textOf(node);
  EXPECT_EQ(text.size(), static_cast<size_t>(STATE_TEXT_SIZE - 1));
  // 63 + 22 characters of name and words, three temperatures of 313 characters each.
  EXPECT_EQ(text.substr(0, 72), std::string(63, 'n') + ", Avg: -1");
  // The last temperature takes 313 characters and ", High: " the 8 before it; 12 characters from
  // there also show "-179".
  EXPECT_EQ(text.substr(text.size() - 313 - 8, 12), ", High: -179");
  EXPECT_EQ(text.substr(text.size() - 6), "368.00");
}

TEST(SetDataNodeTest, SetsEveryFieldAndCutsLongNames) {
  DataNodeType node;
  const std::string name(70, 'q');
  setDataNodeFromData(&node, name.c_str(), 1.5, -3.25, 99.0, true);
  EXPECT_EQ(std::string(node.name), name.substr(0, STATE_NAME_SIZE - 1));
  EXPECT_EQ(node.avgTemp, 1.5);
  EXPECT_EQ(node.lowTemp, -3.25);
  EXPECT_EQ(node.highTemp, 99.0);
  EXPECT_TRUE(node.inUse);

  DataNodeType copy;
  setDataNodeFromStruct(&copy, node);
  EXPECT_EQ(textOf(copy), textOf(node));
  EXPECT_TRUE(copy.inUse);
}

TEST(SetDataNodeTest, TheRestOfTheNameFieldIsZeroed) {
  DataNodeType node;
  // Filling the field with 'z' first proves that the zeros checked below were written by the
  // setter.
  std::memset(node.name, 'z', sizeof node.name);
  setDataNodeFromData(&node, "Iowa", 1.0, 2.0, 3.0, true);
  EXPECT_STREQ(node.name, "Iowa");
  for (int index = 4; index < STATE_NAME_SIZE; index++) {
    EXPECT_EQ(node.name[index], '\0') << index;
  }
}

TEST(SetDataNodeTest, ACopyOfAnUnterminatedNameIsTerminatedInItsField) {
  DataNodeType source;
  setDataNodeFromData(&source, "Ohio", 1.0, 2.0, 3.0, true);
  std::memset(source.name, 'q', sizeof source.name);  // a record filled by other means
  DataNodeType copy;
  setDataNodeFromStruct(&copy, source);
  EXPECT_EQ(std::string(copy.name), std::string(STATE_NAME_SIZE - 1, 'q'));
  EXPECT_EQ(copy.highTemp, 3.0);
  EXPECT_TRUE(copy.inUse);
}

TEST(SetDataNodeTest, EmptyNodeIsTheUnusedBin) {
  DataNodeType node;
  setDataNodeFromData(&node, "Ohio", 1.0, 2.0, 3.0, true);
  setEmptyDataNode(&node);
  EXPECT_EQ(textOf(node), "---, Avg: 0.00, Low: 0.00, High: 0.00");
  EXPECT_FALSE(node.inUse);
}

}  // namespace
