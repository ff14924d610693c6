// Runs one program several times and prints the median wall-clock time of a run, the median CPU
// time (user and system) of a run, and the largest peak resident memory of any run, for
// tools/run_bench.sh's end-to-end figures.
//
// Usage: bench_run_measure STDIN_FILE RUNS PROGRAM [ARGS...]
//   Each run reads STDIN_FILE as its standard input; its output is discarded. Prints
//   "<median wall ms> <median CPU ms> <peak kilobytes> <worst exit status>" on one line.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double milliseconds(const struct timeval& time) {
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-3 * static_cast<double>(time.tv_usec);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Starts program with stdin from inputFile and stdout and stderr to /dev/null; returns its pid.
pid_t startRun(const char* inputFile, char** programArgs) {
  const pid_t child = fork();
  if (child != 0) {
    return child;
  }
  const int input = open(inputFile, O_RDONLY);
  const int sink = open("/dev/null", O_WRONLY);
  if (input < 0 || sink < 0 || dup2(input, 0) < 0 || dup2(sink, 1) < 0 || dup2(sink, 2) < 0) {
    _exit(126);
  }
  execv(programArgs[0], programArgs);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: %s STDIN_FILE RUNS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[2]);
  std::vector<double> wallTimes;
  std::vector<double> cpuTimes;
  long peakKilobytes = 0;
  int worstStatus = 0;
  for (int run = 0; run < runs; run++) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = startRun(argv[1], argv + 3);
    if (child < 0) {
      std::perror("fork");
      return 2;
    }
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0) {
      std::perror("wait4");
      return 2;
    }
    wallTimes.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    cpuTimes.push_back(milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    worstStatus = std::max(worstStatus, exitStatus);
  }
  std::printf("%.2f %.2f %ld %d\n", median(wallTimes), median(cpuTimes), peakKilobytes,
              worstStatus);
  return 0;
}
