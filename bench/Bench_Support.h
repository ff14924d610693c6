// What every benchmark of the suite shares: the run plan (full or short), the sample records, the
// registration of a measured case, and the summary that pairs each kernel with its peer.
//
// Rules: a case is named "<label>/<n>", where label names one kernel or one standard-library peer
// (unique over the whole executable) and n is the number of elements one iteration handles. The
// summary divides each case's time per iteration by n. Every case times itself (manual time)
// with the CPU time of the operation measured alone, not the preparation around it.

#ifndef BENCH_BENCH_SUPPORT_H_
#define BENCH_BENCH_SUPPORT_H_

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// The sizes of one run. The short plan keeps every size tiny and runs each case once.
struct BenchPlan {
  bool isShort;
  std::vector<int> logSortSizes;     // merge and quick sort and their peers
  std::vector<int> squareSortSizes;  // the three quadratic sorts, and the n log n sorts beside them
  std::vector<int> listSizes;        // both list engines and their peers
  std::vector<int> heapSizes;
  std::vector<int> treeSizes;      // BST and std::map
  std::vector<int> hashBinCounts;  // table sizes (bins) of the hash cases, each at every load
  int fileRecords;                 // records of the generated state file
};

// Returns the plan of a full run, or of the short run that CI makes.
BenchPlan makeBenchPlan(bool isShort);

// One state-like record, independent of the programs' own record types, so that every kernel and
// its peer can be filled from the same data.
struct SampleRecord {
  std::string name;  // 6 to 14 letters, a capital first
  int population;    // 0 to 40,000,000
  double growth;     // -0.05 to 0.10
  char majority;     // 'D' or 'R'
};

// Returns count records drawn from a std::mt19937 seeded with seed; names may repeat.
std::vector<SampleRecord> makeSampleRecords(int count, unsigned seed);

// Returns count distinct names drawn from seed, none of them in the avoided list.
std::vector<std::string> makeDistinctNames(int count, unsigned seed,
                                           const std::vector<std::string>& avoided);

// Returns the CPU time used so far by the calling thread, in seconds.
double threadCpuSeconds();

// Registers body as the case "label/n"; n is the number of elements of one iteration. body
// reports each iteration's time with state.SetIterationTime(measureSeconds(...)).
void registerCase(const BenchPlan& plan, const std::string& label, int n,
                  std::function<void(benchmark::State&)> body);

// Runs operation once and returns the CPU seconds this thread spent on it. CPU time rather than
// wall time, so that other work on a shared machine does not count against the kernel measured.
template <typename Operation>
double measureSeconds(Operation&& operation) {
  const double start = threadCpuSeconds();
  operation();
  return threadCpuSeconds() - start;
}

// Adds a row pair to the summary: kernel beside peer at every n where both were measured. Adding
// the same pair again changes nothing.
void addComparison(const std::string& kernel, const std::string& peer);

// Sets the target ratio of every summary row whose kernel label starts with kernelPrefix and whose
// peer label starts with peerPrefix; the summary prints it beside the ratio and marks a ratio
// above it with '!'. The first matching target wins; rows without one show '-'.
void setTarget(const std::string& kernelPrefix, const std::string& peerPrefix, double target);

// Adds a summary row pair measured outside this executable (a whole program beside a command, see
// tools/run_bench.sh): the nanoseconds of one run of each over n elements.
void addMeasuredComparison(const std::string& kernel, const std::string& peer, int n,
                           double kernelNanoseconds, double peerNanoseconds);

// Adds a line printed under the summary table (figures that are not timings).
void addSummaryNote(const std::string& line);

// The console reporter of Google Benchmark that also keeps every result for the summary. It
// colours its lines only when standard output is a terminal.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter();
  void ReportRuns(const std::vector<Run>& reports) override;
};

// Returns how many runs reported an error (a kernel gave a wrong result).
int failedCaseCount();

// Prints the summary: each kernel, n, its time per element, its peer's and their ratio.
void printSummary();

// Writes the time per call of each of labels against n, one block per label (gnuplot's index),
// to fileName; returns false when the file cannot be written.
bool writeGrowthData(const char* fileName, const std::vector<std::string>& labels);

#endif  // BENCH_BENCH_SUPPORT_H_
