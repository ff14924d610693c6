// Helpers of the drivers' tests: a session whose commands are run with their printed text
// captured, and the state lines of the observation log.

#ifndef EXPLORE_TESTS_EXPLORE_TEST_SUPPORT_H_
#define EXPLORE_TESTS_EXPLORE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Explore_Command.h"
#include "Observe_Record.h"
#include "Test_Support.h"

namespace explore_test {

// The state lines of a log, each without its offset: "state tree =M =B . .".
inline std::vector<std::string> stateLines(const std::string& log) {
  std::vector<std::string> states;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t word = line.find(' ');
    if (word != std::string::npos && line.compare(word + 1, 6, "state ") == 0) {
      states.push_back(line.substr(word + 1));
    }
  }
  return states;
}

// How many marks a log holds (its "OFFSET mark SITE ..." lines).
inline int markLines(const std::string& log) {
  int count = 0;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t word = line.find(' ');
    count += word != std::string::npos && line.compare(word + 1, 5, "mark ") == 0 ? 1 : 0;
  }
  return count;
}

// A session on seed, the log emptied once it has started.
class ExploreSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = createExploreSession(seed());
    observeTakeLog();
  }
  void TearDown() override { session_ = clearExploreSession(session_); }
  virtual std::uint32_t seed() const { return 0; }

  // Runs line; returns its answer and keeps what it printed in printed_.
  std::string run(const std::string& line) {
    std::string answer;
    printed_ =
        test_support::captureStdout([&] { answer = exploreCommand(session_, line.c_str()); });
    return answer;
  }

  // The last state reported since the last call ("" when none was).
  std::string lastState() {
    const std::vector<std::string> states = stateLines(observeTakeLog());
    return states.empty() ? "" : states.back();
  }

  ExploreSessionType* session_ = nullptr;
  std::string printed_;
};

// Runs script in a fresh session on seed; returns every answer, every printed byte and every
// state line reported, in order.
inline std::string replayScript(const std::string& script, std::uint32_t seed) {
  observeTakeLog();
  ExploreSessionType* session = createExploreSession(seed);
  std::string answers;
  const std::string printed =
      test_support::captureStdout([&] { answers = exploreScript(session, script.c_str()); });
  std::string record = answers + printed;
  for (const std::string& state : stateLines(observeTakeLog())) {
    record += state + "\n";
  }
  clearExploreSession(session);
  return record;
}

// Runs every operation of the program with hostile words in every place (empty, signs, numbers
// out of range, nan and inf, a name far longer than any field, control and high bytes, a
// folder as a file); returns how many lines answered an error. The caller then checks the
// structure with the module's own checker; a crash or a leak shows under the sanitizers.
inline int runHostileLines(ExploreSessionType* session) {
  const std::vector<std::string> hostile = {
      "\"\"",         "-1",    "0",      "2147483648", "-2147483649",
      "nan",          "inf",   "1e999",  "0x1p4",      std::string(300, 'n'),
      "\x01\x7f\xff", "/",     "K00001", "3",          "few",
      "verbose",      "values"};
  int errors = 0;
  test_support::captureStdout([&] {
    for (int index = 0; index < EXPLORE_OPERATION_COUNT; index++) {
      const ExploreOperationType& operation = EXPLORE_OPERATIONS[index];
      const int most = operation.maxArguments < 4 ? operation.maxArguments : 4;
      for (int count = operation.minArguments; count <= most + 1; count++) {
        for (std::size_t first = 0; first < hostile.size(); first++) {
          std::string line = operation.name;
          for (int place = 0; place < count; place++) {
            line += " " + hostile[(first + place * 3) % hostile.size()];
          }
          errors += exploreCommand(session, line.c_str()).rfind("error: ", 0) == 0 ? 1 : 0;
        }
      }
    }
  });
  return errors;
}

}  // namespace explore_test

#endif  // EXPLORE_TESTS_EXPLORE_TEST_SUPPORT_H_
