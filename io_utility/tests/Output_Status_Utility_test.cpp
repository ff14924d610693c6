#include "Output_Status_Utility.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "Test_Support.h"

namespace {

// While it lives, standard output leads to /dev/full, where every write fails ("No space left on
// device"); then it leads back where it led before. Bytes still in the buffer stay there.
class StdoutToFullDisk {
 public:
  StdoutToFullDisk() {
    std::fflush(stdout);
    const int full = open("/dev/full", O_WRONLY);
    EXPECT_GE(full, 0);
    dup2(full, fileno(stdout));
    close(full);
  }
  ~StdoutToFullDisk() {
    dup2(saved_, fileno(stdout));
    close(saved_);
  }
  StdoutToFullDisk(const StdoutToFullDisk&) = delete;
  StdoutToFullDisk& operator=(const StdoutToFullDisk&) = delete;

 private:
  const int saved_ = dup(fileno(stdout));
};

// Calls finishStandardOutput("Probe", 7); returns what it wrote to standard error, its result in
// *status.
std::string finishAndCaptureErrors(int* status) {
  return test_support::captureStream(stderr, [&] { *status = finishStandardOutput("Probe", 7); });
}

struct FinishCase {
  const char* name;
  bool failsOnTheWay;  // a write failed at a flush before the end; the final flush succeeds
  bool failsAtTheEnd;  // the bytes are still waiting, and standard output is the full disk
  int expectedStatus;
  const char* expectedStderr;
};

// A failing case names itself by its name alone.
void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }

class FinishStandardOutputTest : public ::testing::TestWithParam<FinishCase> {
 protected:
  void TearDown() override { std::clearerr(stdout); }
};

TEST_P(FinishStandardOutputTest, ReportsEveryFailedWriteOnce) {
  const FinishCase& c = GetParam();
  if (c.failsOnTheWay) {
    StdoutToFullDisk full;
    std::fputs("written to a full disk\n", stdout);
    ASSERT_NE(std::fflush(stdout), 0);  // the write fails here, not at the end
  }
  int status = -1;
  std::string errors;
  if (c.failsAtTheEnd) {
    StdoutToFullDisk full;
    std::fputs("still waiting in the buffer\n", stdout);
    errors = finishAndCaptureErrors(&status);
  } else {
    const std::string out = test_support::captureStdout([&] {
      std::fputs("written\n", stdout);
      errors = finishAndCaptureErrors(&status);
    });
    EXPECT_EQ(out, "written\n");
  }
  EXPECT_EQ(status, c.expectedStatus);
  EXPECT_EQ(errors, c.expectedStderr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishStandardOutputTest,
    ::testing::Values(
        FinishCase{"EveryWriteSucceeds", false, false, 7, ""},
        FinishCase{"AWriteFailedBeforeTheEnd", true, false, OUTPUT_FAILURE_STATUS,
                   "Probe: standard output could not be written\n"},
        FinishCase{"TheFinalFlushFails", false, true, OUTPUT_FAILURE_STATUS,
                   "Probe: standard output could not be written (No space left on device)\n"}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

}  // namespace
