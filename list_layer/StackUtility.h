// A stack: a plain data-engine list whose top is its last record.
//
// Rules: pushing appends, popping and peeking take the last record, so the list read from index
// 0 upwards shows the bottom first and the top last. The stack has no bound of its own; its list
// grows as the engine allows. Popping or peeking an empty stack gives false and the empty record.

#ifndef LIST_LAYER_STACK_UTILITY_H_
#define LIST_LAYER_STACK_UTILITY_H_

#include "DataEngine.h"

// Returns a new empty stack: a list made with the given capacity.
DataStructureType* createStack(int capacity);

// Releases the stack; returns nullptr. Accepts nullptr.
DataStructureType* clearStack(DataStructureType* stack);

// Puts a copy of newItem on top; false only when the engine refuses it.
bool pushStack(DataStructureType* stack, StateDataType newItem);

// Takes the top record into poppedItem; false and the empty record when the stack is empty.
bool popStack(StateDataType& poppedItem, DataStructureType* stack);

// Copies the top record into topItem without changing the stack; false when it is empty.
bool peekTop(StateDataType& topItem, DataStructureType stack);

#endif  // LIST_LAYER_STACK_UTILITY_H_
