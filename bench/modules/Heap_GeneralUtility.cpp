// HeapBed's GeneralUtility, compiled inside namespace heap_bed. HashBed has a different module of
// the same name, and BstBed defines some of the same helpers.
#include "Module_Prelude.h"

namespace heap_bed {
#include "heap_bed/GeneralUtility.cpp"
}  // namespace heap_bed
