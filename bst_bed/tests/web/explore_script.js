// BstBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, names of letters, blanks and bytes above
// 127, generated trees, then, from an empty tree again, each button of the page.
"use strict";
const {R, B, BR, G, RESTART, LONG_NAME, LONG_WORD} =
    require("../../../web/tests/fixtures/explore_steps.js");

const script = [
  "# state temperatures, ordered by name",
  "help",
  R("remove Iowa"),
  R("find Iowa"),
  "inorder",
  "insert Iowa 47.8 38.1 58.2",
  "insert Ohio 50.7 41 60",
  "insert Texas 64.8 41.2 94.1",
  "insert Alabama 62.8 33.4 91.6",
  `insert "New York" 45.4 35.2 55.7`,
  "insert Maine 41 30 52",
  "insert Kansas 54.3 41.5 67.2",
  "insert Iowa 48 39 59",
  `insert "${LONG_NAME}" 50 40 60`,
  `insert "rhode island" 50.1 45 55`,
  "insert Québec 40.1 30.2 50.3",
  "find Texas",
  R("find Narnia"),
  "inorder",
  "preorder",
  "postorder",
  "size",
  "copy",
  "remove Kansas",
  "remove Texas",
  "remove Iowa",
  R("remove Narnia"),
  "inorder",
  "generate 12 random 5",
  "generate 6 few 9",
  "preorder",
  "copy",
  "size",
  R("insert Utah 52 forty 64"),
  R("insert Utah 52"),
  R("generate 5 sideways 1"),
  "clear",
  R("remove Maine"),
  "size",
  "generate 10 sorted 3",
  "postorder",

  RESTART,
  B("Insert", "insert Iowa 47.8 38.1 58.2"),
  B("Insert", "insert Ohio 50.7 41 60"),
  "insert Maine 41 31 52",
  "insert Texas 65 55 75",
  "insert Alaska 26 17 35",
  "insert Nevada 50 39 63",
  "insert Kansas 54 43 66",
  "insert Utah 48 37 60",
  "insert Idaho 44 33 56",
  B("Find", "find Utah"),
  BR("Find", "find Oregon"),
  "inorder",
  "preorder",
  "postorder",
  B("Remove", "remove Alaska"),
  B("Remove", "remove Ohio"),
  "remove Maine",
  R("remove Oregon"),
  B("Copy", "copy"),
  B("Size", "size"),
  "insert Iowa 48 39 59",
  "insert " + LONG_WORD + " 1 2 3",
  "find Texas",
  R("find Alaska"),
  R("insert Vermont 1 2"),
  B("Clear", "clear"),
  R("remove Iowa"),
  R("find Iowa"),
  G("generate 15 sorted 7"),
  "inorder",
  "remove K41615",
  "size",
  "copy",
  "clear",
  G("generate 20 random 11"),
  "preorder"
];

// The replay test's session: the first twelve steps after the restart (buttons among them), whose
// script is pasted into a new session and replayed.
const restart = script.indexOf(RESTART);
const replay = script.slice(restart + 1, restart + 13);

module.exports = {
  script,
  replay
};
