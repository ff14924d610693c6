/*
 * Keeps a position beside a list the iterator owns and turns each move, insertion or removal into
 * an index call on the data engine. The moves set currentIndex first and then let getItemAtIndex
 * decide whether a record is there, so a move can change the position and still give false.
 */
#include "IteratorUtility.h"

#include "Observe.h"
IteratorType* createIterator(int capacity) {
  IteratorType* iterator = new IteratorType;
  iterator->listPtr = createDataStructure(capacity);
  iterator->currentIndex = 0;
  return iterator;
}

IteratorType* clearIterator(IteratorType* iterator) {
  if (iterator != nullptr) {
    iterator->listPtr = clearDataStructure(iterator->listPtr);
    delete iterator;
  }
  return nullptr;
}

bool getFirst(IteratorType* iterator, StateDataType& returnItem) {
  iterator->currentIndex = 0;
  OBSERVE_ITERATOR(iterator->currentIndex);
  return getItemAtIndex(returnItem, *iterator->listPtr, iterator->currentIndex);
}

bool getLast(IteratorType* iterator, StateDataType& returnItem) {
  iterator->currentIndex = getListSize(*iterator->listPtr) - 1;
  OBSERVE_ITERATOR(iterator->currentIndex);
  return getItemAtIndex(returnItem, *iterator->listPtr, iterator->currentIndex);
}

// With 3 records and index 2, the index becomes 3 and the read fails; a further call stops at the
// check, so the index cannot run beyond the size.
bool getNext(IteratorType* iterator, StateDataType& returnItem) {
  if (iterator->currentIndex == getListSize(*iterator->listPtr)) {
    return false;
  }
  iterator->currentIndex++;
  OBSERVE_ITERATOR(iterator->currentIndex);
  return getItemAtIndex(returnItem, *iterator->listPtr, iterator->currentIndex);
}

bool getPrevious(IteratorType* iterator, StateDataType& returnItem) {
  if (iterator->currentIndex == 0) {
    return false;
  }
  iterator->currentIndex--;
  OBSERVE_ITERATOR(iterator->currentIndex);
  return getItemAtIndex(returnItem, *iterator->listPtr, iterator->currentIndex);
}

bool insertAtCurrentIndex(IteratorType* iterator, StateDataType newItem) {
  return insertItemAtIndex(iterator->listPtr, iterator->currentIndex, newItem);
}

bool insertAfterCurrentIndex(IteratorType* iterator, StateDataType newItem) {
  return insertItemAtIndex(iterator->listPtr, iterator->currentIndex + 1, newItem);
}

// Past the end, the index steps back first: with 5 records and index 5, record 4 goes, leaving
// index 4 equal to the new size, so repeated calls eat the list from its end.
bool removeAtCurrentIndex(IteratorType* iterator, StateDataType& removedItem) {
  if (iterator->currentIndex == getListSize(*iterator->listPtr)) {
    OBSERVE_ITERATOR(iterator->currentIndex - 1);
    iterator->currentIndex--;
  }
  return removeItemAtIndex(iterator->listPtr, removedItem, iterator->currentIndex);
}
