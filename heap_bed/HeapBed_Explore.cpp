/*
 * Runs add, remove and clear on one heap and turns each outcome into answer text. The operations
 * are reached through the table near the end, and each receives the session structure that
 * createExploreStructure builds. A handler returns false only when its words cannot be read,
 * before the heap is touched; a refusal by the heap still returns true and reports the size. The
 * priority table behind the heap is shared by the whole program, so only one heap can be in use at
 * a time.
 */
#include "HeapBed_Explore.h"

#include <cstdlib>
#include <set>
#include <string>

#include "Explore_Command.h"
#include "Observe.h"
#include "Random_Seed_Utility.h"

// The module's trace of every swap is printed.
constexpr bool VERBOSE_TRACE = true;

static std::string privateStudentText(const StudentDataType& student) {
  char text[STUDENT_TEXT_SIZE];
  studentDataToString(text, student);
  return exploreLineOf(text);
}

static std::string privateSizeLine(const HeapType* heap) {
  return formatExplore("\nSize: %d of %d", heap->size, heap->capacity);
}

// A new heap whose priorities the module draws from seed.
static HeapType* privateCreateHeap(std::uint32_t seed) {
  // The variable must be set before createHeapType, whose INIT_RANDOM_ARRAY call seeds the
  // generator; the final 1 replaces a value left by an earlier heap.
  const std::string text = std::to_string(seed);
  setenv(SEED_VARIABLE_NAME, text.c_str(), 1);
  return createHeapType(EXPLORE_HEAP_CAPACITY);
}

// The record whose priority was not held before, after a successful addition.
static const StudentDataType* privateNewRecord(const HeapType* heap,
                                               const std::set<int>& priorities) {
  // The whole array is searched because bubbling up may have moved the new record from the end to
  // any level.
  for (int index = 0; index < heap->size; index++) {
    if (priorities.count(heap->array[index].priority) == 0) {
      return &heap->array[index];
    }
  }
  return nullptr;
}

// Requires words[1] to words[4] to exist; they are indexed without a check here.
static bool privateAdd(ExploreStructureType* structure, const ExploreWordsType& words,
                       std::string* answer) {
  int studentId = 0;
  double gpa = 0.0;
  if (!readExploreInteger(words[2], -2147483647 - 1, 2147483647, &studentId, answer) ||
      !readExploreReal(words[4], &gpa, answer)) {
    return false;
  }
  if (words[3].size() != 1) {
    *answer = "error: the gender is one character";
    return false;
  }
  HeapType* heap = structure->heap;
  // Taken before the addition, which reports only success and not the priority drawn.
  std::set<int> priorities;
  for (int index = 0; index < heap->size; index++) {
    priorities.insert(heap->array[index].priority);
  }
  // With 50 slots, 50 additions and one removal leave size 49 but a full priority table, so the
  // next addition fails for lack of a priority, not of room.
  if (addStudentWithData(heap, words[1].c_str(), studentId, words[3][0], gpa, VERBOSE_TRACE)) {
    const StudentDataType* added = privateNewRecord(heap, priorities);
    *answer = formatExplore("Added: %s (seed %lu)", privateStudentText(*added).c_str(),
                            static_cast<unsigned long>(structure->seed));
    noteExploreCut(answer, words[1], STUDENT_NAME_SIZE - 1);
  } else {
    *answer = heap->size == heap->capacity ? "Refused: the heap is full"
                                           : "Refused: no unused priority is left";
  }
  *answer += privateSizeLine(heap);
  return true;
}

static bool privateRemove(ExploreStructureType* structure, const ExploreWordsType&,
                          std::string* answer) {
  HeapType* heap = structure->heap;
  // removeItem leaves its output unwritten on an empty heap, so this test must come first.
  if (isEmpty(*heap)) {
    *answer = "Refused: the heap is empty";
  } else {
    StudentDataType removed;
    removeItem(&removed, heap, VERBOSE_TRACE);
    *answer = "Removed: " + privateStudentText(removed);
  }
  *answer += privateSizeLine(heap);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  // Release comes before creation: the other order would discard the new heap's priority table.
  structure->heap = clearHeapType(structure->heap);
  structure->heap = privateCreateHeap(structure->seed);
  *answer = formatExplore("Heap cleared (seed %lu)", static_cast<unsigned long>(structure->seed));
  *answer += privateSizeLine(structure->heap);
  return true;
}

const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"add", "NAME ID GENDER GPA", 4, 4, privateAdd},
    {"remove", "", 0, 0, privateRemove},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

ExploreStructureType* createExploreStructure(std::uint32_t seed) {
  return new ExploreStructureType{privateCreateHeap(seed), seed};
}

ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearHeapType(structure->heap);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  OBSERVE_STATE("heap", structure->heap);
}
