#include "StackUtility.h"

DataStructureType* createStack(int capacity) { return createDataStructure(capacity); }

DataStructureType* clearStack(DataStructureType* stack) { return clearDataStructure(stack); }

bool pushStack(DataStructureType* stack, StateDataType newItem) {
  return insertItemAtIndex(stack, getListSize(*stack), newItem);
}

bool popStack(StateDataType& poppedItem, DataStructureType* stack) {
  return removeItemAtIndex(stack, poppedItem, getListSize(*stack) - 1);
}

bool peekTop(StateDataType& topItem, DataStructureType stack) {
  return getItemAtIndex(topItem, stack, getListSize(stack) - 1);
}
