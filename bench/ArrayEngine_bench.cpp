// ArrayListBed's data engine beside std::vector holding the same records. Compiled with
// array_list_bed/ on its include path, so "DataEngine.h" finds that engine's DataEngineTypes.h.

#include <cstdio>
#include <string>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace array_engine {
#include "array_list_bed/ArrayDataEngine.h"

// The cases written against this engine's names.
#include "ListEngine_bench.h"
}  // namespace array_engine

namespace {

using array_engine::StateDataType;

// Times n insertions into a new vector on each iteration. The records are built beforehand, and
// the vector is created and destroyed outside the timed operation. No space is reserved, so the
// time includes the vector's own reallocations.
void timeVectorInsertions(benchmark::State& state, int n, bool atFront) {
  const std::vector<StateDataType> records = array_engine::listRecords(n);
  for (auto _ : state) {
    std::vector<StateDataType> list;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        if (atFront) {
          // Each insertion shifts every record already present, so 1000 insertions move 0 + 1 +
          // ... + 999 = 499500 records.
          list.insert(list.begin(), records[index]);
        } else {
          list.push_back(records[index]);
        }
      }
    }));
    benchmark::DoNotOptimize(list.data());
  }
}

void timeVectorReads(benchmark::State& state, int n) {
  const std::vector<StateDataType> list = array_engine::listRecords(n);
  StateDataType item;
  for (auto _ : state) {
    // Wider than int because the sum can outgrow it: 10000 populations of one million make
    // 10000000000.
    long long populationSum = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        // Copies the whole record, not just the population; DoNotOptimize keeps the compiler from
        // dropping the unused fields.
        item = list[index];
        benchmark::DoNotOptimize(item);
        populationSum += item.population;
      }
    }));
    benchmark::DoNotOptimize(populationSum);
  }
}

}  // namespace

// The labels passed to addComparison must equal the registered ones exactly, because the summary
// looks up times by label and prints no row for a label without results. The lambdas capture n by
// value, since they run after this function has returned.
void registerArrayEngineBenchmarks(const BenchPlan& plan) {
  array_engine::registerListEngineCases(plan, "array engine");
  for (int n : plan.listSizes) {
    registerCase(plan, "std::vector push_back", n,
                 [n](benchmark::State& state) { timeVectorInsertions(state, n, false); });
    registerCase(plan, "std::vector insert at begin", n,
                 [n](benchmark::State& state) { timeVectorInsertions(state, n, true); });
    registerCase(plan, "std::vector [index]", n,
                 [n](benchmark::State& state) { timeVectorReads(state, n); });
  }
  addComparison("array engine append", "std::vector push_back");
  addComparison("array engine insert at 0", "std::vector insert at begin");
  addComparison("array engine indexed read", "std::vector [index]");
}
