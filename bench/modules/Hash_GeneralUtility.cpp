// HashBed's GeneralUtility, compiled inside namespace hash_bed. HeapBed has a different module of
// the same name, and BstBed defines some of the same helpers.
#include "Module_Prelude.h"

namespace hash_bed {
#include "hash_bed/GeneralUtility.cpp"
}  // namespace hash_bed
