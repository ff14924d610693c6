// A max-heap of student records keyed on a random priority, laid out in a fixed-size array.
//
// Rules: position 0 is the root, the children of p are 2p + 1 and 2p + 2. Every parent's priority
// is at least its children's, and priorities are unique, so the root always holds the highest.
// Each record gets a new priority from the module's priority table when it is added; creating a
// heap replaces that table and seeds the generator, releasing a heap releases it, so only one heap
// at a time can draw priorities. The heap owns its array; records go in and come out as copies.
// With verboseFlag on, adds and removals print their trace to standard output; failures print
// nothing.

#ifndef HEAP_BED_HEAPUTILITY_H_
#define HEAP_BED_HEAPUTILITY_H_

#include "StudentUtility.h"

struct HeapType {
  StudentDataType* array;  // room for capacity records; positions below size are in use
  int size;                // records held
  int capacity;            // fixed at creation
};

// Returns a new empty heap with room for capacity records (none when capacity is below 1) and
// starts a new priority table of the same length.
HeapType* createHeapType(int capacity);

// Releases the heap, its array and the priority table; returns nullptr for the caller to store.
// Accepts nullptr and then does nothing.
HeapType* clearHeapType(HeapType* heap);

bool isEmpty(HeapType heap);

// Adds a record with a newly drawn priority. Returns false, and changes and prints nothing, when
// the heap is full or no unused priority is left to draw. Names are cut to 127 characters.
bool addStudentWithData(HeapType* heap, const char* name, int studentId, char gender, double gpa,
                        bool verboseFlag);

// addStudentWithData with the record's fields; the record's own priority is ignored.
bool addStudentFromElement(HeapType* heap, StudentDataType student, bool verboseFlag);

// Moves the highest-priority record into *removed. On an empty heap nothing changes, *removed
// included, and nothing is printed.
void removeItem(StudentDataType* removed, HeapType* heap, bool verboseFlag);

// Returns the height in links of a heap of count records: 0 below 2, else floor(log2 count).
int findTreeHeight(int count);

// Swaps the record at position upward while it outranks its parent, printing each swap when
// verboseFlag is on. Without the trace the record is moved into a hole instead (parents move down
// one level each, the record is written once), which leaves the same arrangement.
void privateBubbleUp(HeapType* heap, int position, bool verboseFlag);

// Swaps the record at position downward with its higher-ranking child while one outranks it,
// printing each swap when verboseFlag is on; without the trace it moves into a hole, as above.
void privateTrickleDown(HeapType* heap, int position, bool verboseFlag);

// Returns true when size lies from 0 to capacity, every parent outranks its children, and the
// priorities held are all different and all lie from MIN_PRIORITY to MAX_PRIORITY.
bool checkHeapInvariant(const HeapType* heap);

#endif  // HEAP_BED_HEAPUTILITY_H_
