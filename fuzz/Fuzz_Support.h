// Helpers shared by the fuzz targets: silence standard output, and put the fuzzer's bytes into a
// file or onto standard input so the library reads them as it reads real input.

#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz_support {

// Stops a check that failed, so the fuzzer records the input.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) {       \
      __builtin_trap();       \
    }                         \
  } while (0)

// Sends standard output to /dev/null: the programs print a trace of every step.
inline void silenceStdout() {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) {
    std::abort();
  }
}

// Returns a path of this process's own, in the temporary folder, ending in suffix.
inline std::string scratchPath(const char* suffix) {
  return "/tmp/testbed_fuzz_" + std::to_string(getpid()) + suffix;
}

// Replaces the file at path with the given bytes.
inline void writeBytes(const std::string& path, const std::uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::abort();
  }
  if (size > 0) {
    std::fwrite(data, 1, size, file);
  }
  std::fclose(file);
}

// Makes the given bytes the whole of standard input.
inline void setStdinBytes(const std::uint8_t* data, size_t size) {
  std::string path = scratchPath(".stdin");
  writeBytes(path, data, size);
  if (std::freopen(path.c_str(), "rb", stdin) == nullptr) {
    std::abort();
  }
}

}  // namespace fuzz_support

#endif  // FUZZ_FUZZ_SUPPORT_H_
