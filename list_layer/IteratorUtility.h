// An iterator: a list of its own with a current position that moves one record at a time.
//
// Rules: the iterator creates, owns and releases its list; records enter it only through the
// insertions below. currentIndex designates a record (0 to size - 1) or stands past the end
// (size): getNext puts it there after the last record and removing the last record leaves it
// there. getLast on an empty list makes it -1. Reads copy the record into the caller's record and
// give false with the empty record when there is none, except that getNext past the end and
// getPrevious at index 0 leave the caller's record untouched.

#ifndef LIST_LAYER_ITERATOR_UTILITY_H_
#define LIST_LAYER_ITERATOR_UTILITY_H_

#include "DataEngine.h"

struct IteratorType {
  DataStructureType* listPtr;  // the iterator's own list
  int currentIndex;            // current position; 0 when created
};

// Returns a new iterator over a new empty list of the given capacity, at index 0.
IteratorType* createIterator(int capacity);

// Releases the iterator's list and the iterator; returns nullptr. Accepts nullptr.
IteratorType* clearIterator(IteratorType* iterator);

// Moves to index 0 and copies that record; false on an empty list.
bool getFirst(IteratorType* iterator, StateDataType& returnItem);

// Moves to the last index and copies that record; false on an empty list (index -1).
bool getLast(IteratorType* iterator, StateDataType& returnItem);

// Steps one record forward and copies it; false past the last record, and false with nothing
// changed when already past the end.
bool getNext(IteratorType* iterator, StateDataType& returnItem);

// Steps one record back and copies it; false with nothing changed at index 0.
bool getPrevious(IteratorType* iterator, StateDataType& returnItem);

// Inserts newItem at the current index, which does not move; false for an index the list lacks.
bool insertAtCurrentIndex(IteratorType* iterator, StateDataType newItem);

// Inserts newItem just after the current index, which does not move; false beyond the list.
bool insertAfterCurrentIndex(IteratorType* iterator, StateDataType newItem);

// Removes the current record (the last one when past the end) into removedItem; the index then
// designates the following record. False and the empty record when there is nothing to remove.
bool removeAtCurrentIndex(IteratorType* iterator, StateDataType& removedItem);

#endif  // LIST_LAYER_ITERATOR_UTILITY_H_
