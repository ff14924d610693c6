// HeapBed in Explore: the student max-heap, driven one operation at a time by the commands of
// Explore_Command.h over HeapUtility's own functions, its trace printed (verbose) as the module
// prints it.
//
// The heap holds at most EXPLORE_HEAP_CAPACITY records, as HeapBed's does, and its priorities
// are drawn by the module from the session's seed: the driver sets TESTBED_SEED to the seed
// before createHeapType, which seeds the module's generator from it. "seed N" therefore starts an
// empty heap whose draws come from N. The module never hands out a priority twice within one
// heap, removals included, and its table holds one priority per slot, so a heap that has drawn
// EXPLORE_HEAP_CAPACITY priorities refuses further additions until "seed" or "clear".
//
// Operations and their answers (TEXT is the module's studentDataToString without its line break):
//   add NAME ID GENDER GPA   addStudentWithData; "Added: TEXT (seed S)" with the drawn priority,
//                            or "Refused: the heap is full" or "Refused: no unused priority is
//                            left"; a name over 127 characters is cut by its field, and a line
//                            says so; GENDER is one character
//   remove                   removeItem of the top; "Removed: TEXT" or "Refused: the heap is
//                            empty"
//   clear                    a new empty heap from the same seed; "Heap cleared (seed S)"
// Every answer ends with the line "Size: N of 50".
// The state report is "heap" (heap_bed/HeapBed_States.cpp).

#ifndef HEAP_BED_HEAPBED_EXPLORE_H_
#define HEAP_BED_HEAPBED_EXPLORE_H_

#include <cstdint>

#include "HeapUtility.h"

// Records the heap holds, as many as HeapBed's driver gives it.
constexpr int EXPLORE_HEAP_CAPACITY = 50;

struct ExploreStructureType {
  HeapType* heap;      // owned
  std::uint32_t seed;  // what the heap's priorities are drawn from
};

#endif  // HEAP_BED_HEAPBED_EXPLORE_H_
