// The five sorts of SquareSortBed and LogSortBed on random records, beside std::stable_sort and
// std::sort on the same records. Every iteration sorts a fresh copy of the same unsorted data and
// times the sort alone; the result is checked after each timing.

#include <algorithm>
#include <cstring>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace square_sort {
#include "square_sort_bed/StateUtilities.h"
}  // namespace square_sort

namespace log_sort {
#include "log_sort_bed/StateUtilities_LogN.h"
}  // namespace log_sort

namespace {

// Same records for every sort of one size.
unsigned seedFor(int n) { return 1000U + static_cast<unsigned>(n); }

// The comparisons are templates because square_sort::StateDataType and log_sort::StateDataType are
// two unrelated types, even where their fields agree. Equal names give false both ways, the strict
// ordering that std::sort, std::stable_sort and std::is_sorted require.
template <typename Record>
bool byName(const Record& left, const Record& right) {
  return std::strcmp(left.name, right.name) < 0;
}

// Records of equal population count as equivalent, so the check after a sort accepts them in
// either order.
template <typename Record>
bool byPopulation(const Record& left, const Record& right) {
  return left.population < right.population;
}

template <typename Record>
bool byGrowth(const Record& left, const Record& right) {
  return left.growth < right.growth;
}

// SquareSortBed's table of n sample records.
std::vector<square_sort::StateDataType> squareRecords(int n) {
  // The vector gets all n elements up front, since addElementFromData receives only a raw pointer
  // and could not make it grow.
  std::vector<square_sort::StateDataType> records(n);
  int size = 0;
  // The seed depends on n alone: n = 500 gives 1500 here and in logRecords, which is what makes
  // the two sets match.
  for (const SampleRecord& sample : makeSampleRecords(n, seedFor(n))) {
    square_sort::addElementFromData(records.data(), size, n, sample.name.c_str(), sample.population,
                                    sample.growth, sample.majority);
  }
  return records;
}

// LogSortBed's records for n sample records, the same as squareRecords(n).
std::vector<log_sort::StateDataType> logRecords(int n) {
  log_sort::StateArrayType* table = log_sort::createStateArrayType(n);
  for (const SampleRecord& sample : makeSampleRecords(n, seedFor(n))) {
    log_sort::addElementFromData(table, sample.name.c_str(), sample.population, sample.growth,
                                 sample.majority);
  }
  // The range constructor copies the records out, so this must come before the table is cleared.
  std::vector<log_sort::StateDataType> records(table->array, table->array + table->size);
  log_sort::clearStateArrayType(table);
  return records;
}

// Times sort on a fresh copy of records every iteration; fails the case if order is not reached.
template <typename Record, typename Sort, typename Less>
void timeSort(benchmark::State& state, const std::vector<Record>& records, Sort sort, Less less) {
  // Allocated once, outside the loop, with the full size that std::copy needs at its destination.
  std::vector<Record> work(records.size());
  for (auto _ : state) {
    // Restores the unsorted order. Without it, every iteration after the first would time a sort
    // of sorted data.
    std::copy(records.begin(), records.end(), work.begin());
    state.SetIterationTime(measureSeconds([&] { sort(work); }));
    // Checks order only: populations 5, 5, 9 pass and 9, 5 fails, but a lost or duplicated record
    // would go unnoticed.
    if (!std::is_sorted(work.begin(), work.end(), less)) {
      state.SkipWithError("the records did not come out in order");
      // SkipWithError does not leave the loop by itself.
      break;
    }
  }
}

// Times one of LogSortBed's sorts on its own table, refilled every iteration.
template <typename Less>
void timeLogSort(benchmark::State& state, int n, void (*sort)(log_sort::StateArrayType*),
                 Less less) {
  const std::vector<log_sort::StateDataType> records = logRecords(n);
  log_sort::StateArrayType* table = log_sort::createStateArrayType(n);
  // The records are copied straight into the array, not added one by one, so the count is set by
  // hand. The sort receives nothing but the table and has no other source for it.
  table->size = n;
  for (auto _ : state) {
    std::copy(records.begin(), records.end(), table->array);
    state.SetIterationTime(measureSeconds([&] { sort(table); }));
    if (!std::is_sorted(table->array, table->array + n, less)) {
      state.SkipWithError("the records did not come out in order");
      break;
    }
  }
  // A failed check also arrives here, because it leaves the loop with break and not with return.
  log_sort::clearStateArrayType(table);
}

// Times one of SquareSortBed's sorts.
template <typename Less>
void timeSquareSort(benchmark::State& state, int n, void (*sort)(square_sort::StateDataType*, int),
                    Less less) {
  // The lambda adapts a sort that takes a pointer and a count to the vector that timeSort hands
  // over. The records are built as an argument, before any timing starts.
  timeSort(
      state, squareRecords(n),
      [sort](std::vector<square_sort::StateDataType>& work) {
        sort(work.data(), static_cast<int>(work.size()));
      },
      less);
}

// Registers each LogSortBed sort next to the standard algorithm that uses the same key and the
// same logRecords(n). The lambdas capture n by value, so they stay valid after this call returns.
void registerLogSorts(const BenchPlan& plan, int n) {
  using log_sort::StateDataType;
  registerCase(plan, "runMergeSortByName", n, [n](benchmark::State& state) {
    timeLogSort(state, n, log_sort::runMergeSortByName, byName<StateDataType>);
  });
  registerCase(plan, "std::stable_sort by name", n, [n](benchmark::State& state) {
    timeSort(
        state, logRecords(n),
        [](std::vector<StateDataType>& work) {
          std::stable_sort(work.begin(), work.end(), byName<StateDataType>);
        },
        byName<StateDataType>);
  });
  registerCase(plan, "runQuickSortByPopulation", n, [n](benchmark::State& state) {
    timeLogSort(state, n, log_sort::runQuickSortByPopulation, byPopulation<StateDataType>);
  });
  registerCase(plan, "std::sort by population", n, [n](benchmark::State& state) {
    timeSort(
        state, logRecords(n),
        [](std::vector<StateDataType>& work) {
          std::sort(work.begin(), work.end(), byPopulation<StateDataType>);
        },
        byPopulation<StateDataType>);
  });
}

// Only the growth sort gets a standard counterpart here; the bubble and insertion sorts are
// compared with LogSortBed's sorts by the same key.
void registerSquareSorts(const BenchPlan& plan, int n) {
  using square_sort::StateDataType;
  registerCase(plan, "runBubbleSortByName", n, [n](benchmark::State& state) {
    timeSquareSort(state, n, square_sort::runBubbleSortByName, byName<StateDataType>);
  });
  registerCase(plan, "runInsertionSortByPopulation", n, [n](benchmark::State& state) {
    timeSquareSort(state, n, square_sort::runInsertionSortByPopulation,
                   byPopulation<StateDataType>);
  });
  registerCase(plan, "runSelectionSortByGrowth", n, [n](benchmark::State& state) {
    timeSquareSort(state, n, square_sort::runSelectionSortByGrowth, byGrowth<StateDataType>);
  });
  registerCase(plan, "std::sort by growth", n, [n](benchmark::State& state) {
    timeSort(
        state, squareRecords(n),
        [](std::vector<StateDataType>& work) {
          std::sort(work.begin(), work.end(), byGrowth<StateDataType>);
        },
        byGrowth<StateDataType>);
  });
}

}  // namespace

// LogSortBed's sorts also run at the square sizes, because two comparisons below set a square sort
// against one of them and need both at the same n. Log sizes 1000, 10000 and square sizes 100,
// 1000 merge to 100, 1000, 10000.
void registerSortBenchmarks(const BenchPlan& plan) {
  std::vector<int> logSizes = plan.logSortSizes;
  logSizes.insert(logSizes.end(), plan.squareSortSizes.begin(), plan.squareSortSizes.end());
  std::sort(logSizes.begin(), logSizes.end());
  // std::unique drops only adjacent duplicates, hence the sort before it. A size left in twice
  // would register its cases twice.
  logSizes.erase(std::unique(logSizes.begin(), logSizes.end()), logSizes.end());
  for (int n : logSizes) {
    registerLogSorts(plan, n);
  }
  for (int n : plan.squareSortSizes) {
    registerSquareSorts(plan, n);
  }
  // These strings repeat the labels passed to registerCase, so a renamed case must be renamed here
  // too.
  addComparison("runMergeSortByName", "std::stable_sort by name");
  addComparison("runQuickSortByPopulation", "std::sort by population");
  addComparison("runBubbleSortByName", "runMergeSortByName");
  addComparison("runInsertionSortByPopulation", "runQuickSortByPopulation");
  addComparison("runSelectionSortByGrowth", "std::sort by growth");
}
