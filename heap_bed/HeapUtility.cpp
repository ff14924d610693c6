#include "HeapUtility.h"

#include <cstdio>

#include "GeneralUtility.h"
#include "Observe.h"

static int privateParentOf(int position) { return (position - 1) / 2; }

// Records hold their name terminated within its field, so a whole-record copy is a full copy.
static void privateSwapRecords(HeapType* heap, int first, int second) {
  OBSERVE_SWAP(first, second);
  const StudentDataType kept = heap->array[first];
  heap->array[first] = heap->array[second];
  heap->array[second] = kept;
}

// Prints the format with the text of one record in place of its %s.
static void privatePrintRecord(const char* format, StudentDataType record) {
  char text[STUDENT_TEXT_SIZE];
  studentDataToString(text, record);
  std::printf(format, text);
}

// Returns the child of position to swap with, or -1 when no child outranks priority. Each child
// is compared with priority, and the two children with each other only when both outrank it.
static int privateChooseChild(const HeapType* heap, int position, int priority) {
  const int left = 2 * position + 1;
  const int right = 2 * position + 2;
  if (left >= heap->size) {
    return -1;  // a leaf: no child to look at
  }
  OBSERVE_CHILDREN(position, priority);  // the children of position, against the record's priority
  OBSERVE_COMPARISON(left, position);    // the left child against the record at position
  const bool leftQualifies = heap->array[left].priority > priority;
  bool rightQualifies = false;
  if (right < heap->size) {
    OBSERVE_COMPARISON(right, position);  // the right child against the record at position
    rightQualifies = heap->array[right].priority > priority;
  }
  if (leftQualifies && rightQualifies) {
    OBSERVE_COMPARISON(left, right);  // the two children against each other
    return heap->array[left].priority > heap->array[right].priority ? left : right;
  }
  if (leftQualifies) {
    return left;
  }
  return rightQualifies ? right : -1;
}

// Without a trace nothing shows the record passing each level, so the walks below move it into
// a hole: each parent (or chosen child) is copied one level along and the record is written once,
// where the swaps would have left it. The final arrangement is the one the swaps give.

// Moves record up from the hole at position, whose parent it outranks (the caller has compared
// the two): the parent moves down into the hole, then each level above is compared once, until
// a parent outranks the record or the hole reaches the root. Returns where the record is written.
static int privateHoleUp(HeapType* heap, int position, const StudentDataType& record) {
  int parent = privateParentOf(position);
  while (true) {
    OBSERVE_MOVE(parent, position);
    heap->array[position] = heap->array[parent];
    position = parent;
    if (position == 0) {
      break;
    }
    parent = privateParentOf(position);
    OBSERVE_COMPARISON(parent, position);  // the parent against the record in the hole
    if (heap->array[parent].priority >= record.priority) {
      break;
    }
  }
  OBSERVE_PLACEMENT(position, record.priority);
  heap->array[position] = record;
  return position;
}

// Moves record down from the hole at position, over the records below size.
static void privateHoleDown(HeapType* heap, int position, const StudentDataType& record) {
  for (int child = privateChooseChild(heap, position, record.priority); child >= 0;
       child = privateChooseChild(heap, position, record.priority)) {
    OBSERVE_MOVE(child, position);
    heap->array[position] = heap->array[child];
    position = child;
  }
  OBSERVE_PLACEMENT(position, record.priority);
  heap->array[position] = record;
}

HeapType* createHeapType(int capacity) {
  HeapType* heap = new HeapType;
  heap->capacity = capacity > 0 ? capacity : 0;
  heap->size = 0;
  heap->array = new StudentDataType[heap->capacity > 0 ? heap->capacity : 1];
  privateGenUniqueRandom(heap->capacity, INIT_RANDOM_ARRAY);
  return heap;
}

HeapType* clearHeapType(HeapType* heap) {
  if (heap == nullptr) {
    return nullptr;
  }
  delete[] heap->array;
  privateGenUniqueRandom(heap->capacity, CLEAR_RANDOM_ARRAY);
  delete heap;
  return nullptr;
}

bool isEmpty(HeapType heap) { return heap.size == 0; }

bool addStudentWithData(HeapType* heap, const char* name, int studentId, char gender, double gpa,
                        bool verboseFlag) {
  if (heap->size >= heap->capacity) {
    return false;
  }
  const int priority = privateGenUniqueRandom(heap->capacity, GET_UNIQUE_RANDOM);
  if (priority == NO_PRIORITY) {
    return false;
  }
  OBSERVE_PLACEMENT(heap->size, priority);  // the new record at the end, before it rises
  StudentDataType* record = &heap->array[heap->size];
  privateCopyString(record->name, name, STUDENT_NAME_SIZE);
  record->studentId = studentId;
  record->gender = gender;
  record->gpa = gpa;
  record->priority = priority;
  if (verboseFlag) {
    privatePrintRecord("\nAdding new student: %s\n", *record);
  }
  privateBubbleUp(heap, heap->size, verboseFlag);
  heap->size++;
  return true;
}

bool addStudentFromElement(HeapType* heap, StudentDataType student, bool verboseFlag) {
  return addStudentWithData(heap, student.name, student.studentId, student.gender, student.gpa,
                            verboseFlag);
}

void removeItem(StudentDataType* removed, HeapType* heap, bool verboseFlag) {
  if (heap->size <= 0) {
    return;
  }
  OBSERVE_REMOVAL(0, heap->array[0].priority);
  *removed = heap->array[0];
  heap->size--;
  if (!verboseFlag) {
    // The last record, now just past size, is read in place: the hole never reaches it.
    privateHoleDown(heap, 0, heap->array[heap->size]);
    return;
  }
  OBSERVE_MOVE(heap->size, 0);
  heap->array[0] = heap->array[heap->size];
  // the trace text is made only when it is printed
  char text[STUDENT_TEXT_SIZE];
  studentDataToString(text, *removed);
  std::printf("\nRemoving student: %s\n", text);
  privateTrickleDown(heap, 0, true);
  std::printf("%s removed\n", text);
}

int findTreeHeight(int count) {
  if (count < 2) {
    return 0;
  }
  return 1 + findTreeHeight(count / 2);
}

void privateBubbleUp(HeapType* heap, int position, bool verboseFlag) {
  if (position <= 0 || position >= heap->capacity) {
    return;
  }
  const int parent = privateParentOf(position);
  OBSERVE_COMPARISON(parent, position);
  if (heap->array[parent].priority >= heap->array[position].priority) {
    return;
  }
  if (!verboseFlag) {
    // The record outranks its parent, compared once above; the hole walk moves the parent
    // down and compares from the level above on.
    const StudentDataType record = heap->array[position];
    privateHoleUp(heap, position, record);
    return;
  }
  privateSwapRecords(heap, parent, position);
  std::printf("   - Bubble up swap:\n");
  privatePrintRecord("     - moving up child: %s", heap->array[parent]);
  privatePrintRecord("     - moving down parent: %s\n", heap->array[position]);
  privateBubbleUp(heap, parent, true);
}

void privateTrickleDown(HeapType* heap, int position, bool verboseFlag) {
  if (position < 0 || position >= heap->size) {
    return;
  }
  if (!verboseFlag) {
    const StudentDataType record = heap->array[position];
    privateHoleDown(heap, position, record);
    return;
  }
  const int child = privateChooseChild(heap, position, heap->array[position].priority);
  if (child < 0) {
    return;
  }
  std::printf("   - Trickle down swap:\n");
  privatePrintRecord("     - moving down parent:%s", heap->array[position]);
  privatePrintRecord(child == 2 * position + 1 ? "     - moving up left child:%s\n"
                                               : "     - moving up right child:%s\n",
                     heap->array[child]);
  privateSwapRecords(heap, position, child);
  privateTrickleDown(heap, child, true);
}

bool checkHeapInvariant(const HeapType* heap) {
  if (heap->size < 0 || heap->size > heap->capacity) {
    return false;
  }
  for (int position = 0; position < heap->size; position++) {
    const int priority = heap->array[position].priority;
    if (priority < MIN_PRIORITY || priority > MAX_PRIORITY) {
      return false;
    }
    if (position > 0 && heap->array[privateParentOf(position)].priority < priority) {
      return false;
    }
    for (int other = 0; other < position; other++) {
      if (heap->array[other].priority == priority) {
        return false;
      }
    }
  }
  return true;
}
