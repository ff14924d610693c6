#include "QueueUtility.h"

#if DATA_ENGINE_HAS_CAPACITY
DataStructureType* createQueue(int capacity) { return createDataStructure(capacity); }
#else
DataStructureType* createQueue() { return createDataStructure(); }
#endif

DataStructureType* clearQueue(DataStructureType* queue) { return clearDataStructure(queue); }

bool enqueue(DataStructureType* queue, StateDataType newItem) {
  return insertItemAtIndex(queue, 0, newItem);
}

bool dequeue(StateDataType& frontItem, DataStructureType* queue) {
  return removeItemAtIndex(queue, frontItem, getListSize(*queue) - 1);
}

bool peekFront(StateDataType& frontItem, DataStructureType queue) {
  return getItemAtIndex(frontItem, queue, getListSize(queue) - 1);
}
