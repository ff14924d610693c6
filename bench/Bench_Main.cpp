// The suite's benchmarks: each kernel of the programs beside its standard-library peer, at
// several sizes, in one run, ending with a summary table of the time per element.
//
// Usage: testbed_bench [--short] [--growth_data=FILE] [Google Benchmark flags]
//   --short              tiny sizes, each case run once (CI's smoke run)
//   --growth_data=FILE   also writes the time per sort of the five sorts against n, for gnuplot
// tools/run_bench.sh runs it for `make bench` and `make bench-smoke`.

#include "Bench_Main.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Bench_Support.h"

namespace {

struct MainOptions {
  bool isShort = false;
  std::string growthData;  // empty: no growth data
};

// Takes this program's own flags out of argv, leaving Google Benchmark's.
MainOptions takeOwnFlags(int* argc, char** argv) {
  MainOptions options;
  const char* growthFlag = "--growth_data=";
  int kept = 1;
  for (int index = 1; index < *argc; index++) {
    if (std::strcmp(argv[index], "--short") == 0) {
      options.isShort = true;
    } else if (std::strncmp(argv[index], growthFlag, std::strlen(growthFlag)) == 0) {
      options.growthData = argv[index] + std::strlen(growthFlag);
    } else {
      argv[kept++] = argv[index];
    }
  }
  *argc = kept;
  return options;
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

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary();
  int status = 0;
  if (failedCaseCount() > 0) {
    std::fprintf(stderr, "%d benchmark case(s) failed\n", failedCaseCount());
    status = 1;
  }
  if (!options.growthData.empty() &&
      !writeGrowthData(
          options.growthData.c_str(),
          {"runBubbleSortByName", "runInsertionSortByPopulation", "runSelectionSortByGrowth",
           "runMergeSortByName", "runQuickSortByPopulation"})) {
    std::fprintf(stderr, "Cannot write %s\n", options.growthData.c_str());
    status = 1;
  }
  benchmark::ClearRegisteredBenchmarks();
  benchmark::Shutdown();
  return status;
}
