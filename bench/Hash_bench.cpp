// HashBed's table beside std::unordered_map<std::string, ...>: adding, finding a stored name and
// looking for a name that is not stored, at loads 0.5, 0.75 and 0.9 of tables of each size in
// plan.hashBinCounts: about 1 MB of bins (the size of a second-level cache), about 10 MB (a
// last-level cache) and about 100 MB (main memory only).
// A search costs mostly its first look at memory, so the size decides who wins: the table's bins
// are larger than the map's nodes, but the map looks at its bucket array and then at a node.
// The map gets the same number of buckets, so its chains have the same mean length. The summary
// also gives the mean number of bins a search looks at (counted with getProbeRun, which follows
// findItem's search), beside what the table's scheme should give at that load: linear probing
// with the names of each run kept in order (ordered hashing), (1 + 1/(1 - a)) / 2 whether the
// name is found or not.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace hash_bed {
#include "hash_bed/HashUtility.h"
}  // namespace hash_bed

namespace {

using hash_bed::DataNodeType;
using hash_bed::HashTableType;

struct Temperatures {
  double avgTemp;
  double lowTemp;
  double highTemp;
};

// The names stored at one load (in the order they are added), the same names in a shuffled order
// (the searches that find a name), and as many names that are not stored. Searching in the order
// of adding would favour the map: its nodes were allocated in that order, one after the other,
// so its hits would walk memory in sequence, as no real run of look-ups does.
struct HashCaseData {
  std::vector<std::string> stored;
  std::vector<std::string> found;
  std::vector<std::string> absent;
};

HashCaseData hashCaseData(int items) {
  HashCaseData data;
  data.stored = makeDistinctNames(items, 4000U + static_cast<unsigned>(items), {});
  data.found = data.stored;
  std::mt19937 generator(6000U + static_cast<unsigned>(items));
  std::shuffle(data.found.begin(), data.found.end(), generator);
  data.absent = makeDistinctNames(items, 5000U + static_cast<unsigned>(items), data.stored);
  return data;
}

std::vector<DataNodeType> queriesFor(const std::vector<std::string>& names) {
  std::vector<DataNodeType> queries(names.size());
  for (std::size_t index = 0; index < names.size(); index++) {
    hash_bed::setDataNodeFromData(&queries[index], names[index].c_str(), 0.0, 0.0, 0.0, false);
  }
  return queries;
}

// Adds every name; returns false when one was refused.
bool fillTable(HashTableType* table, const std::vector<std::string>& names) {
  bool added = true;
  for (std::size_t index = 0; index < names.size(); index++) {
    added = hash_bed::addItemFromData(table, names[index].c_str(), 50.0 + index % 20, -10.0,
                                      100.0) != hash_bed::NO_BIN &&
            added;
  }
  return added;
}

void timeTableAdds(benchmark::State& state, int bins, const HashCaseData& data) {
  for (auto _ : state) {
    HashTableType* table = hash_bed::initializeHashTable(bins, 0);
    bool added = true;
    state.SetIterationTime(measureSeconds([&] { added = fillTable(table, data.stored); }));
    table = hash_bed::clearHashTable(table);
    if (!added) {
      state.SkipWithError("the table refused a name");
      break;
    }
  }
}

// Times one findItem for every name of names; expectFound tells what every search must give.
void timeTableFinds(benchmark::State& state, int bins, const HashCaseData& data,
                    const std::vector<std::string>& names, bool expectFound) {
  HashTableType* table = hash_bed::initializeHashTable(bins, 0);
  fillTable(table, data.stored);
  const std::vector<DataNodeType> queries = queriesFor(names);
  for (auto _ : state) {
    std::size_t found = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (const DataNodeType& query : queries) {
        found += hash_bed::findItem(table, query).inUse ? 1 : 0;
      }
    }));
    if (found != (expectFound ? queries.size() : 0)) {
      state.SkipWithError("a search gave the wrong answer");
      break;
    }
  }
  table = hash_bed::clearHashTable(table);
}

using NameMap = std::unordered_map<std::string, Temperatures>;

void fillMap(NameMap& map, int bins, const std::vector<std::string>& names) {
  map.rehash(bins);
  for (std::size_t index = 0; index < names.size(); index++) {
    map.emplace(names[index], Temperatures{50.0 + index % 20, -10.0, 100.0});
  }
}

void timeMapAdds(benchmark::State& state, int bins, const HashCaseData& data) {
  for (auto _ : state) {
    NameMap map;
    map.rehash(bins);
    state.SetIterationTime(measureSeconds([&] {
      for (std::size_t index = 0; index < data.stored.size(); index++) {
        map.emplace(data.stored[index], Temperatures{50.0 + index % 20, -10.0, 100.0});
      }
    }));
    benchmark::DoNotOptimize(map.size());
  }
}

void timeMapFinds(benchmark::State& state, int bins, const HashCaseData& data,
                  const std::vector<std::string>& names, bool expectFound) {
  NameMap map;
  fillMap(map, bins, data.stored);
  for (auto _ : state) {
    std::size_t found = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (const std::string& name : names) {
        auto entry = map.find(name);
        found += entry != map.end() ? 1 : 0;
        benchmark::DoNotOptimize(entry);
      }
    }));
    if (found != (expectFound ? names.size() : 0)) {
      state.SkipWithError("a search gave the wrong answer");
      break;
    }
  }
}

double meanProbes(const HashTableType* table, const std::vector<std::string>& names) {
  double total = 0.0;
  for (const std::string& name : names) {
    total += hash_bed::getProbeRun(table, name.c_str(), nullptr, 0);
  }
  return total / static_cast<double>(names.size());
}

// Adds the line of measured and expected probe counts of one table size and load to the summary,
// under a heading the first time.
void noteProbes(int bins, double load, const HashCaseData& data) {
  static bool headingNoted = false;
  if (!headingNoted) {
    addSummaryNote("\nHash tables, linear probing in name order: mean bins looked at per search");
    addSummaryNote(
        "   bins  load       items         found      expected     not found      expected");
    headingNoted = true;
  }
  HashTableType* table = hash_bed::initializeHashTable(bins, 0);
  fillTable(table, data.stored);
  // ordered hashing: a miss stops where the name would stand, so it looks as far as a hit
  const double expectedHit = 0.5 * (1.0 + 1.0 / (1.0 - load));
  const double expectedMiss = expectedHit;
  char line[160];
  std::snprintf(line, sizeof line, "%7d  %-6.2f %9d %13.2f %13.2f %13.2f %13.2f", bins, load,
                static_cast<int>(data.stored.size()), meanProbes(table, data.stored), expectedHit,
                meanProbes(table, data.absent), expectedMiss);
  addSummaryNote(line);
  table = hash_bed::clearHashTable(table);
}

// The names of one load, made (and their probe counts noted) when a case of that load first runs.
class HashLoadCase {
 public:
  HashLoadCase(int bins, double load) : bins_(bins), load_(load) {}

  const HashCaseData& data() {
    if (!made_) {
      data_ = hashCaseData(static_cast<int>(load_ * bins_));
      noteProbes(bins_, load_, data_);
      made_ = true;
    }
    return data_;
  }

 private:
  int bins_;
  double load_;
  bool made_ = false;
  HashCaseData data_;
};

// Registers every case of a table of the given number of bins. Cases of different sizes share
// their labels; the number of items (n) tells them apart in the summary.
void registerHashBenchmarksOfSize(const BenchPlan& plan, int bins) {
  for (double load : {0.5, 0.75, 0.9}) {
    const int items = static_cast<int>(load * bins);
    const auto shared = std::make_shared<HashLoadCase>(bins, load);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ", load %.2f", load);
    const std::string at = suffix;
    registerCase(plan, "hash add" + at, items, [bins, shared](benchmark::State& state) {
      timeTableAdds(state, bins, shared->data());
    });
    registerCase(plan, "hash find hit" + at, items, [bins, shared](benchmark::State& state) {
      timeTableFinds(state, bins, shared->data(), shared->data().found, true);
    });
    registerCase(plan, "hash find miss" + at, items, [bins, shared](benchmark::State& state) {
      timeTableFinds(state, bins, shared->data(), shared->data().absent, false);
    });
    registerCase(
        plan, "std::unordered_map emplace" + at, items,
        [bins, shared](benchmark::State& state) { timeMapAdds(state, bins, shared->data()); });
    registerCase(plan, "std::unordered_map find hit" + at, items,
                 [bins, shared](benchmark::State& state) {
                   timeMapFinds(state, bins, shared->data(), shared->data().found, true);
                 });
    registerCase(plan, "std::unordered_map find miss" + at, items,
                 [bins, shared](benchmark::State& state) {
                   timeMapFinds(state, bins, shared->data(), shared->data().absent, false);
                 });
    addComparison("hash add" + at, "std::unordered_map emplace" + at);
    addComparison("hash find hit" + at, "std::unordered_map find hit" + at);
    addComparison("hash find miss" + at, "std::unordered_map find miss" + at);
  }
}

}  // namespace

void registerHashBenchmarks(const BenchPlan& plan) {
  for (int bins : plan.hashBinCounts) {
    registerHashBenchmarksOfSize(plan, bins);
  }
}
