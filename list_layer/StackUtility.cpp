/*
 * Works at the far end of the list, so a push or pop moves no other record.
 */
#include "StackUtility.h"

#include "Observe.h"
DataStructureType* createStack(int capacity) { return createDataStructure(capacity); }

DataStructureType* clearStack(DataStructureType* stack) { return clearDataStructure(stack); }

bool pushStack(DataStructureType* stack, StateDataType newItem) {
  OBSERVE_PUSH(newItem.name);
  // The size is the index just past the top, valid for insertion but not for retrieval.
  return insertItemAtIndex(stack, getListSize(*stack), newItem);
}

bool popStack(StateDataType& poppedItem, DataStructureType* stack) {
  OBSERVE_POP(getListSize(*stack) - 1);  // the top's position
  // On an empty stack this is index -1, refused with the empty record.
  return removeItemAtIndex(stack, poppedItem, getListSize(*stack) - 1);
}

bool peekTop(StateDataType& topItem, DataStructureType stack) {
  return getItemAtIndex(topItem, stack, getListSize(stack) - 1);
}
