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
// The marks are listed once, in Observe_Marks.h: each one's name in the log, its arguments and
// their kinds (positions, keys, numbers, words), the counter the page adds it to and what it means.
// The macros below are defined over that list: a mark the list lacks does not compile, nor one that
// passes other than the arguments its entry lists; the page's table of the marks is written from
// the same list (tools/web_marks.py). A driver reports the whole structure at its printed steps
// with OBSERVE_STATE, so what is drawn from the marks can be checked against what the structure
// really holds.
#ifndef OBSERVE_OBSERVE_H_
#define OBSERVE_OBSERVE_H_

#include "Observe_Marks.h"

// For each mark of Observe_Marks.h, its name in the log and how many arguments it takes:
// observe_marks::COMPARISON_name, observe_marks::COMPARISON_arguments, and so on.
#define OBSERVE_COUNT_ARGUMENTS(...) OBSERVE_COUNT_ARGUMENTS_(__VA_ARGS__, 4, 3, 2, 1, 0)
#define OBSERVE_COUNT_ARGUMENTS_(first, second, third, fourth, count, ...) count
#define OBSERVE_DECLARE_MARK(MARK, name, counter, meaning, ...)                 \
  namespace observe_marks {                                                     \
  inline constexpr const char* MARK##_name = name;                              \
  inline constexpr int MARK##_arguments = OBSERVE_COUNT_ARGUMENTS(__VA_ARGS__); \
  }
OBSERVE_MARKS(OBSERVE_DECLARE_MARK)
#undef OBSERVE_DECLARE_MARK

// A mark's macro passes as many arguments as its entry lists: checked at compile time, in every
// build, without evaluating them.
template <int listed, int given>
struct ObserveArgumentsListed {
  static_assert(listed == given, "a mark takes the arguments its entry in Observe_Marks.h lists");
};
#define OBSERVE_CHECK_ARGUMENTS(MARK, ...)                              \
  ((void)sizeof(ObserveArgumentsListed<observe_marks::MARK##_arguments, \
                                       OBSERVE_COUNT_ARGUMENTS(__VA_ARGS__)>))

#ifdef TESTBED_OBSERVE
#include "Observe_Record.h"
// One site per mark in the source: registered once, then each mark records the site and values.
#define OBSERVE_MARK(MARK, ...)                                                  \
  do {                                                                           \
    OBSERVE_CHECK_ARGUMENTS(MARK, __VA_ARGS__);                                  \
    static const int observeSite =                                               \
        observeSiteOf(observe_marks::MARK##_name, __FILE__, __LINE__, __func__); \
    observeMark(observeSite, __VA_ARGS__);                                       \
  } while (false)
#define OBSERVE_STATE(...) observeState(__VA_ARGS__)
// While one lives, the marks its scope makes are not recorded: a driver's own look at its
// structure, to word an answer, is none of the algorithm's steps.
struct ObserveQuiet {
  ObserveQuiet() { observeQuiet(+1); }
  ~ObserveQuiet() { observeQuiet(-1); }
  ObserveQuiet(const ObserveQuiet&) = delete;
  ObserveQuiet& operator=(const ObserveQuiet&) = delete;
};
#else
#define OBSERVE_MARK(MARK, ...) OBSERVE_CHECK_ARGUMENTS(MARK, __VA_ARGS__)
#define OBSERVE_STATE(...) ((void)0)
struct ObserveQuiet {
  ObserveQuiet() {}
};
#endif

// The marks, each with its entry's arguments (Observe_Marks.h says what each one means).
#define OBSERVE_COMPARISON(first, second) OBSERVE_MARK(COMPARISON, first, second)
#define OBSERVE_SWAP(first, second) OBSERVE_MARK(SWAP, first, second)
#define OBSERVE_MOVE(from, to) OBSERVE_MARK(MOVE, from, to)
#define OBSERVE_REPLACE(from, to) OBSERVE_MARK(REPLACE, from, to)
#define OBSERVE_PLACEMENT(position, key) OBSERVE_MARK(PLACEMENT, position, key)
#define OBSERVE_ATTACH(parent, key) OBSERVE_MARK(ATTACH, parent, key)
#define OBSERVE_UNDO(position, key) OBSERVE_MARK(UNDO, position, key)
#define OBSERVE_TRY(position, key) OBSERVE_MARK(TRY, position, key)
#define OBSERVE_PIVOT(position, key) OBSERVE_MARK(PIVOT, position, key)
#define OBSERVE_CALL(low, high) OBSERVE_MARK(CALL, low, high)
#define OBSERVE_RESIZE(oldCapacity, newCapacity) OBSERVE_MARK(RESIZE, oldCapacity, newCapacity)
#define OBSERVE_PROBE(bin, key) OBSERVE_MARK(PROBE, bin, key)
#define OBSERVE_CHILDREN(position, priority) OBSERVE_MARK(CHILDREN, position, priority)
#define OBSERVE_ROTATION(direction, key) OBSERVE_MARK(ROTATION, direction, key)
#define OBSERVE_RECOLOR(key, color) OBSERVE_MARK(RECOLOR, key, color)
#define OBSERVE_CASE(words, subject) OBSERVE_MARK(CASE, words, subject)
#define OBSERVE_VISIT(key) OBSERVE_MARK(VISIT, key)
#define OBSERVE_COPY(key) OBSERVE_MARK(COPY, key)
#define OBSERVE_LINK(from, to) OBSERVE_MARK(LINK, from, to)
#define OBSERVE_PUSH(key) OBSERVE_MARK(PUSH, key)
#define OBSERVE_POP(position) OBSERVE_MARK(POP, position)
#define OBSERVE_ENQUEUE(key) OBSERVE_MARK(ENQUEUE, key)
#define OBSERVE_DEQUEUE(position) OBSERVE_MARK(DEQUEUE, position)
#define OBSERVE_ITERATOR(position) OBSERVE_MARK(ITERATOR, position)
#define OBSERVE_WRITE(place, value) OBSERVE_MARK(WRITE, place, value)
#define OBSERVE_READ(place, value) OBSERVE_MARK(READ, place, value)
#define OBSERVE_REMOVAL(position, key) OBSERVE_MARK(REMOVAL, position, key)
#define OBSERVE_CELL(row, column) OBSERVE_MARK(CELL, row, column)
#define OBSERVE_SET_ASIDE(low, high) OBSERVE_MARK(SET_ASIDE, low, high)
#define OBSERVE_RESTORE(index, position) OBSERVE_MARK(RESTORE, index, position)

#endif  // OBSERVE_OBSERVE_H_
