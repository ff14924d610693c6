// The file-input module reading a generated state file field by field, the way the sort programs
// load their tables, beside a plain getc loop over the same file (the limit any reader of this
// file through stdio meets) and beside one fscanf per record (a reader that also converts the
// numbers, as the module must).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Bench_Main.h"
#include "Bench_Support.h"
#include "File_Input_Utility.h"

namespace {

// A state file of generated records in the layout of data/StateData.csv, written when first
// asked for and removed with the object.
class StateFile {
 public:
  explicit StateFile(int records) : records_(records) {}
  ~StateFile() {
    if (!path_.empty()) {
      std::remove(path_.c_str());
    }
  }
  StateFile(const StateFile&) = delete;
  StateFile& operator=(const StateFile&) = delete;

  // The file's name; empty when it could not be written.
  const std::string& path() {
    if (!written_) {
      write();
      written_ = true;
    }
    return path_;
  }

 private:
  void write() {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder != nullptr ? folder : "/tmp") + "/bench_statesXXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
      return;
    }
    FILE* file = fdopen(descriptor, "w");
    if (file == nullptr) {
      close(descriptor);
      std::remove(pattern.c_str());
      return;
    }
    std::fputs("State,Population,Growth,Majority\n", file);
    for (const SampleRecord& record : makeSampleRecords(records_, 7000U)) {
      std::fprintf(file, "%s,%d,%.3f,%c\n", record.name.c_str(), record.population, record.growth,
                   record.majority);
    }
    if (std::fclose(file) == 0) {
      path_ = pattern;
    } else {
      std::remove(pattern.c_str());
    }
  }

  int records_;
  bool written_ = false;
  std::string path_;
};

// Reads the file as the sort programs' uploads do; returns the number of records read.
int readFieldByField(const char* fileName) {
  char text[MAX_FILE_TEXT_LENGTH + 1];
  if (!openInputFile(fileName)) {
    return -1;
  }
  int records = 0;
  long long populationSum = 0;
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  while (!checkForEndOfInputFile()) {
    populationSum += readIntegerFromFile();
    readCharacterFromFile();
    benchmark::DoNotOptimize(readDoubleFromFile());
    readCharacterFromFile();
    benchmark::DoNotOptimize(readCharacterFromFile());
    records++;
    readStringToDelimiterFromFile(',', text);
  }
  closeInputFile();
  benchmark::DoNotOptimize(populationSum);
  return records;
}

// Reads every byte with getc; returns the number of lines after the header.
int readWithGetc(const char* fileName) {
  FILE* file = std::fopen(fileName, "r");
  if (file == nullptr) {
    return -1;
  }
  int lines = 0;
  for (int ch = std::getc(file); ch != EOF; ch = std::getc(file)) {
    lines += ch == '\n' ? 1 : 0;
  }
  std::fclose(file);
  return lines - 1;
}

// Reads the file with one fscanf per record, the standard library's own field reader; returns the
// number of records read.
int readWithFscanf(const char* fileName) {
  FILE* file = std::fopen(fileName, "r");
  if (file == nullptr) {
    return -1;
  }
  char text[MAX_FILE_TEXT_LENGTH + 1];
  int population = 0;
  double growth = 0.0;
  char majority = ' ';
  int records = 0;
  long long populationSum = 0;
  if (std::fscanf(file, "%127[^\n]", text) == 1) {
    while (std::fscanf(file, " %127[^,],%d,%lf,%c", text, &population, &growth, &majority) == 4) {
      populationSum += population;
      benchmark::DoNotOptimize(growth);
      records++;
    }
  }
  std::fclose(file);
  benchmark::DoNotOptimize(populationSum);
  return records;
}

void timeReader(benchmark::State& state, const std::shared_ptr<StateFile>& file, int records,
                int (*reader)(const char*)) {
  if (file->path().empty()) {
    state.SkipWithError("the state file could not be written");
    return;
  }
  for (auto _ : state) {
    int read = 0;
    state.SetIterationTime(measureSeconds([&] { read = reader(file->path().c_str()); }));
    if (read != records) {
      state.SkipWithError("the reader did not see every record");
      break;
    }
  }
}

}  // namespace

void registerFileInputBenchmarks(const BenchPlan& plan) {
  const int records = plan.fileRecords;
  const auto file = std::make_shared<StateFile>(records);
  registerCase(plan, "file input, field by field", records,
               [file, records](benchmark::State& state) {
                 timeReader(state, file, records, readFieldByField);
               });
  registerCase(plan, "getc loop", records, [file, records](benchmark::State& state) {
    timeReader(state, file, records, readWithGetc);
  });
  registerCase(plan, "fscanf per record", records, [file, records](benchmark::State& state) {
    timeReader(state, file, records, readWithFscanf);
  });
  addComparison("file input, field by field", "getc loop");
  addComparison("file input, field by field", "fscanf per record");
}
