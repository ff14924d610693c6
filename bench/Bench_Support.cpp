/*
 * Generates the benchmarks' input data, registers the cases and turns their measured times into a
 * summary table and a growth data file. registerCase records the label and n behind each case
 * name; while the benchmarks run, SummaryReporter uses that record to store nanoseconds by label
 * and n. printSummary and writeGrowthData then read the stored times, so they must come after the
 * run. Comparisons, targets and notes wait in lists of their own until the summary is printed.
 * This shared state is not locked.
 */
#include "Bench_Support.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <set>
#include <unordered_set>
#include <utility>

namespace {

// Nanoseconds per iteration of every measured case: label, then n.
std::map<std::string, std::map<int, double>>& results() {
  // A local static is built on the first call, so the table exists whenever another function first
  // needs it, whatever the order of start-up.
  static std::map<std::string, std::map<int, double>> table;
  return table;
}

// The label and n of every registered case, by its full name.
std::map<std::string, std::pair<std::string, int>>& caseIndex() {
  static std::map<std::string, std::pair<std::string, int>> index;
  return index;
}

// The kernel and peer labels to set side by side, in the order in which the summary prints them.
std::vector<std::pair<std::string, std::string>>& comparisons() {
  static std::vector<std::pair<std::string, std::string>> pairs;
  return pairs;
}

// Matches labels by their beginnings, so the peer prefix "std::sort" also covers "std::sort by
// population".
struct TargetType {
  std::string kernelPrefix;
  std::string peerPrefix;
  double ratio;
};

std::vector<TargetType>& targets() {
  static std::vector<TargetType> list;
  return list;
}

// Returns the target ratio of the row kernel beside peer, or 0 when it has none.
double targetFor(const std::string& kernel, const std::string& peer) {
  for (const TargetType& target : targets()) {
    if (kernel.compare(0, target.kernelPrefix.size(), target.kernelPrefix) == 0 &&
        peer.compare(0, target.peerPrefix.size(), target.peerPrefix) == 0) {
      return target.ratio;
    }
  }
  return 0.0;
}

// The cases whose median over repetitions has been reported.
std::set<std::string>& medianCases() {
  static std::set<std::string> names;
  return names;
}

// Counts runs, not cases: a case that fails in several repetitions adds one for each.
int failures = 0;

std::vector<std::string>& notes() {
  static std::vector<std::string> lines;
  return lines;
}

double nanosecondsPerUnit(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return 1.0;
    case benchmark::kMicrosecond:
      return 1e3;
    case benchmark::kMillisecond:
      return 1e6;
    // The unit left over is the second.
    default:
      return 1e9;
  }
}

// Draws a length of 6 + (0 to 8) letters. It uses the generator's raw output, which the C++
// standard fixes for a given seed; the standard distributions may give different values from one
// library to another.
std::string randomName(std::mt19937& generator) {
  const int length = 6 + static_cast<int>(generator() % 9);
  std::string name(1, static_cast<char>('A' + generator() % 26));
  while (static_cast<int>(name.size()) < length) {
    name.push_back(static_cast<char>('a' + generator() % 26));
  }
  return name;
}

}  // namespace

// The clock's starting point has no meaning of its own; only the difference between two readings
// on the same thread does.
double threadCpuSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

BenchPlan makeBenchPlan(bool isShort) {
  if (isShort) {
    // The values are matched to BenchPlan's fields by position, so a field added or moved there
    // must be added or moved in both plans.
    return BenchPlan{true, {100, 1000}, {10, 100}, {10, 100}, {100}, {100}, {101}, 1000};
  }
  return BenchPlan{false,
                   {100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000},
                   {100, 300, 1000, 3000, 10000},
                   {100, 1000, 10000},
                   {1000, 10000, 100000},
                   {1000, 10000, 100000},
                   {10007, 100003, 1000003},
                   1000000};
}

std::vector<SampleRecord> makeSampleRecords(int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::vector<SampleRecord> records;
  records.reserve(count);
  for (int index = 0; index < count; index++) {
    SampleRecord record;
    record.name = randomName(generator);
    // The modulus is one above the largest value wanted, which makes 40000000 itself possible.
    record.population = static_cast<int>(generator() % 40000001U);
    // Maps 0 to 100000 evenly onto the range: 0 gives -0.05, 50000 gives 0.025 and 100000 gives
    // 0.10. The fields share one generator, so changing the order of the draws changes every
    // record for a given seed.
    record.growth = -0.05 + 0.15 * (generator() % 100001U) / 100000.0;
    record.majority = generator() % 2 == 0 ? 'D' : 'R';
    records.push_back(record);
  }
  return records;
}

std::vector<std::string> makeDistinctNames(int count, unsigned seed,
                                           const std::vector<std::string>& avoided) {
  std::mt19937 generator(seed);
  // Starting with the avoided names in the set lets one test reject both those and repeats. A
  // rejected name is simply drawn again, so the loop ends only when count names have been found.
  std::unordered_set<std::string> taken(avoided.begin(), avoided.end());
  std::vector<std::string> names;
  names.reserve(count);
  while (static_cast<int>(names.size()) < count) {
    std::string name = randomName(generator);
    if (taken.insert(name).second) {
      names.push_back(name);
    }
  }
  return names;
}

void registerCase(const BenchPlan& plan, const std::string& label, int n,
                  std::function<void(benchmark::State&)> body) {
  const std::string name = label + "/" + std::to_string(n);
  // Stored so that ReportRuns can get the label and n back without taking the name apart.
  caseIndex()[name] = {label, n};
  benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(name.c_str(), body);
  // The unit affects only the console lines; ReportRuns converts each time back to nanoseconds.
  bench->Unit(n >= 100000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
  // Makes the library use the times given to SetIterationTime, which leaves out the preparation
  // inside the loop.
  bench->UseManualTime();
  if (plan.isShort) {
    bench->Iterations(1);
  } else {
    bench->MinTime(0.25);
  }
}

void addComparison(const std::string& kernel, const std::string& peer) {
  for (const auto& pair : comparisons()) {
    if (pair.first == kernel && pair.second == peer) {
      return;  // the pair already covers every n
    }
  }
  comparisons().emplace_back(kernel, peer);
}

void setTarget(const std::string& kernelPrefix, const std::string& peerPrefix, double target) {
  // Nothing is replaced here: targetFor takes the first match, so a narrower prefix must be set
  // before a broader one.
  targets().push_back({kernelPrefix, peerPrefix, target});
}

// Takes the time of the whole run, not of one element, because printSummary divides by n: 5 ms
// over 1000000 elements is passed as 5000000 and shown as 5.00. An earlier time for the same label
// and n is overwritten.
void addMeasuredComparison(const std::string& kernel, const std::string& peer, int n,
                           double kernelNanoseconds, double peerNanoseconds) {
  results()[kernel][n] = kernelNanoseconds;
  results()[peer][n] = peerNanoseconds;
  addComparison(kernel, peer);
}

void addSummaryNote(const std::string& line) { notes().push_back(line); }

SummaryReporter::SummaryReporter()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Run& run : reports) {
    // A failed run is counted but its time is not kept, so it cannot supply a figure for the
    // summary.
    if (run.error_occurred) {
      failures++;
      continue;
    }
    // Looks up the bare function name, since the full run name also carries suffixes such as the
    // manual-time mark.
    auto found = caseIndex().find(run.run_name.function_name);
    if (found == caseIndex().end()) {
      continue;
    }
    // with --benchmark_repetitions the median of the repetitions stands for the case
    const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (isMedian) {
      medianCases().insert(found->first);
    }
    // Single runs are stored as they arrive, the latest replacing the one before, until a median
    // arrives; after that, single runs of the case are ignored. Other aggregates, such as the
    // mean, are never stored.
    if (isMedian || (run.run_type == Run::RT_Iteration && medianCases().count(found->first) == 0)) {
      results()[found->second.first][found->second.second] =
          run.GetAdjustedRealTime() * nanosecondsPerUnit(run.time_unit);
    }
  }
  ConsoleReporter::ReportRuns(reports);
}

int failedCaseCount() { return failures; }

void printSummary() {
  std::fflush(stdout);
  std::printf("\nSummary: time per element, kernel beside its peer (ratio = kernel / peer)\n\n");
  std::printf("%-40s %-40s %9s %12s %12s %8s %7s\n", "kernel", "peer", "n", "kernel ns", "peer ns",
              "ratio", "target");
  for (const auto& [kernel, peer] : comparisons()) {
    // Looking up a label without results adds an empty entry, which simply yields no rows. The
    // reference stays valid when the next line adds another, because std::map does not move its
    // elements.
    const auto& kernelRuns = results()[kernel];
    const auto& peerRuns = results()[peer];
    // The map is ordered by n, so the rows run from the smallest size to the largest.
    for (const auto& [n, kernelTime] : kernelRuns) {
      auto peerRun = peerRuns.find(n);
      if (peerRun == peerRuns.end()) {
        continue;
      }
      const double kernelPerElement = kernelTime / n;
      const double peerPerElement = peerRun->second / n;
      // With n = 1000, a kernel at 1500000 ns and a peer at 1000000 ns show 1500.00, 1000.00 and
      // 1.50. A target of 1.2 marks that row with "!", but "*" needs a ratio strictly above 1.5.
      const double ratio = kernelPerElement / peerPerElement;
      const double target = targetFor(kernel, peer);
      char targetText[16] = "-";
      if (target > 0.0) {
        std::snprintf(targetText, sizeof targetText, "%.1f", target);
      }
      std::printf("%-40s %-40s %9d %12.2f %12.2f %8.2f %7s%s%s\n", kernel.c_str(), peer.c_str(), n,
                  kernelPerElement, peerPerElement, ratio, targetText,
                  target > 0.0 && ratio > target ? " !" : "", ratio > 1.5 ? " *" : "");
    }
  }
  std::printf(
      "\n! above the row's target ratio; * more than 1.5 times the peer's time (see "
      "docs/PERFORMANCE.md)\n");
  for (const std::string& line : notes()) {
    std::printf("%s\n", line.c_str());
  }
  std::fflush(stdout);
}

bool writeGrowthData(const char* fileName, const std::vector<std::string>& labels) {
  FILE* file = std::fopen(fileName, "w");
  if (file == nullptr) {
    return false;
  }
  for (const std::string& label : labels) {
    // The header is written even for a label without results, so later blocks keep their
    // positions.
    std::fprintf(file, "# %s: n, seconds per sort\n", label.c_str());
    for (const auto& [n, nanoseconds] : results()[label]) {
      std::fprintf(file, "%d %.9g\n", n, nanoseconds * 1e-9);
    }
    // Two blank lines are what gnuplot takes as the end of an indexed block.
    std::fprintf(file, "\n\n");
  }
  // Closing writes out what is still buffered, so a failure at that moment is reported too.
  return std::fclose(file) == 0;
}
