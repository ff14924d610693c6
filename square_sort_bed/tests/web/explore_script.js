// SquareSortBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written):
// every operation, its refusals and lines that do not read, generated tables of every kind, then,
// from an empty table again, each button of the page and a table filled to its 50 records.
import Steps from "../../../web/tests/fixtures/explore_steps.js";

const {R, B, BR, G, RESTART, LONG_NAME, LONG_WORD, record} = Steps;

const script = [
  "help",
  "show",
  R("remove Texas"),
  "add Missouri 6154913 0.028 R",
  "add Oklahoma 3959353 0.055 R",
  "add Iowa 3190369 0.047 R",
  `add "New York" 20201249 0.042 D`,
  "add Vermont 643077 0.028 D",
  `add "north Dakota" 779094 0.159 R`,
  `add "${LONG_NAME}" 1000 0.5 D`,
  R("add Utah 3271616 0.183 RD"),
  R("add Utah lots 0.183 R"),
  "bubble",
  "show",
  "insertion",
  "show",
  "selection",
  "show",
  "find Iowa",
  R("find Narnia"),
  "remove Vermont",
  R("remove Vermont"),
  "load no-such-file.csv",
  "generate 12 random 5",
  "bubble",
  "generate 50 nearly 3",
  R("add Texas 29145505 0.159 R"),
  "insertion",
  "generate 8 few 9",
  "selection",
  R("generate 60 random 1"),
  R("generate 5 sideways 1"),
  "clear",
  R("find Iowa"),
  R("remove Iowa"),
  "bubble",

  RESTART,
  B("Add", "add " + record("Iowa", 1)),
  B("Add", "add " + record("Ohio", 2)),
  "add " + record("Maine", 3),
  "add " + record("Texas", 4),
  "add " + record("Alaska", 5),
  "add " + record("Utah", 6),
  B("Bubble sort", "bubble"),
  B("Insertion sort", "insertion"),
  B("Selection sort", "selection"),
  B("Find", "find Utah"),
  BR("Find", "find Oregon"),
  B("Remove", "remove Ohio"),
  R("remove Ohio"),
  B("Show", "show"),
  "add " + record(LONG_WORD, 7),
  G("generate 12 random 7"),
  "bubble",
  "insertion",
  "selection",
  G("generate 20 nearly 3"),
  "insertion",
  G("generate 50 reversed 5"),
  R("add " + record("Full", 8)),
  "selection",
  "bubble",
  "show",
  B("Clear", "clear"),
  R("find Iowa"),
  R("remove Iowa"),
  "bubble",
  "add " + record("Solo", 9),
  "insertion",
  G("generate 10 few 2"),
  "selection"
];

// The Explore layout test saves a picture of this program's session.
const screenshot = true;

// Sessions whose operations the page shows while its longest task is measured: each sort of a
// full table.
const large = [
  ["generate 50 random 7", "bubble"],
  ["generate 50 random 7", "insertion"],
  ["generate 50 random 7", "selection"],
];

export default {script, screenshot, large};
