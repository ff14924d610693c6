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

}  // namespace explore_test

#endif  // EXPLORE_TESTS_EXPLORE_TEST_SUPPORT_H_
