#include "HashUtility.h"

#include <cstdint>
#include <cstdio>

#include "GeneralUtility.h"

namespace {

constexpr std::uint32_t HASH_BASE = 131U;

bool isEmptyBin(const DataNodeType& bin) {
  return !bin.inUse && privateCompareStrings(bin.name, EMPTY_BIN_NAME) == 0;
}

bool holdsName(const DataNodeType& bin, const char* name) {
  return bin.inUse && privateCompareStrings(bin.name, name) == 0;
}

// The bin after bin, the last one wrapping to the first.
int nextBin(const HashTableType& table, int bin) { return bin + 1 < table.capacity ? bin + 1 : 0; }

// Counts the bins in use.
int countItems(const HashTableType& table) {
  int items = 0;
  for (int bin = 0; bin < table.capacity; bin++) {
    items += table.array[bin].inUse ? 1 : 0;
  }
  return items;
}

// Finds the shortest and longest row of adjacent bins in use, in index order.
void findRunLengths(const HashTableType& table, int* shortest, int* longest) {
  int run = 0;
  *longest = 0;
  *shortest = table.capacity + 1;
  for (int bin = 0; bin <= table.capacity; bin++) {
    if (bin < table.capacity && table.array[bin].inUse) {
      run++;
      *longest = run > *longest ? run : *longest;
    } else {
      *shortest = run > 0 && run < *shortest ? run : *shortest;
      run = 0;
    }
  }
  if (*longest == 0) {
    *shortest = 0;
  }
}

}  // namespace

HashTableType* initializeHashTable(int binCount, int auxValue) {
  HashTableType* table = new HashTableType;
  table->capacity = binCount > 0 ? binCount : 0;
  table->auxValue = auxValue;
  table->array = new DataNodeType[table->capacity > 0 ? table->capacity : 1];
  for (int bin = 0; bin < table->capacity; bin++) {
    setEmptyDataNode(&table->array[bin]);
  }
  return table;
}

HashTableType* clearHashTable(HashTableType* table) {
  if (table != nullptr) {
    delete[] table->array;
    delete table;
  }
  return nullptr;
}

int addItemFromData(HashTableType* table, const char* name, double avgTemp, double lowTemp,
                    double highTemp) {
  DataNodeType node;
  setDataNodeFromData(&node, name, avgTemp, lowTemp, highTemp, true);
  return addItemFromStruct(table, node);
}

int addItemFromStruct(HashTableType* table, DataNodeType node) {
  int bin = getHashIndex(*table, node);
  int freeBin = NO_BIN;
  for (int probe = 0; probe < table->capacity; probe++) {
    const DataNodeType& current = table->array[bin];
    if (holdsName(current, node.name)) {
      freeBin = bin;  // the same name: its data is replaced
      break;
    }
    if (!current.inUse && freeBin == NO_BIN) {
      freeBin = bin;
    }
    if (isEmptyBin(current)) {
      break;
    }
    bin = nextBin(*table, bin);
  }
  if (freeBin != NO_BIN) {
    setDataNodeFromData(&table->array[freeBin], node.name, node.avgTemp, node.lowTemp,
                        node.highTemp, true);
  }
  return freeBin;
}

DataNodeType findItem(HashTableType* table, DataNodeType query) {
  DataNodeType found;
  const int bin = findItemIndex(table, query);
  if (bin == NO_BIN) {
    setEmptyDataNode(&found);
  } else {
    setDataNodeFromStruct(&found, table->array[bin]);
  }
  return found;
}

int findItemIndex(HashTableType* table, DataNodeType query) {
  int bin = getHashIndex(*table, query);
  for (int probe = 0; probe < table->capacity; probe++) {
    if (holdsName(table->array[bin], query.name)) {
      return bin;
    }
    if (isEmptyBin(table->array[bin])) {
      return NO_BIN;
    }
    bin = nextBin(*table, bin);
  }
  return NO_BIN;
}

int getHashIndex(HashTableType table, DataNodeType record) {
  if (table.capacity < 1) {
    return NO_BIN;
  }
  std::uint32_t hash = 0;
  for (int index = 0; index < STATE_NAME_SIZE && record.name[index] != '\0'; index++) {
    hash = hash * HASH_BASE + static_cast<unsigned char>(record.name[index]);
  }
  return static_cast<int>(hash % static_cast<std::uint32_t>(table.capacity));
}

int getProbeRun(const HashTableType* table, const char* name, int* bins, int maxBins) {
  if (table == nullptr || table->capacity < 1) {
    return 0;
  }
  DataNodeType query;
  setDataNodeFromData(&query, name, 0.0, 0.0, 0.0, false);
  int bin = getHashIndex(*table, query);
  int visited = 0;
  while (visited < table->capacity) {
    if (visited < maxBins) {
      bins[visited] = bin;
    }
    visited++;
    if (holdsName(table->array[bin], query.name) || isEmptyBin(table->array[bin])) {
      break;
    }
    bin = nextBin(*table, bin);
  }
  return visited;
}

bool removeState(DataNodeType* removed, HashTableType table, DataNodeType query) {
  const int bin = findItemIndex(&table, query);
  if (bin == NO_BIN) {
    return false;
  }
  setDataNodeFromStruct(removed, table.array[bin]);
  setDataNodeFromData(&table.array[bin], REMOVED_BIN_NAME, 0.0, 0.0, 0.0, false);
  return true;
}

void displayHashTable(HashTableType* table) {
  char text[STATE_TEXT_SIZE];
  std::printf("\nHASH TABLE ARRAY DUMP:\n");
  for (int bin = 0; bin < table->capacity; bin++) {
    if (table->array[bin].inUse) {
      stateDataToString(text, table->array[bin]);
      std::printf("%2d) %s\n", bin + 1, text);
    } else {
      std::printf("%2d) Unused\n", bin + 1);
    }
  }
}

void showHashTableStatus(HashTableType table) {
  std::printf("\nHash Table Status: ");
  for (int bin = 0; bin < table.capacity; bin++) {
    std::putchar(table.array[bin].inUse ? 'D' : 'U');
  }
  std::printf("\nD => Data, U => Unused\n\n");
  const int items = countItems(table);
  int shortest = 0;
  int longest = 0;
  findRunLengths(table, &shortest, &longest);
  std::printf("         Items in Hash Table: %d\n", items);
  std::printf("     Minimum contiguous bins: %d\n", shortest);
  std::printf("     Maximum contiguous bins: %d\n", longest);
  std::printf("        Number of empty bins: %d\n", table.capacity - items);
}
