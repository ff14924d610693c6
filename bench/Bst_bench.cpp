// BstBed's binary search tree beside std::map<std::string, ...>: n insertions of distinct random
// names in random order, then a search for every stored name.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace bst_bed {
#include "bst_bed/BST_Utility.h"
}  // namespace bst_bed

namespace {

using bst_bed::StateNodeType;

struct Temperatures {
  double avgTemp;
  double lowTemp;
  double highTemp;
};

// The second argument depends only on n, so every case of size n asks for the same names: n = 1000
// gives 7000. The tree and map cases of one size therefore work on the same input.
std::vector<StateNodeType> treeRecords(int n) {
  std::vector<StateNodeType> records;
  for (const std::string& name : makeDistinctNames(n, 6000U + static_cast<unsigned>(n), {})) {
    StateNodeType* node = bst_bed::initializeStateNodeFromData(name.c_str(), 55.0, -20.0, 110.0);
    // The record is copied out before clearTree releases the node it came from; the other order
    // would read freed memory.
    records.push_back(*node);
    bst_bed::clearTree(node);
  }
  return records;
}

StateNodeType* buildTree(const std::vector<StateNodeType>& records) {
  StateNodeType* tree = nullptr;
  for (const StateNodeType& record : records) {
    // insert hands back the root, which must be kept for the next call; the first call starts from
    // a null tree.
    tree = bst_bed::insert(tree, record);
  }
  return tree;
}

void timeTreeInserts(benchmark::State& state, int n) {
  const std::vector<StateNodeType> records = treeRecords(n);
  for (auto _ : state) {
    StateNodeType* tree = nullptr;
    state.SetIterationTime(measureSeconds([&] { tree = buildTree(records); }));
    // The order check and the clearing stay outside the measured lambda, so only the insertions
    // count. Clearing comes before the error test, so the tree is released on both paths.
    const bool ordered = bst_bed::checkBSTInvariants(tree);
    tree = bst_bed::clearTree(tree);
    if (!ordered) {
      state.SkipWithError("the tree lost its order");
      break;
    }
  }
}

void timeTreeSearches(benchmark::State& state, int n) {
  const std::vector<StateNodeType> records = treeRecords(n);
  // One tree serves every iteration, and building it is not timed.
  StateNodeType* tree = buildTree(records);
  for (auto _ : state) {
    int found = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (const StateNodeType& record : records) {
        found += bst_bed::search(tree, record) != nullptr ? 1 : 0;
      }
    }));
    // Each stored record is searched once and adds 1 when found, so any total below n means a
    // miss. Leaving by break still reaches the clearTree after the loop.
    if (found != n) {
      state.SkipWithError("a stored name was not found");
      break;
    }
  }
  tree = bst_bed::clearTree(tree);
}

// Takes the names from the records themselves, so the map gets the same text in the same order as
// the tree.
std::vector<std::string> mapKeys(int n) {
  std::vector<std::string> keys;
  for (const StateNodeType& record : treeRecords(n)) {
    keys.emplace_back(record.name);
  }
  return keys;
}

void timeMapInserts(benchmark::State& state, int n) {
  const std::vector<std::string> keys = mapKeys(n);
  for (auto _ : state) {
    // A fresh map each time keeps every emplace a real insertion; its destruction falls outside
    // the timed part.
    std::map<std::string, Temperatures> map;
    state.SetIterationTime(measureSeconds([&] {
      for (const std::string& key : keys) {
        map.emplace(key, Temperatures{55.0, -20.0, 110.0});
      }
    }));
    benchmark::DoNotOptimize(map.size());
  }
}

void timeMapSearches(benchmark::State& state, int n) {
  const std::vector<std::string> keys = mapKeys(n);
  std::map<std::string, Temperatures> map;
  for (const std::string& key : keys) {
    map.emplace(key, Temperatures{55.0, -20.0, 110.0});
  }
  for (auto _ : state) {
    int found = 0;
    state.SetIterationTime(measureSeconds([&] {
      for (const std::string& key : keys) {
        found += map.find(key) != map.end() ? 1 : 0;
      }
    }));
    // Using the count keeps the compiler from dropping the searches as dead code.
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

void registerBstBenchmarks(const BenchPlan& plan) {
  for (int n : plan.treeSizes) {
    registerCase(plan, "BST insert", n,
                 [n](benchmark::State& state) { timeTreeInserts(state, n); });
    registerCase(plan, "BST search, stored", n,
                 [n](benchmark::State& state) { timeTreeSearches(state, n); });
    registerCase(plan, "std::map emplace", n,
                 [n](benchmark::State& state) { timeMapInserts(state, n); });
    registerCase(plan, "std::map find, stored", n,
                 [n](benchmark::State& state) { timeMapSearches(state, n); });
  }
  // The labels carry no n, so one call after the loop names the pair for all sizes; they must
  // match the registered labels exactly.
  addComparison("BST insert", "std::map emplace");
  addComparison("BST search, stored", "std::map find, stored");
}
