// HashBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, a table of seven bins filled, tables of
// other sizes and generated names, then, from an empty table again, each button of the page.
"use strict";
const {R, B, BR, G, RESTART, LONG_NAME, LONG_WORD} =
    require("../../../web/tests/fixtures/explore_steps.js");

const script = [
  "help",
  R("remove Iowa"),
  R("find Iowa"),
  "bins 7",
  "add Iowa 47.8 38.1 58.2",
  "add Ohio 50.7 41 60",
  "add Texas 64.8 41.2 94.1",
  "add Alabama 62.8 33.4 91.6",
  `add "New York" 45.4 35.2 55.7`,
  "add Iowa 48 39 59",
  "dump",
  "status",
  "find Ohio",
  R("find Narnia"),
  "remove Ohio",
  R("remove Ohio"),
  "find Texas",
  "add Maine 41 30 52",
  "add Kansas 54.3 41.5 67.2",
  `add "rhode island" 50.1 45 55`,
  R("add Utah 52 40 64"),
  R("add Nevada 60 45 80"),
  "size",
  "dump",
  "status",
  "bins 67",
  `add "${LONG_NAME}" 50 40 60`,
  "add Québec 40.1 30.2 50.3",
  "find Québec",
  "generate 40 random 3",
  "generate 10 few 2",
  "status",
  "bins 5",
  "generate 8 sorted 1",
  R("bins 0"),
  R("add Utah 52 40"),
  R("add Utah 52 warm 64"),
  "size",

  RESTART,
  B("Add", "add Iowa 47.8 38.1 58.2"),
  B("Add", "add Ohio 50.7 41 60"),
  "add Maine 41 31 52",
  "add Texas 65 55 75",
  "add Alaska 26 17 35",
  B("Find", "find Texas"),
  BR("Find", "find Oregon"),
  "dump",
  "status",
  "size",
  B("Remove", "remove Ohio"),
  R("remove Ohio"),
  "find Iowa",
  "add Ohio 51 42 61",
  B("Bins", "bins 5"),
  "add A 1 2 3",
  "add B 1 2 3",
  "add C 1 2 3",
  "add D 1 2 3",
  "add E 1 2 3",
  R("add F 1 2 3"),
  "remove C",
  "find D",
  "find E",
  R("find C"),
  "add F 1 2 3",
  "dump",
  R("add " + LONG_WORD + " 1 2 3"),
  "bins 11",
  G("generate 8 random 7"),
  "status",
  "size",
  R("bins"),
  R("find K00000"),
  "add " + LONG_WORD + " 1 2 3"
];

// The Explore layout test's own session: a hash table of 1,000 bins that the C++ builds and fills.
const layoutSessions = [["bins 1000", "generate 600 random 7"]];

module.exports = {
  script,
  layoutSessions
};
