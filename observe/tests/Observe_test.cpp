// The marks of a module compiled with TESTBED_OBSERVE: the quadratic sorts on five records, each
// worked out by hand, and the sites that name the very lines of the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Observe_Record.h"
#include "StateUtilities.h"

namespace {

struct Site {
  std::string operation;
  std::string file;
  int line = 0;
  std::string function;
};

struct Mark {
  Site site;
  std::vector<std::string> values;
};

// The log's marks, each with its site.
std::vector<Mark> readMarks() {
  std::map<int, Site> sites;
  std::vector<Mark> marks;
  std::istringstream log(observeLogText());
  std::string line;
  while (std::getline(log, line)) {
    std::istringstream words(line);
    std::string offset;
    std::string kind;
    words >> offset >> kind;
    if (kind == "site") {
      int id = 0;
      Site site;
      words >> id >> site.operation >> site.file >> site.line >> site.function;
      sites[id] = site;
    } else if (kind == "mark") {
      int id = 0;
      words >> id;
      Mark mark{sites.at(id), {}};
      for (std::string value; words >> value;) {
        mark.values.push_back(value);
      }
      marks.push_back(mark);
    }
  }
  return marks;
}

int countOf(const std::vector<Mark>& marks, const std::string& operation) {
  return static_cast<int>(std::count_if(marks.begin(), marks.end(), [&](const Mark& mark) {
    return mark.site.operation == operation;
  }));
}

// The line of the module's source that holds text, counted from 1; 0 when it is not there.
int sourceLineOf(const std::string& function, const std::string& text) {
  std::ifstream source(TESTBED_SOURCE_DIR "/square_sort_bed/StateUtilities.cpp");
  std::string line;
  bool inFunction = false;
  for (int number = 1; std::getline(source, line); number++) {
    if (line.find(" " + function + "(") != std::string::npos && line.back() == '{') {
      inFunction = true;
    }
    if (inFunction && line.find(text) != std::string::npos) {
      return number;
    }
  }
  return 0;
}

struct SortCase {
  const char* label;
  void (*sort)(StateDataType*, int);
  const char* function;
  std::vector<std::string> names;  // the names in table order, each with the key below
  std::vector<int> populations;
  std::vector<double> growths;
  int comparisons;  // worked out by hand
  int swaps;
};

class QuadraticSortMarks : public ::testing::TestWithParam<SortCase> {};

TEST_P(QuadraticSortMarks, CountsTheComparisonsAndSwapsWorkedOutByHand) {
  const SortCase& sort = GetParam();
  StateDataType table[5];
  int size = 0;
  for (int index = 0; index < 5; index++) {
    addElementFromData(table, size, 5, sort.names[index].c_str(), sort.populations[index],
                       sort.growths[index], 'D');
  }
  observeResetLog();
  sort.sort(table, size);
  const std::vector<Mark> marks = readMarks();
  EXPECT_EQ(countOf(marks, "comparison"), sort.comparisons);
  EXPECT_EQ(countOf(marks, "swap"), sort.swaps);

  // The swaps, replayed on the names as they stood, lead to the table the sort left.
  std::vector<std::string> replayed;
  for (const std::string& name : sort.names) {
    replayed.push_back("=" + name);
  }
  for (const Mark& mark : marks) {
    if (mark.site.operation == "swap") {
      std::swap(replayed[std::stoi(mark.values[0])], replayed[std::stoi(mark.values[1])]);
    }
  }
  for (int index = 0; index < size; index++) {
    EXPECT_EQ(replayed[index], std::string("=") + table[index].name) << "position " << index;
  }

  // Every comparison names the sort's own function and the line of its mark in the source.
  for (const Mark& mark : marks) {
    if (mark.site.operation == "comparison") {
      EXPECT_EQ(mark.site.file, "square_sort_bed/StateUtilities.cpp");
      EXPECT_EQ(mark.site.function, sort.function);
      EXPECT_EQ(mark.site.line, sourceLineOf(sort.function, "OBSERVE_COMPARISON("));
    }
  }
}

const std::vector<std::string> NAMES = {"Delta", "Alpha", "Echo", "Charlie", "Bravo"};

INSTANTIATE_TEST_SUITE_P(FiveRecords, QuadraticSortMarks,
                         ::testing::Values(
                             // every neighbour pair once a pass: 4 + 3 + 2 + 1; one swap per
                             // inverted pair (D>A, D>C, D>B, E>C, E>B, C>B)
                             SortCase{"bubble",
                                      runBubbleSortByName,
                                      "runBubbleSortByName",
                                      NAMES,
                                      {1, 2, 3, 4, 5},
                                      {0, 0, 0, 0, 0},
                                      10,
                                      6},
                             // 3 1 5 4 2: position 1 one comparison and swap, 2 one comparison, 3
                             // two and one swap, 4 four and three swaps
                             SortCase{"insertion",
                                      runInsertionSortByPopulation,
                                      "runInsertionSortByPopulation",
                                      NAMES,
                                      {3, 1, 5, 4, 2},
                                      {0, 0, 0, 0, 0},
                                      8,
                                      5},
                             // 4 + 3 + 2 + 1 comparisons; one swap per position, with itself where
                             // it already holds the smallest
                             SortCase{"selection",
                                      runSelectionSortByGrowth,
                                      "runSelectionSortByGrowth",
                                      NAMES,
                                      {0, 0, 0, 0, 0},
                                      {0.3, 0.1, 0.5, 0.4, 0.2},
                                      10,
                                      5}),
                         [](const ::testing::TestParamInfo<SortCase>& info) {
                           return std::string(info.param.label);
                         });

TEST(ObserveRecord, WritesNamesEscapedAndNumbersPlain) {
  observeResetLog();
  ASSERT_TRUE(observeBeginLine("state", false));
  observeWord("table");
  observeName("New York%\x01\xC3\xA9");
  observeNumber(-12);
  observeLetter('R');
  observeNull();
  observeEndLine();
  const std::string log = observeLogText();
  EXPECT_NE(log.find(" state table =New%20York%25%01%C3%A9 -12 =R .\n"), std::string::npos) << log;
}

}  // namespace
