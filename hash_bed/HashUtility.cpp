#include "HashUtility.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "GeneralUtility.h"
#include "Observe.h"

// The search's helpers are inlined into it, whatever the compiler's own estimate: a search is a
// few of them in a loop.
#if defined(__GNUC__)
#define HASH_INLINE inline __attribute__((always_inline))
#else
#define HASH_INLINE inline
#endif

constexpr std::uint64_t EVERY_BYTE_LOW_BIT = 0x0101010101010101ULL;
constexpr std::uint64_t EVERY_BYTE_HIGH_BIT = 0x8080808080808080ULL;
constexpr int WORD_BYTES = 8;
constexpr int WORDS_PER_NAME = STATE_NAME_SIZE / WORD_BYTES;

static_assert(STATE_NAME_SIZE % WORD_BYTES == 0, "a name field is read in whole words");

// Returns the 8 bytes at text as one little-endian number, whatever the machine's byte order.
static HASH_INLINE std::uint64_t privateLoadWord(const char* text) {
  std::uint64_t word;
  std::memcpy(&word, text, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

// Returns a mask of the bytes of word up to and including its first zero byte, or 0 when word
// holds no zero byte. (The lowest flagged byte of the classic zero-byte test is always exact.)
static HASH_INLINE std::uint64_t privateTerminatorMask(std::uint64_t word) {
  const std::uint64_t zeros = (word - EVERY_BYTE_LOW_BIT) & ~word & EVERY_BYTE_HIGH_BIT;
  if (zeros == 0) {
    return 0;
  }
  const std::uint64_t lowest = zeros & (~zeros + 1);
  return (lowest << 1) - 1;
}

// The hash of a name field: its words up to the one holding the terminator, the bytes after the
// terminator taken as zero, folded by h = (h ^ word) * HASH_MULTIPLIER.
static HASH_INLINE std::uint64_t privateNameHash(const char* name) {
  std::uint64_t hash = 0;
  for (int index = 0; index < WORDS_PER_NAME; index++) {
    const std::uint64_t word = privateLoadWord(name + index * WORD_BYTES);
    const std::uint64_t mask = privateTerminatorMask(word);
    hash = (hash ^ (mask != 0 ? word & mask : word)) * HASH_MULTIPLIER;
    if (mask != 0) {
      break;
    }
  }
  return hash;
}

// The home bin of a hash: its high 32 bits scaled to the bin count.
static HASH_INLINE int privateHomeBin(std::uint64_t hash, int capacity) {
  return static_cast<int>(((hash >> 32) * static_cast<std::uint64_t>(capacity)) >> 32);
}

// The bytes of EMPTY_BIN_NAME with its terminator.
constexpr std::size_t EMPTY_BIN_NAME_BYTES = std::char_traits<char>::length(EMPTY_BIN_NAME) + 1;

// True for a bin never used since the table was made or rebuilt (a removed bin is not empty).
static HASH_INLINE bool privateIsEmptyBin(const DataNodeType& bin) {
  return !bin.inUse && std::memcmp(bin.name, EMPTY_BIN_NAME, EMPTY_BIN_NAME_BYTES) == 0;
}

// The 8 bytes of a word in reverse order: the first byte of the text becomes the highest.
static HASH_INLINE std::uint64_t privateReverseBytes(std::uint64_t word) {
#if defined(__GNUC__)
  return __builtin_bswap64(word);
#else
  std::uint64_t reversed = 0;
  for (int index = 0; index < WORD_BYTES; index++) {
    reversed = (reversed << 8) | ((word >> (8 * index)) & 0xFFU);
  }
  return reversed;
#endif
}

// Compares two name fields in the byte order of their texts, the bytes taken as unsigned codes
// (what std::strcmp gives): negative when left comes first, 0 for the same text, positive when
// left comes after right. A word at a time; bytes after left's terminator do not count.
// LogSortBed's merge compares its name fields the same way (privateNameAfter in
// log_sort_bed/StateUtilities_LogN.cpp); the two programs share no module, so each keeps its copy.
static HASH_INLINE int privateCompareNames(const char* left, const char* right) {
  for (int index = 0; index < WORDS_PER_NAME; index++) {
    const std::uint64_t leftWord = privateLoadWord(left + index * WORD_BYTES);
    const std::uint64_t rightWord = privateLoadWord(right + index * WORD_BYTES);
    const std::uint64_t mask = privateTerminatorMask(leftWord);
    const std::uint64_t keep = mask != 0 ? mask : ~std::uint64_t{0};
    if (((leftWord ^ rightWord) & keep) != 0) {
      return privateReverseBytes(leftWord & keep) < privateReverseBytes(rightWord & keep) ? -1 : 1;
    }
    if (mask != 0) {
      return 0;
    }
  }
  return 0;  // not reached: every name field holds its terminator
}

static HASH_INLINE int privateNextBin(int bin, int capacity) {
  return bin + 1 < capacity ? bin + 1 : 0;
}

// The empty bin's record, made once.
static const DataNodeType& privateEmptyRecord() {
  static const DataNodeType empty = [] {
    DataNodeType record;
    setEmptyDataNode(&record);
    return record;
  }();
  return empty;
}

// Follows the search for the name field name from its home bin, calling visit with every bin it
// looks at. Returns the bin holding the name, or NO_BIN. Along a run the names stand in order, so
// the search ends at the name, at an empty bin, at the first record whose name comes after it, or
// when every bin has been looked at. Removed bins and smaller names are passed over.
template <typename Visit>
static int privateSearchBins(const HashTableType& table, const char* name, Visit visit) {
  const int capacity = table.capacity;
  int bin = privateHomeBin(privateNameHash(name), capacity);
  for (int visited = 0; visited < capacity; visited++) {
    OBSERVE_PROBE(bin, name);
    visit(bin);
    const DataNodeType& current = table.array[bin];
    if (current.inUse) {
      const int order = privateCompareNames(current.name, name);
      if (order == 0) {
        return bin;
      }
      if (order > 0) {
        return NO_BIN;
      }
    } else if (privateIsEmptyBin(current)) {
      return NO_BIN;
    }
    bin = privateNextBin(bin, capacity);
  }
  return NO_BIN;
}

namespace {

// What the walk of an add finds.
struct AddWalk {
  enum Kind {
    STORED,   // the name is stored in bin
    PLACED,   // the record goes into bin, an empty or removed bin, and nothing else moves
    CARRIED,  // the record goes into bin and records after it are carried on
    NO_ROOM   // the carrying goes round the whole table without placing a record
  } kind;
  int bin;
};

}  // namespace

// Walks the add of record from its home bin; writes the bins only when write is true (and then
// only for a walk known to end in CARRIED). The record passes smaller names and removed bins; at
// an empty bin or a larger name it goes into the first removed bin met since the last record
// passed, if any, else into that bin, and the record it takes the bin from is carried on from the
// next bin the same way.
static AddWalk privateWalkAdd(HashTableType* table, const DataNodeType& record, bool write) {
  const int capacity = table->capacity;
  int bin = privateHomeBin(privateNameHash(record.name), capacity);
  DataNodeType carried;                   // the record carried on (when writing)
  const char* carriedName = record.name;  // the name of the record being placed
  int removedBin = NO_BIN;                // the first removed bin met since the last record passed
  int placedBin = NO_BIN;                 // where record itself goes, once known
  for (int visited = 0; visited < capacity; visited++, bin = privateNextBin(bin, capacity)) {
    OBSERVE_PROBE(bin, carriedName);
    DataNodeType& current = table->array[bin];
    if (current.inUse) {
      const int order = privateCompareNames(current.name, carriedName);
      if (order < 0) {
        removedBin = NO_BIN;
        continue;
      }
      if (order == 0 && placedBin == NO_BIN) {
        return {AddWalk::STORED, bin};
      }
    } else if (!privateIsEmptyBin(current)) {
      removedBin = removedBin == NO_BIN ? bin : removedBin;
      continue;
    }
    // an empty bin or a larger name: the record being placed stops here
    const DataNodeType& placing = placedBin == NO_BIN ? record : carried;
    if (removedBin != NO_BIN || !current.inUse) {
      const int target = removedBin != NO_BIN ? removedBin : bin;
      if (write) {
        OBSERVE_PLACEMENT(target, placing.name);
        table->array[target] = placing;
      }
      return placedBin == NO_BIN ? AddWalk{AddWalk::PLACED, target}
                                 : AddWalk{AddWalk::CARRIED, placedBin};
    }
    placedBin = placedBin == NO_BIN ? bin : placedBin;
    if (write) {
      OBSERVE_PLACEMENT(bin, placing.name);  // the record here is carried on
      const DataNodeType displaced = current;
      current = placing;
      carried = displaced;
      carriedName = carried.name;
    } else {
      carriedName = current.name;
    }
  }
  return {AddWalk::NO_ROOM, NO_BIN};
}

// Counts the bins in use.
static int privateCountItems(const HashTableType& table) {
  int items = 0;
  for (int bin = 0; bin < table.capacity; bin++) {
    items += table.array[bin].inUse ? 1 : 0;
  }
  return items;
}

static int privatePlaceRecord(HashTableType* table, const DataNodeType& record, bool mayRebuild);

// Empties every bin and adds the records that were in use again, in bin order. Drops every
// removed bin's marker.
static void privateRebuildTable(HashTableType* table) {
  const int items = privateCountItems(*table);
  DataNodeType* kept = new DataNodeType[items > 0 ? items : 1];
  int count = 0;
  for (int bin = 0; bin < table->capacity; bin++) {
    if (table->array[bin].inUse) {
      kept[count++] = table->array[bin];
    }
    setEmptyDataNode(&table->array[bin]);
  }
  for (int index = 0; index < count; index++) {
    privatePlaceRecord(table, kept[index], false);
  }
  delete[] kept;
}

// Stores record (in use, its name terminated within its field); returns its bin or NO_BIN. A name
// stored keeps its bin and takes the new temperatures. Otherwise the add is walked first and the
// records it moves are written only when every one of them finds a place; when that fails while
// a bin is free, the table is rebuilt (if mayRebuild) and the record placed again; a rebuilt
// table always has room for one more record.
static int privatePlaceRecord(HashTableType* table, const DataNodeType& record, bool mayRebuild) {
  const AddWalk walk = privateWalkAdd(table, record, false);
  switch (walk.kind) {
    case AddWalk::STORED:
    case AddWalk::PLACED:
      OBSERVE_PLACEMENT(walk.bin, record.name);
      table->array[walk.bin] = record;
      return walk.bin;
    case AddWalk::CARRIED:
      return privateWalkAdd(table, record, true).bin;
    case AddWalk::NO_ROOM:
      break;
  }
  if (!mayRebuild || privateCountItems(*table) == table->capacity) {
    return NO_BIN;  // every bin holds another name
  }
  OBSERVE_CASE("no room past the removed bins: the table is rebuilt", record.name);
  privateRebuildTable(table);
  return privatePlaceRecord(table, record, false);
}

// Finds the shortest and longest row of adjacent bins in use, in index order.
static void privateFindRunLengths(const HashTableType& table, int* shortest, int* longest) {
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
  if (table->capacity < 1) {
    return NO_BIN;
  }
  DataNodeType record;
  setDataNodeFromData(&record, name, avgTemp, lowTemp, highTemp, true);
  return privatePlaceRecord(table, record, true);
}

int addItemFromStruct(HashTableType* table, DataNodeType node) {
  return addItemFromData(table, node.name, node.avgTemp, node.lowTemp, node.highTemp);
}

DataNodeType findItem(HashTableType* table, DataNodeType query) {
  const int bin = table->capacity < 1 ? NO_BIN : privateSearchBins(*table, query.name, [](int) {});
  return bin == NO_BIN ? privateEmptyRecord() : table->array[bin];
}

int findItemIndex(HashTableType* table, DataNodeType query) {
  if (table->capacity < 1) {
    return NO_BIN;
  }
  return privateSearchBins(*table, query.name, [](int) {});
}

int getHashIndex(HashTableType table, DataNodeType record) {
  if (table.capacity < 1) {
    return NO_BIN;
  }
  return privateHomeBin(privateNameHash(record.name), table.capacity);
}

int getProbeRun(const HashTableType* table, const char* name, int* bins, int maxBins) {
  if (table == nullptr || table->capacity < 1) {
    return 0;
  }
  DataNodeType query;
  setDataNodeFromData(&query, name, 0.0, 0.0, 0.0, false);
  int visited = 0;
  privateSearchBins(*table, query.name, [&](int bin) {
    if (visited < maxBins) {
      bins[visited] = bin;
    }
    visited++;
  });
  return visited;
}

bool removeState(DataNodeType* removed, HashTableType table, DataNodeType query) {
  const int bin = findItemIndex(&table, query);
  if (bin == NO_BIN) {
    return false;
  }
  *removed = table.array[bin];
  OBSERVE_REMOVAL(bin, removed->name);  // the bin keeps a removal marker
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
  const int items = privateCountItems(table);
  int shortest = 0;
  int longest = 0;
  privateFindRunLengths(table, &shortest, &longest);
  std::printf("         Items in Hash Table: %d\n", items);
  std::printf("     Minimum contiguous bins: %d\n", shortest);
  std::printf("     Maximum contiguous bins: %d\n", longest);
  std::printf("        Number of empty bins: %d\n", table.capacity - items);
}
