// HeapBed's StudentUtility, compiled inside namespace heap_bed. Its helpers in GeneralUtility share
// names with HashBed's and BstBed's.
#include "Module_Prelude.h"

namespace heap_bed {
#include "heap_bed/StudentUtility.cpp"
}  // namespace heap_bed
