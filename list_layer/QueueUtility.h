// A queue: a plain data-engine list whose rear is index 0 and whose front is its last record.
//
// Rules: enqueuing inserts at index 0, dequeuing and peeking take the last record, so the record
// that has waited longest is always the last one and the list read from index 0 upwards shows
// the rear first and the front last. The queue has no bound of its own. Dequeuing or peeking an
// empty queue gives false and the empty record. Over an engine without capacity, createQueue
// takes no number.

#ifndef LIST_LAYER_QUEUE_UTILITY_H_
#define LIST_LAYER_QUEUE_UTILITY_H_

#include "DataEngine.h"

#if DATA_ENGINE_HAS_CAPACITY
// Returns a new empty queue: a list made with the given capacity.
DataStructureType* createQueue(int capacity);
#else
// Returns a new empty queue.
DataStructureType* createQueue();
#endif

// Releases the queue; returns nullptr. Accepts nullptr.
DataStructureType* clearQueue(DataStructureType* queue);

// Puts a copy of newItem at the rear; false only when the engine refuses it.
bool enqueue(DataStructureType* queue, StateDataType newItem);

// Takes the front record into frontItem; false and the empty record when the queue is empty.
bool dequeue(StateDataType& frontItem, DataStructureType* queue);

// Copies the front record into frontItem without changing the queue; false when it is empty.
bool peekFront(StateDataType& frontItem, DataStructureType queue);

#endif  // LIST_LAYER_QUEUE_UTILITY_H_
