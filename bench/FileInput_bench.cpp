// The I/O library on the two paths the sort programs spend their time on:
// - the file-input module reading a generated state file field by field, the way the sort
//   programs load their tables, beside a plain getc loop over the same file (the limit any reader
//   of this file through stdio meets) and beside one fscanf per record (a reader that also
//   converts the numbers, as the module must);
// - the console module printing table rows and rule lines the way the sort programs' displayData
//   does, one library call per field, beside one printf per row of the same layout. Standard
//   output goes to /dev/null while a case runs.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"
#include "Console_IO_Utility.h"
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

// The widths of the sort programs' table columns.
constexpr int ITEM_WIDTH = 6;
constexpr int NAME_WIDTH = 16;
constexpr int POPULATION_WIDTH = 12;
constexpr int GROWTH_WIDTH = 10;
constexpr int MAJORITY_WIDTH = 10;

// Prints one rule line through the console module, as the sort programs do.
void printRuleThroughLibrary() {
  const int widths[] = {ITEM_WIDTH, NAME_WIDTH, POPULATION_WIDTH, GROWTH_WIDTH, MAJORITY_WIDTH};
  printCharacter('|');
  for (int column = 0; column < 5; column++) {
    if (column > 0) {
      printCharacter('+');
    }
    printCharacters(widths[column], '-');
  }
  printCharacter('|');
  printEndline();
}

// Prints every record as a table row and a rule line, one library call per field.
int printRowsThroughLibrary(const std::vector<SampleRecord>& records) {
  int item = 0;
  for (const SampleRecord& record : records) {
    printCharacter('|');
    printIntegerJustified(++item, ITEM_WIDTH, "RIGHT");
    printCharacter('|');
    printStringJustified(record.name.c_str(), NAME_WIDTH, "LEFT");
    printCharacter('|');
    printIntegerJustified(record.population, POPULATION_WIDTH, "RIGHT");
    printCharacter('|');
    printDoubleJustified(record.growth * 100.0, 2, GROWTH_WIDTH - 2, "RIGHT");
    printCharacter('%');
    printCharacter(' ');
    printCharacter('|');
    printCharacters((MAJORITY_WIDTH - 1) / 2, ' ');
    printCharacter(' ');
    printCharacter(record.majority);
    printCharacters((MAJORITY_WIDTH - 1) / 2, ' ');
    printCharacter('|');
    printEndline();
    printRuleThroughLibrary();
  }
  return item;
}

// The same rows and rules, one printf per row and one fputs per rule.
int printRowsWithPrintf(const std::vector<SampleRecord>& records) {
  int item = 0;
  for (const SampleRecord& record : records) {
    std::printf("|%6d|%-16s|%12d|%8.2f%% |     %c    |\n", ++item, record.name.c_str(),
                record.population, record.growth * 100.0, record.majority);
    std::fputs("|------+----------------+------------+----------+----------|\n", stdout);
  }
  return item;
}

// Times printer over records with standard output sent to /dev/null.
void timePrinter(benchmark::State& state, const std::vector<SampleRecord>& records,
                 int (*printer)(const std::vector<SampleRecord>&)) {
  const int sink = open("/dev/null", O_WRONLY);
  if (sink < 0) {
    state.SkipWithError("/dev/null cannot be opened");
    return;
  }
  for (auto _ : state) {
    int printed = 0;
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    dup2(sink, fileno(stdout));
    state.SetIterationTime(measureSeconds([&] {
      printed = printer(records);
      std::fflush(stdout);
    }));
    dup2(saved, fileno(stdout));
    close(saved);
    if (printed != static_cast<int>(records.size())) {
      state.SkipWithError("the printer did not print every record");
      break;
    }
  }
  close(sink);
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

  const auto rows = std::make_shared<std::vector<SampleRecord>>(makeSampleRecords(records, 7001U));
  registerCase(plan, "console table rows", records, [rows](benchmark::State& state) {
    timePrinter(state, *rows, printRowsThroughLibrary);
  });
  registerCase(plan, "printf per table row", records,
               [rows](benchmark::State& state) { timePrinter(state, *rows, printRowsWithPrintf); });
  addComparison("console table rows", "printf per table row");
}
