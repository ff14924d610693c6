#include "LLDataEngine.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "Observe.h"

// Copies source into the name field destination, terminator included, never past the field.
static void privateCopyString(char* destination, const char* source) {
  const std::size_t length = strnlen(source, STATE_NAME_SIZE - 1);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
}

// Returns a new unlinked node holding a copy of name (cut to 63 characters) and the three values.
static StateDataType* privateCreateNodeFromData(const char* name, int population, double growth,
                                                char majority) {
  StateDataType* node = new StateDataType;
  privateCopyString(node->name, name);
  node->population = population;
  node->growth = growth;
  node->majority = majority;
  node->nextPtr = nullptr;
  return node;
}

// Returns a new unlinked node holding the four data fields of item.
static StateDataType* privateCreateNodeFromNode(StateDataType item) {
  return privateCreateNodeFromData(item.name, item.population, item.growth, item.majority);
}

// Releases node and every node after it, one at a time; returns nullptr.
static StateDataType* privateClearDataStructureHelper(StateDataType* node) {
  while (node != nullptr) {
    StateDataType* follower = node->nextPtr;
    delete node;
    node = follower;
  }
  return nullptr;
}

// Returns the link that holds the record at index: the list's own first-record link for index 0,
// otherwise the nextPtr of the record at index - 1. Gives nullptr for a negative index or when
// the list has no record at index - 1; walks no further than that record.
static StateDataType** privateFindLink(DataStructureType* dataStructure, int index) {
  if (index < 0) {
    return nullptr;
  }
  StateDataType** link = dataStructure;
  for (int counter = 0; counter < index; counter++) {
    if (*link == nullptr) {
      return nullptr;
    }
    OBSERVE_VISIT((*link)->name);
    link = &(*link)->nextPtr;
  }
  return link;
}

DataStructureType* createDataStructure(int /*ignoredCapacity*/) {
  return new DataStructureType(nullptr);
}

DataStructureType* clearDataStructure(DataStructureType* dataStructure) {
  if (dataStructure != nullptr) {
    if (!listIsEmpty(*dataStructure)) {
      *dataStructure = privateClearDataStructureHelper(*dataStructure);
    }
    delete dataStructure;
  }
  return nullptr;
}

int getListSize(DataStructureType dataStructure) {
  int count = 0;
  for (const StateDataType* node = dataStructure; node != nullptr; node = node->nextPtr) {
    count++;
  }
  return count;
}

bool listIsEmpty(DataStructureType dataStructure) { return dataStructure == nullptr; }

bool getItemAtIndex(StateDataType& returnItem, DataStructureType dataStructure, int index) {
  int counter = 0;
  for (const StateDataType* node = dataStructure; node != nullptr; node = node->nextPtr) {
    if (counter == index) {
      deepCopyData(returnItem, node);
      return true;
    }
    counter++;
  }
  setItemToEmpty(returnItem);
  return false;
}

bool insertItemAtIndex(DataStructureType* dataStructure, int index, StateDataType newItem) {
  StateDataType** link = privateFindLink(dataStructure, index);
  if (link == nullptr) {
    return false;
  }
  StateDataType* newNode = privateCreateNodeFromNode(newItem);
  OBSERVE_PLACEMENT(index, newNode->name);
  newNode->nextPtr = *link;
  *link = newNode;
  return true;
}

bool removeItemAtIndex(DataStructureType* dataStructure, StateDataType& removedItem, int index) {
  StateDataType** link = privateFindLink(dataStructure, index);
  if (link == nullptr || *link == nullptr) {
    setItemToEmpty(removedItem);
    return false;
  }
  StateDataType* removed = *link;
  OBSERVE_REMOVAL(index, removed->name);
  deepCopyData(removedItem, removed);
  *link = removed->nextPtr;
  delete removed;
  return true;
}

void copyDataList(DataStructureType* destination, DataStructureType source) {
  // The copy is made before the old nodes go, so a list copied onto itself stays whole.
  StateDataType* copyFirst = nullptr;
  StateDataType** tailLink = &copyFirst;
  for (const StateDataType* node = source; node != nullptr; node = node->nextPtr) {
    *tailLink = privateCreateNodeFromNode(*node);
    tailLink = &(*tailLink)->nextPtr;
  }
  privateClearDataStructureHelper(*destination);
  *destination = copyFirst;
}

void displayData(DataStructureType dataStructure, const char* label) {
  if (listIsEmpty(dataStructure)) {
    std::printf("Data not found - Display aborted\n");
    return;
  }
  std::printf("Display Data - %s\n", label);
  for (const StateDataType* node = dataStructure; node != nullptr; node = node->nextPtr) {
    std::printf("%s, ", node->name);
    std::printf("%d, ", node->population);
    std::printf("%f, ", node->growth);
    std::printf("%c\n", node->majority);
  }
}

void deepCopyData(StateDataType& destination, const StateDataType* source) {
  // the four data fields in one copy of everything before the link, which stays untouched; then
  // the name's last byte terminated, which cuts it to 63 characters as a bounded copy would
  std::memcpy(&destination, source, offsetof(StateDataType, nextPtr));
  destination.name[STATE_NAME_SIZE - 1] = '\0';
}

void setItemToEmpty(StateDataType& item) {
  item.name[0] = '\0';
  item.population = 0;
  item.growth = 0.0;
  item.majority = 'x';
}
