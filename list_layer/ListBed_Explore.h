// ArrayListBed and LinkedListBed in Explore: an iterator, a stack and a queue over the program's
// own data engine, driven one operation at a time by the commands of Explore_Command.h over the
// list layer's own functions. The same driver is compiled against each engine, as the list layer
// is; the array engine's capacity shows in its state reports.
//
// TEXT is a record as "name/population/growth/majority"; a record is typed as
// "NAME POPULATION GROWTH MAJORITY" (MAJORITY one character; a name over 63 characters is cut by
// its field, and a line says so). Every answer ends with the line
// "Iterator at I of N; stack S; queue Q" (the iterator's position and list size, the stack's and
// the queue's sizes). Operations:
//   insert RECORD, insertafter RECORD  insertAtCurrentIndex, insertAfterCurrentIndex: "Inserted
//                              TEXT", or "Refused: the iterator stands at no place to insert"
//   remove                     removeAtCurrentIndex: "Removed: TEXT" or "Refused: nothing to
//                              remove"
//   first, last, next, previous  the iterator's moves: "At TEXT", or "Refused: no record there"
//   push RECORD, pop, peek     the stack: "Pushed TEXT", "Popped: TEXT", "Top: TEXT", or
//                              "Refused: the stack is empty"
//   enqueue RECORD, dequeue, front  the queue: "Enqueued TEXT", "Dequeued: TEXT", "Front: TEXT",
//                              or "Refused: the queue is empty"
//   show                       displayData of the iterator's list, the stack and the queue
//                              (printed)
// The state reports are "iterator", "stack" and "queue" (list_layer/ListBed_States.cpp).

#ifndef LIST_LAYER_LISTBED_EXPLORE_H_
#define LIST_LAYER_LISTBED_EXPLORE_H_

#include "DataEngine.h"
#include "IteratorUtility.h"

// Slots of each new list of the array engine, as ArrayListBed's driver gives them.
constexpr int EXPLORE_LIST_CAPACITY = 10;

struct ExploreStructureType {
  IteratorType* iterator;    // owned, with its own list
  DataStructureType* stack;  // owned
  DataStructureType* queue;  // owned
};

#endif  // LIST_LAYER_LISTBED_EXPLORE_H_
