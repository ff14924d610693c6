// The cases that both list engines run, written once against the data-engine interface. This
// file is included inside the namespace of one engine, after that engine's header, so the names
// below resolve to that engine; it includes nothing itself.
//
// "append" puts n records at the end one by one, "insert at 0" puts n records at the front, and
// "indexed read" copies out the record at every index 0 to n - 1 of a list of n records. Only
// those operations are timed; creating and releasing the lists are not.

#ifndef BENCH_LIST_ENGINE_BENCH_H_
#define BENCH_LIST_ENGINE_BENCH_H_

// This engine's record for one sample, its name cut to the field.
inline StateDataType listRecordFrom(const SampleRecord& sample) {
  StateDataType record;
  setItemToEmpty(record);
  std::snprintf(record.name, sizeof record.name, "%s", sample.name.c_str());
  record.population = sample.population;
  record.growth = sample.growth;
  record.majority = sample.majority;
  return record;
}

// The records every case of size n uses, for this engine and for its peer.
inline std::vector<StateDataType> listRecords(int n) {
  std::vector<StateDataType> records;
  for (const SampleRecord& sample : makeSampleRecords(n, 2000U + static_cast<unsigned>(n))) {
    records.push_back(listRecordFrom(sample));
  }
  return records;
}

// Times n insertions, at the end (atFront false) or at index 0, into a new list.
inline void timeInsertions(benchmark::State& state, int n, bool atFront) {
  const std::vector<StateDataType> records = listRecords(n);
  for (auto _ : state) {
    DataStructureType* list = createDataStructure(1);
    bool inserted = true;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        inserted = insertItemAtIndex(list, atFront ? 0 : index, records[index]) && inserted;
      }
    }));
    const bool complete = inserted && getListSize(*list) == n;
    list = clearDataStructure(list);
    if (!complete) {
      state.SkipWithError("an insertion failed");
      break;
    }
  }
}

// Times reading every index of a list of n records.
inline void timeIndexedReads(benchmark::State& state, int n) {
  const std::vector<StateDataType> records = listRecords(n);
  DataStructureType* list = createDataStructure(1);
  for (int index = 0; index < n; index++) {
    insertItemAtIndex(list, index, records[index]);
  }
  StateDataType item;
  for (auto _ : state) {
    long long populationSum = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (int index = 0; index < n; index++) {
        getItemAtIndex(item, *list, index);
        populationSum += item.population;
      }
    }));
    benchmark::DoNotOptimize(populationSum);
  }
  list = clearDataStructure(list);
}

// Registers the three cases of this engine, labelled "<engine> append" and so on.
inline void registerListEngineCases(const BenchPlan& plan, const std::string& engine) {
  for (int n : plan.listSizes) {
    registerCase(plan, engine + " append", n,
                 [n](benchmark::State& state) { timeInsertions(state, n, false); });
    registerCase(plan, engine + " insert at 0", n,
                 [n](benchmark::State& state) { timeInsertions(state, n, true); });
    registerCase(plan, engine + " indexed read", n,
                 [n](benchmark::State& state) { timeIndexedReads(state, n); });
  }
}

#endif  // BENCH_LIST_ENGINE_BENCH_H_
