// BstBed's BST_Utility, compiled inside namespace bst_bed. Its string helpers share names with
// HeapBed's and HashBed's.
#include "Module_Prelude.h"

namespace bst_bed {
#include "bst_bed/BST_Utility.cpp"
}  // namespace bst_bed
