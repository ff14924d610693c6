// HeapBed's max-heap beside std::priority_queue: n additions, then n removals, on the same
// records and priorities.
//
// The module draws each added record's priority from 90 possible values, too few for a benchmark,
// so an addition here takes the steps of addStudentWithData after its draw, through the module's
// own interface: the record, with a priority chosen here, goes into the first free position and
// privateBubbleUp moves it up. Removals are removeItem itself. The priorities are a shuffled
// 1..n, so they stay unique as the heap requires. Both structures get their room for n records
// before the clock starts (the heap from createHeapType, the queue's vector from reserve), so
// neither pays for growing.

#include <algorithm>
#include <cstdio>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "Bench_Main.h"
#include "Bench_Support.h"

namespace heap_bed {
#include "heap_bed/HeapUtility.h"
}  // namespace heap_bed

namespace {

using heap_bed::StudentDataType;

std::vector<StudentDataType> studentRecords(int n) {
  std::vector<int> priorities(n);
  for (int index = 0; index < n; index++) {
    priorities[index] = index + 1;
  }
  std::mt19937 generator(3000U + static_cast<unsigned>(n));
  std::shuffle(priorities.begin(), priorities.end(), generator);
  std::vector<StudentDataType> students(n);
  const std::vector<SampleRecord> samples = makeSampleRecords(n, 3000U + static_cast<unsigned>(n));
  for (int index = 0; index < n; index++) {
    StudentDataType& student = students[index];
    std::snprintf(student.name, sizeof student.name, "%s", samples[index].name.c_str());
    student.studentId = 100000 + index;
    student.gender = samples[index].majority == 'D' ? 'F' : 'M';
    student.gpa = 2.0 + samples[index].growth * 10.0;
    student.priority = priorities[index];
  }
  return students;
}

// True when the removed priorities run n, n - 1, ..., 1.
bool removedInOrder(const std::vector<int>& removed) {
  for (std::size_t index = 0; index < removed.size(); index++) {
    if (removed[index] != static_cast<int>(removed.size() - index)) {
      return false;
    }
  }
  return true;
}

void timeHeap(benchmark::State& state, int n) {
  const std::vector<StudentDataType> students = studentRecords(n);
  std::vector<int> removed(n);
  for (auto _ : state) {
    heap_bed::HeapType* heap = heap_bed::createHeapType(n);
    StudentDataType out;
    state.SetIterationTime(measureSeconds([&] {
      for (const StudentDataType& student : students) {
        heap_bed::deepCopyStudentData(&heap->array[heap->size], student);
        heap_bed::privateBubbleUp(heap, heap->size, false);
        heap->size++;
      }
      for (int index = 0; index < n; index++) {
        heap_bed::removeItem(&out, heap, false);
        removed[index] = out.priority;
      }
    }));
    heap = heap_bed::clearHeapType(heap);
    if (!removedInOrder(removed)) {
      state.SkipWithError("the heap gave its records out of order");
      break;
    }
  }
}

struct LowerPriority {
  bool operator()(const StudentDataType& left, const StudentDataType& right) const {
    return left.priority < right.priority;
  }
};

void timePriorityQueue(benchmark::State& state, int n) {
  const std::vector<StudentDataType> students = studentRecords(n);
  std::vector<int> removed(n);
  for (auto _ : state) {
    // Room for n records is made before the clock starts, as createHeapType makes the heap's.
    std::vector<StudentDataType> storage;
    storage.reserve(static_cast<std::size_t>(n));
    std::priority_queue<StudentDataType, std::vector<StudentDataType>, LowerPriority> queue(
        LowerPriority(), std::move(storage));
    StudentDataType out;
    state.SetIterationTime(measureSeconds([&] {
      for (const StudentDataType& student : students) {
        queue.push(student);
      }
      for (int index = 0; index < n; index++) {
        out = queue.top();
        queue.pop();
        removed[index] = out.priority;
      }
    }));
    if (!removedInOrder(removed)) {
      state.SkipWithError("the queue gave its records out of order");
      break;
    }
  }
}

}  // namespace

void registerHeapBenchmarks(const BenchPlan& plan) {
  for (int n : plan.heapSizes) {
    registerCase(plan, "heap add then remove", n,
                 [n](benchmark::State& state) { timeHeap(state, n); });
    registerCase(plan, "std::priority_queue push then pop", n,
                 [n](benchmark::State& state) { timePriorityQueue(state, n); });
  }
  addComparison("heap add then remove", "std::priority_queue push then pop");
}
