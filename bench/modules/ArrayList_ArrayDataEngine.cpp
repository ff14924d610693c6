// ArrayListBed's data engine, compiled inside namespace array_engine. The linked engine implements
// the same functions over its own records.
#include "Module_Prelude.h"

namespace array_engine {
#include "array_list_bed/ArrayDataEngine.cpp"
}  // namespace array_engine
