// The marks of a module compiled with TESTBED_OBSERVE: the quadratic sorts on five records, each
// worked out by hand, and the sites that name the very lines of the source; the log the program
// leaves at exit, and the mark limit.
#include "Observe.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Observe_Record.h"
#include "StateUtilities.h"
#include "Test_Support.h"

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

// The lines of a log, each without its offset.
std::vector<std::string> linesOf(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream text(log);
  for (std::string line; std::getline(text, line);) {
    lines.push_back(line.substr(line.find(' ') + 1));
  }
  return lines;
}

// A mark whose site is first met only after other marks are in the log, so that its site line is
// recorded after them.
void visitLate() { OBSERVE_VISIT("late"); }

// Forks a child that records a few marks, a site first met after them and a state, copies the log
// it recorded to the file recorded and exits, its log at exit going to the file written. Returns
// whether the child exited normally.
bool recordInAChildThatExits(const std::string& written, const std::string& recorded) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child == 0) {
    setenv("TESTBED_OBSERVE_LOG", written.c_str(), 1);
    observeResetLog();
    for (int position = 0; position < 3; position++) {
      OBSERVE_SWAP(position, position + 1);
    }
    visitLate();
    if (observeBeginLine("state", false)) {
      observeWord("table");
      observeEndLine();
    }
    std::ofstream(recorded, std::ios::binary) << observeLogText();
    std::exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// The log is written to its file only when the program exits.
TEST(ObserveRecord, TheLogWrittenAtExitIsTheLogRecordedSitesFirst) {
  test_support::ScratchFile written = test_support::ScratchFile::unwritten("exit.log");
  test_support::ScratchFile recorded = test_support::ScratchFile::unwritten("recorded.log");
  ASSERT_TRUE(recordInAChildThatExits(written.path(), recorded.path()));
  const std::string log = test_support::readFileText(written.path());
  EXPECT_EQ(log, test_support::readFileText(recorded.path()));

  // Every site comes before the first mark, the late one included; then the marks and the state
  // in the order they were recorded.
  const std::vector<std::string> lines = linesOf(log);
  const auto firstOther = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("site ", 0) != 0;
  });
  ASSERT_NE(firstOther, lines.end()) << log;
  std::map<std::string, std::string> sites;  // the operation of each site's number
  for (auto line = lines.begin(); line != firstOther; ++line) {
    std::istringstream words(*line);
    std::string word;
    std::string number;
    std::string operation;
    words >> word >> number >> operation;
    sites[number] = operation;
  }
  std::vector<std::string> rest;
  for (auto line = firstOther; line != lines.end(); ++line) {
    std::istringstream words(*line);
    std::string kind;
    std::string number;
    words >> kind;
    if (kind == "mark") {
      words >> number;
      ASSERT_EQ(sites.count(number), 1u) << "no site " << number << " before its mark\n" << log;
      std::string values;
      std::getline(words, values);
      rest.push_back(sites[number] + values);
    } else {
      rest.push_back(*line);
    }
  }
  EXPECT_EQ(rest, (std::vector<std::string>{"swap 0 1", "swap 1 2", "swap 2 3", "visit =late",
                                            "state table"}));
}

// The marks and other lines of a log past its sites: how many marks, the last of them, and every
// other line with how many marks came before it. The log may hold millions of marks, so it is
// read in place.
struct MarkTally {
  long marks = 0;
  std::string lastMark;
  std::vector<std::pair<long, std::string>> others;
};

MarkTally tallyMarks(const std::string& log) {
  MarkTally tally;
  std::size_t lastMarkStart = 0;
  std::size_t lastMarkEnd = 0;
  for (std::size_t start = 0; start < log.size();) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) {
      end = log.size();
    }
    const std::size_t word = log.find(' ', start) + 1;
    if (log.compare(word, 5, "mark ") == 0) {
      ++tally.marks;
      lastMarkStart = word;
      lastMarkEnd = end;
    } else if (log.compare(word, 5, "site ") != 0) {
      tally.others.emplace_back(tally.marks, log.substr(word, end - word));
    }
    start = end + 1;
  }
  tally.lastMark = log.substr(lastMarkStart, lastMarkEnd - lastMarkStart);
  return tally;
}

// Records count marks of one site, the one at index with the value index; returns the site.
int recordMarks(long count) {
  static const int site = observeSiteOf("visit", __FILE__, __LINE__, __func__);
  for (long index = 0; index < count; index++) {
    observeMark(site, index);
  }
  return site;
}

void recordState(const char* kind) {
  ASSERT_TRUE(observeBeginLine("state", false));
  observeWord(kind);
  observeEndLine();
}

std::string markText(int site, long value) {
  return "mark " + std::to_string(site) + " " + std::to_string(value);
}

std::string limitText() { return "limit " + std::to_string(OBSERVE_MARK_LIMIT); }

struct LimitCase {
  const char* label;
  long recorded;  // marks recorded
  long kept;      // marks the log holds: the first ones
  bool limited;   // whether the limit line follows them
};

class MarkLimit : public ::testing::TestWithParam<LimitCase> {
 protected:
  void TearDown() override { observeResetLog(); }  // millions of marks are not left to the exit
};

TEST_P(MarkLimit, KeepsTheFirstMarksUpToTheLimitThenOneLineSayingSo) {
  const LimitCase& limit = GetParam();
  observeResetLog();
  const int site = recordMarks(limit.recorded);
  recordState("after");  // not a mark: kept past the limit
  const MarkTally tally = tallyMarks(observeLogText());
  EXPECT_EQ(tally.marks, limit.kept);
  EXPECT_EQ(tally.lastMark, markText(site, limit.kept - 1));
  std::vector<std::pair<long, std::string>> others;
  if (limit.limited) {
    others.emplace_back(OBSERVE_MARK_LIMIT, limitText());
  }
  others.emplace_back(limit.kept, "state after");
  EXPECT_EQ(tally.others, others);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheLimit, MarkLimit,
    ::testing::Values(LimitCase{"OneBelow", OBSERVE_MARK_LIMIT - 1, OBSERVE_MARK_LIMIT - 1, false},
                      LimitCase{"Exactly", OBSERVE_MARK_LIMIT, OBSERVE_MARK_LIMIT, false},
                      LimitCase{"OneBeyond", OBSERVE_MARK_LIMIT + 1, OBSERVE_MARK_LIMIT, true},
                      LimitCase{"ThreeBeyond", OBSERVE_MARK_LIMIT + 3, OBSERVE_MARK_LIMIT, true}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.label); });

// A long-lived program takes the log after each step: each take may hold the limit's marks again,
// and says so again when its step passes the limit.
TEST(ObserveRecord, TheMarkLimitCountsAfreshAfterEachTake) {
  observeTakeLog();
  for (int take = 0; take < 2; take++) {
    SCOPED_TRACE(take);
    const int site = recordMarks(OBSERVE_MARK_LIMIT + 1);
    const MarkTally tally = tallyMarks(observeTakeLog());
    EXPECT_EQ(tally.marks, OBSERVE_MARK_LIMIT);
    EXPECT_EQ(tally.lastMark, markText(site, OBSERVE_MARK_LIMIT - 1));
    EXPECT_EQ(tally.others,
              (std::vector<std::pair<long, std::string>>{{OBSERVE_MARK_LIMIT, limitText()}}));
  }
  observeTakeLog();
}

}  // namespace
