/*
 * Runs typed commands on an iterator, a stack and a queue, three separate lists held in one
 * ExploreStructureType. The table EXPLORE_OPERATIONS ties each command word to a handler, and the
 * handlers, show apart, pass a small lambda to privateTakeRecord or privateGiveRecord, which call
 * the list layer and word the answer. Every handler that runs its operation closes the answer with
 * the position and sizes as they stand afterwards. The structure must come from
 * createExploreStructure and go back through clearExploreStructure.
 */
#include "ListBed_Explore.h"

#include <cstdio>

#include "Explore_Command.h"
#include "Observe.h"
#include "QueueUtility.h"
#include "StackUtility.h"

static std::string privateRecordText(const StateDataType& record) {
  return exploreStateText(record.name, record.population, record.growth, record.majority);
}

// Starts with a line break because it is appended to an answer. The position can equal the size,
// as in "Iterator at 3 of 3" past the end, or be -1 after last on an empty list.
static std::string privateSizeLine(const ExploreStructureType* structure) {
  return formatExplore("\nIterator at %d of %d; stack %d; queue %d",
                       structure->iterator->currentIndex,
                       getListSize(*structure->iterator->listPtr), getListSize(*structure->stack),
                       getListSize(*structure->queue));
}

// Reads the record typed from words[1] on; false with an error answer.
static bool privateReadRecord(const ExploreWordsType& words, StateDataType* record,
                              std::string* answer) {
  // Gives each field a defined value before the typed ones are read, since reading may stop early.
  setItemToEmpty(*record);
  // The name is words[1], so the remaining fields start at word 2: in "push Ohio 500 1.5 x",
  // population is read from "500".
  if (!readExploreStateFields(words, 2, &record->population, &record->growth, &record->majority,
                              answer)) {
    return false;
  }
  // The size includes the terminator, so a longer name keeps its first STATE_NAME_SIZE - 1
  // characters. The "%s" keeps a percent sign in a typed name from being taken as a format.
  std::snprintf(record->name, STATE_NAME_SIZE, "%s", words[1].c_str());
  return true;
}

// Runs an operation that takes a typed record: "<done> TEXT" when it answers true.
static bool privateTakeRecord(ExploreStructureType* structure, const ExploreWordsType& words,
                              bool (*take)(ExploreStructureType*, const StateDataType&),
                              const char* done, const char* refusal, std::string* answer) {
  StateDataType record;
  // On unreadable fields the answer stays the reader's error text, with no size line, and no list
  // has been touched.
  if (!privateReadRecord(words, &record, answer)) {
    return false;
  }
  if (take(structure, record)) {
    *answer = std::string(done) + " " + privateRecordText(record);
    // Uses the typed word, because record.name is already cut and would no longer show its full
    // length. It comes before the size line so that line stays last.
    noteExploreCut(answer, words[1], STATE_NAME_SIZE - 1);
  } else {
    *answer = refusal;
  }
  *answer += privateSizeLine(structure);
  // True also after a refusal: the result tells whether the typed record could be read, while the
  // answer's text tells whether the structure took it.
  return true;
}

// Runs an operation that gives a record: "<done>: TEXT" when it answers true.
static bool privateGiveRecord(ExploreStructureType* structure,
                              bool (*give)(ExploreStructureType*, StateDataType&), const char* done,
                              const char* refusal, std::string* answer) {
  StateDataType record;
  // Needed because getNext past the end and getPrevious at index 0 do not write to the record.
  setItemToEmpty(record);
  *answer = give(structure, record) ? std::string(done) + " " + privateRecordText(record)
                                    : std::string(refusal);
  *answer += privateSizeLine(structure);
  return true;
}

constexpr const char* NO_PLACE = "Refused: the iterator stands at no place to insert";
constexpr const char* NO_RECORD = "Refused: no record there";
constexpr const char* EMPTY_STACK = "Refused: the stack is empty";
constexpr const char* EMPTY_QUEUE = "Refused: the queue is empty";

// The position stays put, so inserting A and then B at index 0 gives the order B, A. Only a
// position outside 0 to size is refused.
static bool privateInsert(ExploreStructureType* structure, const ExploreWordsType& words,
                          std::string* answer) {
  // The lambda captures nothing, which lets it convert to the plain function pointer
  // privateTakeRecord expects; the structure therefore reaches it as the parameter held.
  return privateTakeRecord(
      structure, words,
      [](ExploreStructureType* held, const StateDataType& record) {
        return insertAtCurrentIndex(held->iterator, record);
      },
      "Inserted", NO_PLACE, answer);
}

// Inserts at position + 1, so on a new empty list index 1 exceeds size 0 and is refused; the first
// record has to come through insert. Past the end it is refused likewise.
static bool privateInsertAfter(ExploreStructureType* structure, const ExploreWordsType& words,
                               std::string* answer) {
  return privateTakeRecord(
      structure, words,
      [](ExploreStructureType* held, const StateDataType& record) {
        return insertAfterCurrentIndex(held->iterator, record);
      },
      "Inserted", NO_PLACE, answer);
}

static bool privatePush(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  return privateTakeRecord(
      structure, words,
      [](ExploreStructureType* held, const StateDataType& record) {
        return pushStack(held->stack, record);
      },
      "Pushed", "Refused: the engine refused the record", answer);
}

static bool privateEnqueue(ExploreStructureType* structure, const ExploreWordsType& words,
                           std::string* answer) {
  return privateTakeRecord(
      structure, words,
      [](ExploreStructureType* held, const StateDataType& record) {
        return enqueue(held->queue, record);
      },
      "Enqueued", "Refused: the engine refused the record", answer);
}

static bool privateRemove(ExploreStructureType* structure, const ExploreWordsType&,
                          std::string* answer) {
  // The colon belongs to the word handed over, since privateGiveRecord adds just a space; the
  // moves pass "At" without one.
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return removeAtCurrentIndex(held->iterator, record);
      },
      "Removed:", "Refused: nothing to remove", answer);
}

static bool privateFirst(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return getFirst(held->iterator, record);
      },
      "At", NO_RECORD, answer);
}

// On an empty list this leaves the position at -1, where insert is refused until, for example,
// first sets it to 0 again.
static bool privateLast(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return getLast(held->iterator, record);
      },
      "At", NO_RECORD, answer);
}

// Stepping off the last record is refused yet moves the position: from 2 of 3 it goes to 3 of 3,
// where insert then appends.
static bool privateNext(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return getNext(held->iterator, record);
      },
      "At", NO_RECORD, answer);
}

// At index 0 the refusal leaves the position alone; from 3 of 3 it returns to the last record,
// index 2.
static bool privatePrevious(ExploreStructureType* structure, const ExploreWordsType&,
                            std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return getPrevious(held->iterator, record);
      },
      "At", NO_RECORD, answer);
}

static bool privatePop(ExploreStructureType* structure, const ExploreWordsType&,
                       std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return popStack(record, held->stack);
      },
      "Popped:", EMPTY_STACK, answer);
}

static bool privatePeek(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        // Hands over the list value rather than its handle, the data engine's form for operations
        // that only read.
        return peekTop(record, *held->stack);
      },
      "Top:", EMPTY_STACK, answer);
}

// After A and then B are enqueued, this gives A, the record at the highest index.
static bool privateDequeue(ExploreStructureType* structure, const ExploreWordsType&,
                           std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return dequeue(record, held->queue);
      },
      "Dequeued:", EMPTY_QUEUE, answer);
}

static bool privateFront(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  return privateGiveRecord(
      structure,
      [](ExploreStructureType* held, StateDataType& record) {
        return peekFront(record, *held->queue);
      },
      "Front:", EMPTY_QUEUE, answer);
}

static bool privateShow(ExploreStructureType* structure, const ExploreWordsType&,
                        std::string* answer) {
  // The three lists go straight to standard output; the answer holds only the size line, whose
  // leading line break substr(1) drops because nothing precedes it.
  displayData(*structure->iterator->listPtr, "Iterator's list");
  displayData(*structure->stack, "Stack, bottom first");
  displayData(*structure->queue, "Queue, rear first");
  *answer = privateSizeLine(structure).substr(1);
  return true;
}

// The two numbers in a row equal the words in its argument text, four for a record and none
// otherwise. privateReadRecord uses words[1] without checking that it exists, so it relies on the
// arguments having been counted beforehand.
const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"insert", "NAME POPULATION GROWTH MAJORITY", 4, 4, privateInsert},
    {"insertafter", "NAME POPULATION GROWTH MAJORITY", 4, 4, privateInsertAfter},
    {"remove", "", 0, 0, privateRemove},
    {"first", "", 0, 0, privateFirst},
    {"last", "", 0, 0, privateLast},
    {"next", "", 0, 0, privateNext},
    {"previous", "", 0, 0, privatePrevious},
    {"push", "NAME POPULATION GROWTH MAJORITY", 4, 4, privatePush},
    {"pop", "", 0, 0, privatePop},
    {"peek", "", 0, 0, privatePeek},
    {"enqueue", "NAME POPULATION GROWTH MAJORITY", 4, 4, privateEnqueue},
    {"dequeue", "", 0, 0, privateDequeue},
    {"front", "", 0, 0, privateFront},
    {"show", "", 0, 0, privateShow},
};
// Derived from the array, so a new row is counted by itself; this works only where the full array
// definition is visible.
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

// The number handed over is unnamed and unused: the three lists start empty whatever it is.
ExploreStructureType* createExploreStructure(std::uint32_t) {
#if DATA_ENGINE_HAS_CAPACITY
  DataStructureType* queue = createQueue(EXPLORE_LIST_CAPACITY);
#else
  DataStructureType* queue = createQueue();
#endif
  // The values follow the member order iterator, stack, queue. Stack and queue share one type, so
  // swapping them would still compile.
  return new ExploreStructureType{createIterator(EXPLORE_LIST_CAPACITY),
                                  createStack(EXPLORE_LIST_CAPACITY), queue};
}

ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    // The three lists are reached through the structure, so they must be released before it is
    // deleted.
    clearIterator(structure->iterator);
    clearStack(structure->stack);
    clearQueue(structure->queue);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  // The iterator goes as a pointer and the other two as list values, matching the two observeState
  // forms in ListBed_States.cpp; passing a list handle would match neither.
  OBSERVE_STATE("iterator", structure->iterator);
  OBSERVE_STATE("stack", *structure->stack);
  OBSERVE_STATE("queue", *structure->queue);
}
