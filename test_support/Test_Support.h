// Helpers for module tests of the whole suite: capture what a call writes to standard output,
// feed typed input to standard input, and make and read scratch files. Every test program finds
// this folder on its include path (add_module_tests).

#ifndef TEST_SUPPORT_TEST_SUPPORT_H_
#define TEST_SUPPORT_TEST_SUPPORT_H_

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace test_support {

// Returns everything body wrote to stream (standard output or standard error) through its file
// descriptor.
inline std::string captureStream(FILE* stream, const std::function<void()>& body) {
  std::fflush(stream);
  FILE* sink = std::tmpfile();
  int saved = dup(fileno(stream));
  dup2(fileno(sink), fileno(stream));
  body();
  std::fflush(stream);
  dup2(saved, fileno(stream));
  close(saved);
  std::string text;
  std::rewind(sink);
  for (int ch = std::getc(sink); ch != EOF; ch = std::getc(sink)) {
    text.push_back(static_cast<char>(ch));
  }
  std::fclose(sink);
  return text;
}

// Returns everything body wrote to standard output (printf, putchar, ...).
inline std::string captureStdout(const std::function<void()>& body) {
  return captureStream(stdout, body);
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

// A scratch file that is removed when the object goes out of scope, so a test that stops at a
// failed ASSERT leaves nothing behind. Either it holds the given content from the start, or it
// is only a fresh path for the code under test to write.
class ScratchFile {
 public:
  // A file in the temporary folder holding content.
  explicit ScratchFile(const std::string& content) : path_(writeTempFile(content)) {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // A path in the temporary folder, unique to this process and ending in name, where no file
  // stands yet.
  static ScratchFile unwritten(const std::string& name) { return ScratchFile(name, Unwritten{}); }

  const std::string& path() const { return path_; }
  const char* c_str() const { return path_.c_str(); }

 private:
  struct Unwritten {};
  ScratchFile(const std::string& name, Unwritten)
      : path_(std::string("/tmp/testbed_") + std::to_string(getpid()) + "_" + name) {
    std::remove(path_.c_str());
  }

  std::string path_;
};

// Makes text the whole of standard input for the reads that follow.
inline void setStdinText(const std::string& text) {
  std::string path = writeTempFile(text);
  if (std::freopen(path.c_str(), "rb", stdin) == nullptr) {
    std::abort();
  }
  std::remove(path.c_str());
}

}  // namespace test_support

#endif  // TEST_SUPPORT_TEST_SUPPORT_H_
