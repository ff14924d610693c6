// LinkedListBed's data engine beside std::list holding the same records. Compiled with
// linked_list_bed/ on its include path, so "DataEngine.h" finds that engine's DataEngineTypes.h.

#include <cstdio>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace linked_engine {
#include "linked_list_bed/LLDataEngine.h"

// The cases written against this engine's names.
#include "ListEngine_bench.h"
}  // namespace linked_engine

namespace {

using linked_engine::StateDataType;

void timeStdListInsertions(benchmark::State& state, int n, bool atFront) {
  const std::vector<StateDataType> records = linked_engine::listRecords(n);
  for (auto _ : state) {
    std::list<StateDataType> list;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        if (atFront) {
          list.push_front(records[index]);
        } else {
          list.push_back(records[index]);
        }
      }
    }));
    benchmark::DoNotOptimize(list.size());
  }
}

// Reads index i by walking i links from the front, as an indexed read of a list must.
void timeStdListReads(benchmark::State& state, int n) {
  const std::vector<StateDataType> records = linked_engine::listRecords(n);
  const std::list<StateDataType> list(records.begin(), records.end());
  StateDataType item;
  for (auto _ : state) {
    long long populationSum = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        item = *std::next(list.begin(), index);
        benchmark::DoNotOptimize(item);
        populationSum += item.population;
      }
    }));
    benchmark::DoNotOptimize(populationSum);
  }
}

}  // namespace

void registerLinkedEngineBenchmarks(const BenchPlan& plan) {
  linked_engine::registerListEngineCases(plan, "linked engine");
  for (int n : plan.listSizes) {
    registerCase(plan, "std::list push_back", n,
                 [n](benchmark::State& state) { timeStdListInsertions(state, n, false); });
    registerCase(plan, "std::list push_front", n,
                 [n](benchmark::State& state) { timeStdListInsertions(state, n, true); });
    registerCase(plan, "std::list walk to index", n,
                 [n](benchmark::State& state) { timeStdListReads(state, n); });
  }
  addComparison("linked engine append", "std::list push_back");
  addComparison("linked engine insert at 0", "std::list push_front");
  addComparison("linked engine indexed read", "std::list walk to index");
  addComparison("linked engine append", "array engine append");
  addComparison("linked engine insert at 0", "array engine insert at 0");
  addComparison("linked engine indexed read", "array engine indexed read");
}
