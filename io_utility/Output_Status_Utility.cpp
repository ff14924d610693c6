#include "Output_Status_Utility.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define OUTPUT_STATUS_HAS_ISATTY 1
#else
#define OUTPUT_STATUS_HAS_ISATTY 0
#endif

// Gives standard output its larger buffer when it is not a terminal. The C standard allows this
// only before the first operation on the stream, hence a static initializer: it runs before main.
// (Without a way to tell a terminal from a file, the default buffering stays.)
static bool privateWidenStandardOutputBuffer() {
#if OUTPUT_STATUS_HAS_ISATTY
  static char buffer[STANDARD_OUTPUT_BUFFER_SIZE];
  if (isatty(fileno(stdout)) == 0) {
    return std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer) == 0;
  }
#endif
  return false;
}

static const bool standardOutputBufferWidened = privateWidenStandardOutputBuffer();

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
