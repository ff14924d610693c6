// SquareSortBed's StateUtilities, compiled inside namespace square_sort. LogSortBed's module
// defines the same record and several of the same functions.
#include "Module_Prelude.h"

namespace square_sort {
#include "square_sort_bed/StateUtilities.cpp"
}  // namespace square_sort
