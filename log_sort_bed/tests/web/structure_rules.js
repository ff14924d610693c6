// LogSortBed's structure rules, checked on the state lines its Explore driver reports (table: the
// table's room, then each record its name, population, growth and majority), put together with
// every other program's by web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

// Most records the Explore table holds.
const TABLE_LIMIT = 1000;

// The records of a state and the room it gives ({capacity, records}).
function table(state, problems) {
  return Lines.readStateTable(state, true, 0, problems);
}

function check(state, answer) {
  const problems = [];
  const found = table(state, problems);
  const count = found.records.length;
  if (count > found.capacity)
    problems.push(`${count} records in a table of room ${found.capacity}`);
  if (count > TABLE_LIMIT) problems.push(`${count} records, more than 1000`);
  const size = Lines.answerNumbers(answer, /Size: (\d+), capacity (\d+)/);
  if (size !== null && (size[0] !== count || size[1] !== found.capacity)) {
    problems.push(`the answer gives ${size[0]} of room ${size[1]}, the table holds ${
        count} of room ${found.capacity}`);
  }
  return problems;
}

// Each sort's field and direction: the table stands in this order once the sort has run.
// "reverse" holds its order only when it follows the sort by population, which it turns round.
const sorts = {
  merge: {field: "name", falling: false},
  quick: {field: "population", falling: false},
  reverse: {field: "population", falling: true, follows: "quick"}
};

// The browser tests' own reading of a state's decoded values: after a sort in its order (by
// column), the size the answer gives, no more records than the room.
function fieldRules(kind, fields, command, answer) {
  const {rows, problems} = Lines.tableRules(fields, command, answer, {merge: 0, quick: 1});
  if (fields[0] < rows.length)
    problems.push("capacity " + fields[0] + " under " + rows.length + " records");
  return problems;
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  {line: "state table 10 =Iowa 3190369 0.047 =R", answer: "Size: 1, capacity 10"},
  {line: "state table 1 =Iowa 3190369 0.047 =R =Ohio 1 0.5 =D", problem: /room 1/},
  {
    line: "state table 10 =Iowa 3190369 0.047 =R",
    answer: "Size: 1, capacity 20",
    problem: /room 20/
  },
  {line: "state table =Iowa 3190369 0.047 =R", problem: /room is missing/},
];

// From a run: the table after its merge sort, and after its reversal of the quick sort's order.
const MERGED =
    "0 state table 20 =Idaho 1839106 0.17100000000000001 =R =Iowa 3190369 0.047 =R =Kansas 2937880 " +
    "0.029999999999999999 =R =Maine 1362359 0.025999999999999999 =D =Missouri 6154913 " +
    "0.028000000000000001 =R =Nevada 3104614 0.14999999999999999 =D =New%20York 20201249 " +
    "0.042000000000000003 =D =Ohio 11799448 0.023 =R =Oklahoma 3959353 0.055 =R =The%20Commonwealth" +
    "%20of%20a%20Very%20Long%20State%20Name%20Beyond%20Sixty%20Four%20Ch 1000 0.5 =D =Vermont 643077 " +
    "0.028000000000000001 =D =north%20Dakota 779094 0.159 =R";
const REVERSED =
    "0 state table 20 =New%20York 20201249 0.042000000000000003 =D =Ohio 11799448 0.023 =R =Missouri " +
    "6154913 0.028000000000000001 =R =Oklahoma 3959353 0.055 =R =Iowa 3190369 0.047 =R =Nevada 3104614 " +
    "0.14999999999999999 =D =Kansas 2937880 0.029999999999999999 =R =Idaho 1839106 0.17100000000000001 " +
    "=R =Maine 1362359 0.025999999999999999 =D =north%20Dakota 779094 0.159 =R =Vermont 643077 " +
    "0.028000000000000001 =D =The%20Commonwealth%20of%20a%20Very%20Long%20State%20Name%20Beyond%20Sixty" +
    "%20Four%20Ch 1000 0.5 =D";

// Each case: the sort, a table and the problem expected (none: in order).
const sortCases = [
  ["merge", MERGED, null],
  ["quick", MERGED, /quick: "Idaho" \(1839106\) stands before "Iowa"|quick: "Iowa"/],
  ["reverse", REVERSED, null],
  ["merge", REVERSED, /merge: "Oklahoma" \(Oklahoma\) stands before "Iowa"/],
  ["merge", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", null],
  ["merge", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", /merge/],
  ["quick", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", null],
  ["quick", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", /quick/],
  ["reverse", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", null],
  ["reverse", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", /reverse/],
  ["shuffle", "state table 10", /no sort named "shuffle"/],
];

export default {check, table, sorts, fieldRules, cases, sortCases};
