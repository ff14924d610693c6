// Web build only: HeapBed's driver reaches addStudentWithData and removeItem through these probes,
// which call the module's functions and then report the heap's array: each position's priority
// and name, from the root.
#undef addStudentWithData
#undef removeItem

#include "HeapUtility.h"
#include "Probe_Report.h"

bool webProbeAddStudentWithData(HeapType* heap, const char* name, int studentId, char gender,
                                double gpa, bool verboseFlag);
void webProbeRemoveItem(StudentDataType* removed, HeapType* heap, bool verboseFlag);

namespace {

void reportHeap(const char* kind, const HeapType* heap) {
  probeBegin(kind);
  for (int at = 0; heap != nullptr && at < heap->size; at++) {
    probeNumber(heap->array[at].priority);
    probeName(heap->array[at].name);
  }
  probeEnd();
}

}  // namespace

bool webProbeAddStudentWithData(HeapType* heap, const char* name, int studentId, char gender,
                                double gpa, bool verboseFlag) {
  const bool added = addStudentWithData(heap, name, studentId, gender, gpa, verboseFlag);
  reportHeap("heap", heap);
  return added;
}

void webProbeRemoveItem(StudentDataType* removed, HeapType* heap, bool verboseFlag) {
  removeItem(removed, heap, verboseFlag);
  reportHeap("heap", heap);
}
