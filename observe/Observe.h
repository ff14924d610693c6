// Observation marks. A module names each elementary operation where it happens, in one short line:
//
//   OBSERVE_COMPARISON(index, index + 1);
//   OBSERVE_SWAP(index, index + 1);
//
// with the positions or keys it touches. The console programs compile every mark to nothing: its
// arguments are not even evaluated. A build with TESTBED_OBSERVE defined (the browser build, and
// the tests of the marks) records each mark with its source file, line and function
// (Observe_Record.h), so a page can show every inner step of a run beside the line that took it.
//
// A mark's arguments are positions (integers), keys (names as C strings, or single letters as
// char), or other values (numbers); each mark's comment says which. A driver reports the whole
// structure at its printed steps with OBSERVE_STATE, so what is drawn from the marks can be checked
// against what the structure really holds.
#ifndef OBSERVE_OBSERVE_H_
#define OBSERVE_OBSERVE_H_

#ifdef TESTBED_OBSERVE
#include "Observe_Record.h"
// One site per mark in the source: registered once, then each mark records the site and values.
#define OBSERVE_MARK(operation, ...)                                                       \
  do {                                                                                     \
    static const int observeSite = observeSiteOf(operation, __FILE__, __LINE__, __func__); \
    observeMark(observeSite, __VA_ARGS__);                                                 \
  } while (false)
#define OBSERVE_STATE(...) observeState(__VA_ARGS__)
#else
#define OBSERVE_MARK(operation, ...) ((void)0)
#define OBSERVE_STATE(...) ((void)0)
#endif

// Two records or keys compared: positions, or keys.
#define OBSERVE_COMPARISON(first, second) OBSERVE_MARK("comparison", first, second)
// The records at two positions exchanged.
#define OBSERVE_SWAP(first, second) OBSERVE_MARK("swap", first, second)
// The record at one position copied to another (a shift): from, to.
#define OBSERVE_MOVE(from, to) OBSERVE_MARK("move", from, to)
// A record written at a place: the place, then the key written there.
#define OBSERVE_PLACEMENT(place, key) OBSERVE_MARK("placement", place, key)
// A record taken out of a place: the place, then its key.
#define OBSERVE_REMOVAL(place, key) OBSERVE_MARK("removal", place, key)
// The records from low to high set aside in scratch storage, to be put back one by one.
#define OBSERVE_SET_ASIDE(low, high) OBSERVE_MARK("set-aside", low, high)
// A record set aside put back: its index among those set aside, then its new place.
#define OBSERVE_RESTORE(index, place) OBSERVE_MARK("restore", index, place)
// A placement taken back: the place, then the key it held.
#define OBSERVE_UNDO(place, key) OBSERVE_MARK("undo", place, key)
// A place tried for a key before it is taken or refused: the place, then the key.
#define OBSERVE_TRY(place, key) OBSERVE_MARK("try", place, key)
// The pivot chosen for a partition: its position and key.
#define OBSERVE_PIVOT(position, key) OBSERVE_MARK("pivot", position, key)
// A recursive call on a range of positions: low and high (or a depth and a key).
#define OBSERVE_CALL(low, high) OBSERVE_MARK("call", low, high)
// Storage grown or shrunk: the old and the new capacity.
#define OBSERVE_RESIZE(oldCapacity, newCapacity) OBSERVE_MARK("resize", oldCapacity, newCapacity)
// A bin or slot looked at: its index, and the key sought.
#define OBSERVE_PROBE(bin, key) OBSERVE_MARK("probe", bin, key)
// A rotation about a node: "left" or "right", then the key of the node that moves down.
#define OBSERVE_ROTATION(direction, key) OBSERVE_MARK("rotation", direction, key)
// A node given a colour: its key, then "red" or "black".
#define OBSERVE_RECOLOR(key, color) OBSERVE_MARK("recolor", key, color)
// Which case of an operation applies: a few words, then the key it concerns.
#define OBSERVE_CASE(words, key) OBSERVE_MARK("case", words, key)
// A node or item visited by a walk (a traversal, an iterator): its key or position.
#define OBSERVE_VISIT(key) OBSERVE_MARK("visit", key)
// A node copied into a new structure: its key.
#define OBSERVE_COPY(key) OBSERVE_MARK("copy", key)
// A link set: the key of the node it leaves, then the key it reaches (nullptr: no node).
#define OBSERVE_LINK(from, to) OBSERVE_MARK("link", from, to)
// A list or queue operation at one end: the key pushed, popped, enqueued or dequeued.
#define OBSERVE_PUSH(key) OBSERVE_MARK("push", key)
#define OBSERVE_POP(key) OBSERVE_MARK("pop", key)
#define OBSERVE_ENQUEUE(key) OBSERVE_MARK("enqueue", key)
#define OBSERVE_DEQUEUE(key) OBSERVE_MARK("dequeue", key)
// An iterator moved to a position.
#define OBSERVE_ITERATOR(position) OBSERVE_MARK("iterator", position)
// A cell of a matrix taken in its turn: its row and column.
#define OBSERVE_CELL(row, column) OBSERVE_MARK("cell", row, column)
// A cell written or read back: its place in the order the cells were taken, and the value.
#define OBSERVE_WRITE(place, value) OBSERVE_MARK("write", place, value)
#define OBSERVE_READ(place, value) OBSERVE_MARK("read", place, value)

#endif  // OBSERVE_OBSERVE_H_
