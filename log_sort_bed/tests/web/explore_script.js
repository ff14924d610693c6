// LogSortBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, generated tables up to the 1,000 records
// Explore keeps, then, from an empty table again, each button of the page.
import Steps from "../../../web/tests/fixtures/explore_steps.js";

const {R, B, G, RESTART, LONG_NAME, LONG_WORD, record} = Steps;

const script = [
  "help",
  "show",
  "merge",
  "add Missouri 6154913 0.028 R",
  "add Oklahoma 3959353 0.055 R",
  "add Iowa 3190369 0.047 R",
  `add "New York" 20201249 0.042 D`,
  "add Vermont 643077 0.028 D",
  `add "north Dakota" 779094 0.159 R`,
  "add Kansas 2937880 0.03 R",
  "add Maine 1362359 0.026 D",
  "add Ohio 11799448 0.023 R",
  "add Idaho 1839106 0.171 R",
  "add Nevada 3104614 0.15 D",
  `add "${LONG_NAME}" 1000 0.5 D`,
  "merge",
  "show",
  "quick",
  "show",
  "reverse",
  "show",
  R("load no-such-file.csv"),
  R("add Utah 3271616 x R"),
  "generate 20 reversed 4",
  "merge",
  "generate 15 few 2",
  "quick",
  "reverse",
  "generate 1000 random 8",
  R("add Texas 29145505 0.159 R"),
  R("generate 1001 random 8"),
  "generate 9 sorted 1",
  "quick",
  "clear",
  "reverse",
  "merge",
  R("frobnicate"),

  RESTART,
  B("Add", "add " + record("Iowa", 1)),
  B("Add", "add " + record("Ohio", 2)),
  "add " + record("Maine", 3),
  "add " + record("Texas", 4),
  "add " + record("Alaska", 5),
  "add " + record("Utah", 6),
  "add " + record("Idaho", 7),
  "add " + record("Kansas", 8),
  "add " + record("Nevada", 9),
  "add " + record("Oregon", 10),
  "add " + record("Vermont", 11),
  B("Merge sort", "merge"),
  B("Quick sort", "quick"),
  B("Reverse", "reverse"),
  B("Show", "show"),
  "merge",
  "add " + record(LONG_WORD, 12),
  R("add Bad 1 2"),
  R("load nowhere.csv"),
  G("generate 40 random 7"),
  "quick",
  "merge",
  "reverse",
  G("generate 30 nearly 3"),
  "quick",
  G("generate 25 few 9"),
  "merge",
  "quick",
  B("Clear", "clear"),
  "merge",
  "quick",
  "reverse",
  R("sort"),
  "show"
];

// Sessions whose operations the page shows while its longest task is measured: each sort of
// 1,000 records.
const large = [
  ["generate 1000 random 7", "merge"],
  ["generate 1000 random 7", "quick"],
];

export default {script, large};
