// Helpers shared by the fuzz targets: silence standard output, and put the fuzzer's bytes into a
// file or onto standard input so the library reads them as it reads real input.
//
// The program targets work in a scratch folder of their own process (in /dev/shm when it can be
// written): enterScratchFolder makes it the working folder once, before the first run, and each
// run writes its bytes under the data file name the program opens. The fuzzer's own path
// arguments and its findings keep meaning the folder it was started in. At a normal exit the
// files written in the scratch folder are removed, and the folder with them; a process that stops
// on a finding leaves it behind.

#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Returns a path of this process's own, ending in suffix: in /dev/shm where it can be written, so
// the file every run rewrites stays in memory, in /tmp otherwise.
inline std::string scratchPath(const char* suffix) {
  const char* folder = access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/testbed_fuzz_" + std::to_string(getpid()) + suffix;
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

// Removes the file that setStdinBytes fills.
inline void removeStdinFile() { std::remove(scratchPath(".stdin").c_str()); }

// Makes the given bytes the whole of standard input; the file behind it goes at a normal exit.
inline void setStdinBytes(const std::uint8_t* data, size_t size) {
  static const bool removalRegistered = std::atexit(removeStdinFile) == 0;
  (void)removalRegistered;
  std::string path = scratchPath(".stdin");
  writeBytes(path, data, size);
  if (std::freopen(path.c_str(), "rb", stdin) == nullptr) {
    std::abort();
  }
}

// Returns the names, relative to the scratch folder, of the files and folders made there.
inline std::vector<std::string>& scratchEntries() {
  static std::vector<std::string> entries;
  return entries;
}

// Removes what the runs made in the scratch folder, newest first, then the folder if empty.
inline void removeScratchEntries() {
  std::vector<std::string>& entries = scratchEntries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    std::remove(entry->c_str());  // removes a file, or a folder once it is empty
  }
  entries.clear();
  std::string folder = scratchPath(".d");
  if (chdir("/") == 0) {
    rmdir(folder.c_str());
  }
}

// Returns arg with a relative path in it made absolute against folder: a path argument, or the
// value of a flag that names a path. Every other argument comes back unchanged.
inline std::string absoluteArgument(const std::string& arg, const std::string& folder) {
  static const char* const pathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
  size_t start = 0;
  if (!arg.empty() && arg[0] == '-') {
    start = std::string::npos;
    for (const char* flag : pathFlags) {
      if (arg.compare(0, std::strlen(flag), flag) == 0) {
        start = std::strlen(flag);
      }
    }
  }
  if (start == std::string::npos || start >= arg.size() || arg[start] == '/') {
    return arg;
  }
  return arg.substr(0, start) + folder + "/" + arg.substr(start);
}

// Rewrites the fuzzer's arguments, which it reads after LLVMFuzzerInitialize, so that they keep
// meaning the same files once the working folder has changed: relative paths become absolute,
// and findings go to the starting folder, as they do by default, unless a prefix is given.
inline void keepArgumentPaths(int* argc, char*** argv) {
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  char start[4096];
  if (getcwd(start, sizeof start) == nullptr) {
    std::abort();
  }
  static const std::string prefixFlag = "-artifact_prefix=";
  bool prefixGiven = false;
  for (int index = 0; index < *argc; ++index) {
    std::string arg = (*argv)[index];
    prefixGiven = prefixGiven || arg.compare(0, prefixFlag.size(), prefixFlag) == 0;
    texts.push_back(index == 0 ? arg : absoluteArgument(arg, start));
  }
  if (!prefixGiven) {
    texts.push_back(prefixFlag + start + "/");
  }
  for (std::string& text : texts) {
    pointers.push_back(&text[0]);
  }
  pointers.push_back(nullptr);
  *argc = static_cast<int>(texts.size());
  *argv = pointers.data();
}

// Makes the process's scratch folder and moves into it, keeping the meaning of the fuzzer's
// arguments (see keepArgumentPaths); stops the process when it cannot.
inline void enterScratchFolder(int* argc, char*** argv) {
  keepArgumentPaths(argc, argv);
  std::string folder = scratchPath(".d");
  if ((mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || chdir(folder.c_str()) != 0) {
    std::abort();
  }
  scratchEntries();  // built before the exit handler is registered, so it outlives the handler
  std::atexit(removeScratchEntries);
}

// Makes the folder name inside the scratch folder, once.
inline void makeScratchSubfolder(const char* name) {
  if (mkdir(name, 0700) == 0) {
    scratchEntries().push_back(name);
  } else if (errno != EEXIST) {
    std::abort();
  }
}

// Replaces the file name of the scratch folder with the given bytes.
inline void writeScratchFile(const char* name, const std::uint8_t* data, size_t size) {
  std::vector<std::string>& entries = scratchEntries();
  bool known = false;
  for (const std::string& entry : entries) {
    known = known || entry == name;
  }
  if (!known) {
    entries.push_back(name);
  }
  writeBytes(name, data, size);
}

// Returns true when text holds a terminator within its first size bytes.
inline bool isTerminatedWithin(const char* text, size_t size) {
  return std::memchr(text, '\0', size) != nullptr;
}

}  // namespace fuzz_support

#endif  // FUZZ_FUZZ_SUPPORT_H_
