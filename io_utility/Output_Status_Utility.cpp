#include "Output_Status_Utility.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int finishStandardOutput(const char* programName, int exitStatus) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = flushed ? 0 : errno;
  if (flushed && std::ferror(stdout) == 0) {
    return exitStatus;
  }
  if (reason != 0) {
    std::fprintf(stderr, "%s: standard output could not be written (%s)\n", programName,
                 std::strerror(reason));
  } else {
    std::fprintf(stderr, "%s: standard output could not be written\n", programName);
  }
  return OUTPUT_FAILURE_STATUS;
}
