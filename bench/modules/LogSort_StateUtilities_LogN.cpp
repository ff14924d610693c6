// LogSortBed's StateUtilities_LogN, compiled inside namespace log_sort. SquareSortBed's module
// defines the same record and several of the same functions.
#include "Module_Prelude.h"

namespace log_sort {
#include "log_sort_bed/StateUtilities_LogN.cpp"
}  // namespace log_sort
