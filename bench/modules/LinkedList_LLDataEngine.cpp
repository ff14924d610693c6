// LinkedListBed's data engine, compiled inside namespace linked_engine. The array engine implements
// the same functions over its own records.
#include "Module_Prelude.h"

namespace linked_engine {
#include "linked_list_bed/LLDataEngine.cpp"
}  // namespace linked_engine
