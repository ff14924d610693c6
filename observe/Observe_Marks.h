// The observation marks, listed once. Observe.h defines each OBSERVE_<MARK> macro over this list
// (its name in the log, and a check at compile time that the macro takes as many arguments as its
// entry lists), and tools/web_marks.py writes the page's table of the marks from it
// (web/site/marks.js: the operations a log may hold, in the order the page's counters list them).
//
// One entry a mark:
//
//   X(MARK, "name in the log", "the counter it adds to", "what it means", "KIND argument", ...)
//
// with one "KIND argument" for each of the macro's arguments, in order. The kinds: position (an
// index into an array, a table or a list: a number), key (a record's name as a C string, a letter
// as char, or a heap's priority; nullptr where the entry says none), number (a count or a size),
// word (one of a few fixed strings the entry names). A mark means one thing wherever it is used:
// a different meaning is a different entry.
#ifndef OBSERVE_OBSERVE_MARKS_H_
#define OBSERVE_OBSERVE_MARKS_H_

// clang-format off
#define OBSERVE_MARKS(X)                                                                           \
  X(COMPARISON, "comparison", "comparisons",                                                       \
    "Two records or keys compared.",                                                               \
    "position or key first", "position or key second")                                             \
  X(SWAP, "swap", "swaps",                                                                         \
    "The records at two positions exchanged.",                                                     \
    "position first", "position second")                                                           \
  X(MOVE, "move", "moves (shifts)",                                                                \
    "The record at one position copied to another (a shift).",                                     \
    "position from", "position to")                                                                \
  X(REPLACE, "replace", "records replaced",                                                        \
    "The record of one tree node copied into another (a removal's successor): the key copied, "    \
    "then the key it replaces.",                                                                   \
    "key from", "key to")                                                                          \
  X(PLACEMENT, "placement", "placements",                                                          \
    "A record written at a position of an array, a table, a heap or a list.",                      \
    "position position", "key key")                                                                \
  X(ATTACH, "attach", "nodes attached",                                                            \
    "A new node linked into a tree: the key of its parent (none: the new node is the root), "      \
    "then its own key.",                                                                           \
    "key parent", "key key")                                                                       \
  X(UNDO, "undo", "undos",                                                                         \
    "A placement taken back: the position, then the key it held.",                                 \
    "position position", "key key")                                                                \
  X(TRY, "try", "tries",                                                                           \
    "A position tried for a key before it is taken or refused.",                                   \
    "position position", "key key")                                                                \
  X(PIVOT, "pivot", "pivots",                                                                      \
    "The pivot chosen for a partition: its position and key.",                                     \
    "position position", "key key")                                                                \
  X(CALL, "call", "recursive calls",                                                               \
    "A recursive call on a range of positions, low to high.",                                      \
    "position low", "position high")                                                               \
  X(RESIZE, "resize", "resizes",                                                                   \
    "Storage grown or shrunk: the old and the new capacity.",                                      \
    "number oldCapacity", "number newCapacity")                                                    \
  X(PROBE, "probe", "probes",                                                                      \
    "A bin of a hash table looked at for a key: the bin, then the key sought or carried.",         \
    "position bin", "key key")                                                                     \
  X(CHILDREN, "children", "children looked at",                                                    \
    "The children of a heap's position (one that has children) looked at for one that outranks "   \
    "a priority, each comparison then marked as a comparison: the position, then the priority.",   \
    "position position", "key priority")                                                           \
  X(ROTATION, "rotation", "rotations",                                                             \
    "A rotation about a node: left or right, then the key of the node that moves down.",           \
    "word direction", "key key")                                                                   \
  X(RECOLOR, "recolor", "recolourings",                                                            \
    "A node given a colour: its key, then red or black.",                                          \
    "key key", "word color")                                                                       \
  X(CASE, "case", "cases",                                                                         \
    "Which case of an operation applies: a few words, then the key or the position it concerns.",  \
    "word words", "position or key subject")                                                       \
  X(VISIT, "visit", "visits",                                                                      \
    "A node or item visited by a walk (a traversal, a search along a list): its key.",             \
    "key key")                                                                                     \
  X(COPY, "copy", "copies",                                                                        \
    "A node copied into a new structure: its key.",                                                \
    "key key")                                                                                     \
  X(LINK, "link", "links",                                                                         \
    "A link set: the key of the node it leaves, then the key it reaches (none: no node).",         \
    "key from", "key to")                                                                          \
  X(PUSH, "push", "pushes",                                                                        \
    "A key pushed on a stack.",                                                                    \
    "key key")                                                                                     \
  X(POP, "pop", "pops",                                                                            \
    "The top of a stack popped: its position.",                                                    \
    "position position")                                                                           \
  X(ENQUEUE, "enqueue", "enqueues",                                                                \
    "A key put at the back of a queue.",                                                           \
    "key key")                                                                                     \
  X(DEQUEUE, "dequeue", "dequeues",                                                                \
    "The front of a queue taken: its position.",                                                   \
    "position position")                                                                           \
  X(ITERATOR, "iterator", "iterator moves",                                                        \
    "An iterator moved to a position.",                                                            \
    "position position")                                                                           \
  X(WRITE, "write", "cells written",                                                               \
    "A cell written: its place in the order the cells were taken, then its value "                 \
    "(a character's code).",                                                                       \
    "position place", "number value")                                                              \
  X(READ, "read", "cells read",                                                                    \
    "A cell read back: its place in the order the cells were taken, then its value "               \
    "(a character's code).",                                                                       \
    "position place", "number value")                                                              \
  X(REMOVAL, "removal", "removals",                                                                \
    "A record taken out of a position: the position, then its key.",                               \
    "position position", "key key")                                                                \
  X(CELL, "cell", "cells taken",                                                                   \
    "A cell of a matrix taken in its turn: its row and column.",                                   \
    "position row", "position column")                                                             \
  X(SET_ASIDE, "set-aside", "runs set aside",                                                      \
    "The records from low to high set aside in scratch storage, to be put back one by one.",       \
    "position low", "position high")                                                               \
  X(RESTORE, "restore", "records put back",                                                        \
    "A record set aside put back: its index among those set aside, then its new position.",        \
    "position index", "position position")
// clang-format on

#endif  // OBSERVE_OBSERVE_MARKS_H_
