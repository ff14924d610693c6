// Helpers for module tests of the whole suite: capture what a call writes to standard output,
// feed typed input to standard input, and make and read scratch files.

#ifndef IO_UTILITY_TESTS_TEST_SUPPORT_H_
#define IO_UTILITY_TESTS_TEST_SUPPORT_H_

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace test_support {

// Returns everything body wrote to standard output (printf, putchar, ...).
inline std::string captureStdout(const std::function<void()>& body) {
  std::fflush(stdout);
  FILE* sink = std::tmpfile();
  int saved = dup(fileno(stdout));
  dup2(fileno(sink), fileno(stdout));
  body();
  std::fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  std::string text;
  std::rewind(sink);
  for (int ch = std::getc(sink); ch != EOF; ch = std::getc(sink)) {
    text.push_back(static_cast<char>(ch));
  }
  std::fclose(sink);
  return text;
}

// Returns the path of a fresh file in the temporary folder holding content.
inline std::string writeTempFile(const std::string& content) {
  char path[] = "/tmp/testbed_XXXXXX";
  int fd = mkstemp(path);
  FILE* file = fdopen(fd, "wb");
  std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);
  return path;
}

// Returns the whole content of the file at path ("" when it does not exist).
inline std::string readFileText(const std::string& path) {
  std::string text;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return text;
  }
  for (int ch = std::getc(file); ch != EOF; ch = std::getc(file)) {
    text.push_back(static_cast<char>(ch));
  }
  std::fclose(file);
  return text;
}

// Makes text the whole of standard input for the reads that follow.
inline void setStdinText(const std::string& text) {
  std::string path = writeTempFile(text);
  if (std::freopen(path.c_str(), "rb", stdin) == nullptr) {
    std::abort();
  }
  std::remove(path.c_str());
}

}  // namespace test_support

#endif  // IO_UTILITY_TESTS_TEST_SUPPORT_H_
