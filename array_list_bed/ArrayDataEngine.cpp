/*
 * Keeps state records in list order in a heap array and finds, inserts, removes and copies them by
 * slot number. An insertion first makes room, then shifts the later records up one slot; a removal
 * shifts them back down. Calls that only read take the descriptor by value, which copies the array
 * pointer and the two counts but not the records. A list runs from createDataStructure to
 * clearDataStructure, after which no copy of its descriptor may be used.
 */
#include "ArrayDataEngine.h"

#include <cstdio>
#include <cstring>

#include "Observe.h"
// Doubles the capacity when the list is full, keeping every record in its slot.
static void privateCheckForResize(DataStructureType* dataStructure) {
  if (dataStructure->size != dataStructure->capacity) {
    return;
  }
  int newCapacity = dataStructure->capacity * 2;
  OBSERVE_RESIZE(dataStructure->capacity, newCapacity);
  StateDataType* newItems = new StateDataType[newCapacity];
  for (int index = 0; index < dataStructure->size; index++) {
    deepCopyData(newItems[index], dataStructure->items[index]);
  }
  // The old array is freed only after its records are copied. A descriptor copied by value before
  // this point still holds the old address.
  delete[] dataStructure->items;
  dataStructure->items = newItems;
  dataStructure->capacity = newCapacity;
}

DataStructureType* createDataStructure(int capacity) {
  // Growth works by doubling, and twice 0 is still 0, so the capacity must start at 1 or more.
  if (capacity < 1) {
    capacity = 1;
  }
  DataStructureType* dataStructure = new DataStructureType;
  dataStructure->items = new StateDataType[capacity];
  dataStructure->size = 0;
  dataStructure->capacity = capacity;
  return dataStructure;
}

// Accepts null. The null result lets the caller overwrite its own pointer in the same statement,
// as in list = clearDataStructure(list).
DataStructureType* clearDataStructure(DataStructureType* dataStructure) {
  if (dataStructure != nullptr) {
    delete[] dataStructure->items;
    delete dataStructure;
  }
  return nullptr;
}

int getListSize(DataStructureType dataStructure) { return dataStructure.size; }

bool listIsEmpty(DataStructureType dataStructure) { return dataStructure.size == 0; }

bool getItemAtIndex(StateDataType& returnItem, DataStructureType dataStructure, int index) {
  if (index < 0 || index >= dataStructure.size) {
    setItemToEmpty(returnItem);
    return false;
  }
  deepCopyData(returnItem, dataStructure.items[index]);
  return true;
}

bool insertItemAtIndex(DataStructureType* dataStructure, int index, StateDataType newItem) {
  // An index equal to size is valid here and appends; lookup and removal reject it.
  if (index < 0 || index > dataStructure->size) {
    return false;
  }
  privateCheckForResize(dataStructure);
  // Runs from the last record down so that no record is overwritten before it has moved. With size
  // 3 and index 1, slot 2 goes to 3, then 1 to 2, and slot 1 is free. The first move writes slot
  // size, so the resize must come before it.
  for (int slot = dataStructure->size - 1; slot >= index; slot--) {
    OBSERVE_MOVE(slot, slot + 1);
    dataStructure->items[slot + 1] = dataStructure->items[slot];
  }
  OBSERVE_PLACEMENT(index, newItem.name);
  deepCopyData(dataStructure->items[index], newItem);
  dataStructure->size++;
  return true;
}

bool removeItemAtIndex(DataStructureType* dataStructure, StateDataType& removedItem, int index) {
  if (index < 0 || index >= dataStructure->size) {
    setItemToEmpty(removedItem);
    return false;
  }
  OBSERVE_REMOVAL(index, dataStructure->items[index].name);
  // The record must be copied out first, because the shift below overwrites its slot.
  deepCopyData(removedItem, dataStructure->items[index]);
  for (int slot = index; slot < dataStructure->size - 1; slot++) {
    OBSERVE_MOVE(slot + 1, slot);
    dataStructure->items[slot] = dataStructure->items[slot + 1];
  }
  dataStructure->size--;
  return true;
}

void copyDataList(DataStructureType* destination, DataStructureType source) {
  destination->size = 0;
  if (destination->capacity != source.capacity) {
    return;
  }
  privateCheckForResize(destination);
  for (int index = 0; index < source.size; index++) {
    deepCopyData(destination->items[index], source.items[index]);
    destination->size++;
  }
}

void displayData(DataStructureType dataStructure, const char* label) {
  if (listIsEmpty(dataStructure)) {
    std::printf("Data not found - Display aborted\n");
    return;
  }
  std::printf("Display Data - %s\n", label);
  for (int index = 0; index < dataStructure.size; index++) {
    const StateDataType& item = dataStructure.items[index];
    // A record prints as "Missouri, 6154913, 0.028000, R", since %f gives six decimals.
    std::printf("%s, ", item.name);
    std::printf("%d, ", item.population);
    std::printf("%f, ", item.growth);
    std::printf("%c\n", item.majority);
  }
}

void deepCopyData(StateDataType& destination, StateDataType source) {
  // the whole fixed-size record in one copy; terminating the name's last byte then cuts it to 63
  // characters exactly as a bounded name copy would (bytes after a terminator are never read)
  destination = source;
  destination.name[STATE_NAME_SIZE - 1] = '\0';
}

void setItemToEmpty(StateDataType& item) {
  item.name[0] = '\0';
  item.population = 0;
  item.growth = 0.0;
  item.majority = 'x';
}
