// The registration function of each group of benchmarks; the main source calls them all once the
// plan is known.

#ifndef BENCH_BENCH_MAIN_H_
#define BENCH_BENCH_MAIN_H_

#include "Bench_Support.h"

// The five sorts and their peers (Sort_bench.cpp).
void registerSortBenchmarks(const BenchPlan& plan);

// The array engine beside std::vector (ArrayEngine_bench.cpp).
void registerArrayEngineBenchmarks(const BenchPlan& plan);

// The linked engine beside std::list (LinkedEngine_bench.cpp).
void registerLinkedEngineBenchmarks(const BenchPlan& plan);

// HeapBed's heap beside std::priority_queue (Heap_bench.cpp).
void registerHeapBenchmarks(const BenchPlan& plan);

// HashBed's table beside std::unordered_map, and its probe counts (Hash_bench.cpp).
void registerHashBenchmarks(const BenchPlan& plan);

// BstBed's tree beside std::map (Bst_bench.cpp).
void registerBstBenchmarks(const BenchPlan& plan);

// The file-input module beside a plain getc loop (FileInput_bench.cpp).
void registerFileInputBenchmarks(const BenchPlan& plan);

#endif  // BENCH_BENCH_MAIN_H_
