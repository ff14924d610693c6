/*
 * Turns queue operations into list indexes: records enter at 0, pushing the others one place back,
 * and leave at size - 1. After enqueuing A, B and C the list reads C, B, A, and dequeue takes A.
 */
#include "QueueUtility.h"

#include "Observe.h"
#if DATA_ENGINE_HAS_CAPACITY
DataStructureType* createQueue(int capacity) { return createDataStructure(capacity); }
#else
DataStructureType* createQueue() { return createDataStructure(); }
#endif

DataStructureType* clearQueue(DataStructureType* queue) { return clearDataStructure(queue); }

bool enqueue(DataStructureType* queue, StateDataType newItem) {
  OBSERVE_ENQUEUE(newItem.name);
  return insertItemAtIndex(queue, 0, newItem);
}

bool dequeue(StateDataType& frontItem, DataStructureType* queue) {
  OBSERVE_DEQUEUE(getListSize(*queue) - 1);  // the front's position
  // An empty queue asks for index -1, which the engine refuses.
  return removeItemAtIndex(queue, frontItem, getListSize(*queue) - 1);
}

bool peekFront(StateDataType& frontItem, DataStructureType queue) {
  return getItemAtIndex(frontItem, queue, getListSize(queue) - 1);
}
