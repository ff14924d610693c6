// SquareSortBed's structure rules, checked on the state lines its Explore driver reports (table:
// each record its name, population, growth and majority), put together with every other
// program's by web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

// Records the table holds.
const TABLE_CAPACITY = 50;

// The records of a state ({capacity, records}).
function table(state, problems) {
  return Lines.readStateTable(state, false, TABLE_CAPACITY, problems);
}

function check(state, answer) {
  const problems = [];
  const records = table(state, problems).records;
  if (records.length > TABLE_CAPACITY) {
    problems.push(`${records.length} records in a table of 50`);
  }
  const size = Lines.answerNumbers(answer, /Size: (\d+) of (\d+)/);
  if (size !== null && size[0] !== records.length) {
    problems.push(`the answer counts ${size[0]} records, the table holds ${records.length}`);
  }
  return problems;
}

// Each sort's field and direction: the table stands in this order once the sort has run.
const sorts = {
  bubble: {field: "name", falling: false},
  insertion: {field: "population", falling: false},
  selection: {field: "growth", falling: false}
};

// The browser tests' own reading of a state's decoded values: after a sort in its order (by
// column), the size the answer gives, no more records than the table holds.
function fieldRules(kind, fields, command, answer) {
  const {rows, problems} =
      Lines.tableRules(fields, command, answer, {bubble: 0, insertion: 1, selection: 2});
  if (rows.length > TABLE_CAPACITY) problems.push("more than 50 records");
  return problems;
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  {
    line: "state table =Iowa 3190369 0.047000000000000000 =R =Missouri 6154913 0.028 =R",
    answer: "Size: 2 of 50"
  },
  {line: "state table =Iowa 3190369 0.047 =R", answer: "Size: 2 of 50", problem: /counts 2/},
  {line: "state table =Iowa 3190369 0.047 =RD", problem: /majority "RD"/},
  {line: "state table =Iowa 3190369 =R =R", problem: /value 2 is not a number/},
  {line: `state table ${"=A 1 0.5 =R ".repeat(51).trim()}`, problem: /51 records in a table/},
];

const TABLE = "state table =Iowa 300 0.047 =R =Missouri 600 0.028 =R =ohio 100 0.5 =D";
// From a run: the table after its selection sort.
const SELECTED =
    "0 state table =Vermont 643077 0.028000000000000001 =D =Missouri 6154913 0.028000000000000001 =R " +
    "=New%20York 20201249 0.042000000000000003 =D =Iowa 3190369 0.047 =R =Oklahoma 3959353 0.055 =R " +
    "=north%20Dakota 779094 0.159 =R =The%20Commonwealth%20of%20a%20Very%20Long%20State%20Name%20Beyond" +
    "%20Sixty%20Four%20Ch 1000 0.5 =D";

// Each case: the sort, a table and the problem expected (none: in order).
const sortCases = [
  ["selection", SELECTED, null],
  ["bubble", SELECTED, /bubble: "Vermont" \(Vermont\) stands before "Missouri"/],
  ["bubble", TABLE, null],
  ["bubble", "state table =ohio 1 0 =R =Ohio 2 0 =R", /"ohio" \(ohio\) stands before "Ohio"/],
  ["insertion", TABLE, /insertion: "Missouri" \(600\) stands before "ohio" \(100\)/],
  ["insertion", "state table =A 1 0 =R =B 1 0 =R =C 2 0 =R", null],
  ["selection", TABLE, /selection: "Iowa" \(0.047\) stands before "Missouri" \(0.028\)/],
  ["selection", "state table =A 1 0.028 =R =B 1 0.047 =R", null],
];

export default {check, table, sorts, fieldRules, cases, sortCases};
