// HashBed's HashUtility, compiled inside namespace hash_bed. Its helpers in GeneralUtility share
// names with HeapBed's and BstBed's.
#include "Module_Prelude.h"

namespace hash_bed {
#include "hash_bed/HashUtility.cpp"
}  // namespace hash_bed
