// The suite's benchmarks: each kernel of the programs beside its standard-library peer, at
// several sizes, in one run, ending with a summary table of the time per element.
//
// Usage: testbed_bench [--short] [--growth_data=FILE] [--end_to_end=FILE] [Google Benchmark flags]
//   --short              tiny sizes, each case run once (CI's smoke run)
//   --growth_data=FILE   also writes the time per sort of the five sorts and of std::sort and
//                        std::stable_sort against n, for gnuplot
//   --end_to_end=FILE    adds rows measured outside (whole programs), one a line:
//                        "kernel|peer|n|kernel ms|peer ms", or "note|text" for a line under the
//                        table
// tools/run_bench.sh runs it for `make bench` and `make bench-smoke`.

#include "Bench_Main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Bench_Support.h"

namespace {

struct MainOptions {
  bool isShort = false;
  std::string growthData;  // empty: no growth data
  std::string endToEnd;    // empty: no rows measured outside
};

// Takes this program's own flags out of argv, leaving Google Benchmark's.
MainOptions takeOwnFlags(int* argc, char** argv) {
  MainOptions options;
  const char* growthFlag = "--growth_data=";
  const char* endToEndFlag = "--end_to_end=";
  int kept = 1;
  for (int index = 1; index < *argc; index++) {
    if (std::strcmp(argv[index], "--short") == 0) {
      options.isShort = true;
    } else if (std::strncmp(argv[index], growthFlag, std::strlen(growthFlag)) == 0) {
      options.growthData = argv[index] + std::strlen(growthFlag);
    } else if (std::strncmp(argv[index], endToEndFlag, std::strlen(endToEndFlag)) == 0) {
      options.endToEnd = argv[index] + std::strlen(endToEndFlag);
    } else {
      argv[kept++] = argv[index];
    }
  }
  *argc = kept;
  return options;
}

// Reads the rows measured outside from fileName (see the usage above); returns false when the
// file cannot be read or a row is malformed.
bool addEndToEndRows(const std::string& fileName) {
  FILE* file = std::fopen(fileName.c_str(), "r");
  if (file == nullptr) {
    return false;
  }
  bool wellFormed = true;
  char line[1024];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
      text.pop_back();
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
      fields.push_back(text.substr(start, bar - start));
      start = bar + 1;
    }
    fields.push_back(text.substr(start));
    if (fields.size() == 2 && fields[0] == "note") {
      addSummaryNote(fields[1]);
    } else if (fields.size() == 5 && std::atoi(fields[2].c_str()) > 0) {
      addMeasuredComparison(fields[0], fields[1], std::atoi(fields[2].c_str()),
                            1e6 * std::atof(fields[3].c_str()), 1e6 * std::atof(fields[4].c_str()));
    } else if (!text.empty()) {
      wellFormed = false;
    }
  }
  std::fclose(file);
  return wellFormed;
}

// The target ratios that the summary prints beside the rows.
void setTargets() {
  setTarget("runMergeSortByName", "std::stable_sort", 1.2);
  setTarget("runQuickSortByPopulation", "std::sort", 1.2);
  setTarget("heap add then remove", "std::priority_queue", 1.5);
  for (const char* load : {", load 0.50", ", load 0.75"}) {
    setTarget(std::string("hash find hit") + load, "std::unordered_map", 1.0);
    setTarget(std::string("hash find miss") + load, "std::unordered_map", 1.2);
  }
  setTarget("file input, field by field", "getc loop", 2.0);
  setTarget("LogSortBed end to end", "sort -t, -k1,1", 1.5);
}

}  // namespace

int main(int argc, char** argv) {
  const MainOptions options = takeOwnFlags(&argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  const BenchPlan plan = makeBenchPlan(options.isShort);
  registerSortBenchmarks(plan);
  registerArrayEngineBenchmarks(plan);
  registerLinkedEngineBenchmarks(plan);
  registerHeapBenchmarks(plan);
  registerHashBenchmarks(plan);
  registerBstBenchmarks(plan);
  registerFileInputBenchmarks(plan);
  setTargets();
  int status = 0;
  if (!options.endToEnd.empty() && !addEndToEndRows(options.endToEnd)) {
    std::fprintf(stderr, "Cannot read the rows of %s\n", options.endToEnd.c_str());
    status = 1;
  }

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary();
  if (failedCaseCount() > 0) {
    std::fprintf(stderr, "%d benchmark case(s) failed\n", failedCaseCount());
    status = 1;
  }
  if (!options.growthData.empty() &&
      !writeGrowthData(
          options.growthData.c_str(),
          {"runBubbleSortByName", "runInsertionSortByPopulation", "runSelectionSortByGrowth",
           "runMergeSortByName", "runQuickSortByPopulation", "std::stable_sort by name",
           "std::sort by population"})) {
    std::fprintf(stderr, "Cannot write %s\n", options.growthData.c_str());
    status = 1;
  }
  benchmark::ClearRegisteredBenchmarks();
  benchmark::Shutdown();
  return status;
}
