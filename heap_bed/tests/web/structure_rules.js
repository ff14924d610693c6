// HeapBed's structure rules, checked on the state lines its Explore driver reports (heap: the
// array, each record its priority and its name), put together with every other program's by
// web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

// Most records HeapBed's heap holds; its priorities run from 10 to 99.
const HEAP_CAPACITY = 50;
const LOWEST_PRIORITY = 10;
const HIGHEST_PRIORITY = 99;

// Max-heap on priority: every parent's priority at least its children's; priorities different
// from each other and in their range.
function check(state, answer) {
  const problems = [];
  const rows = Lines.readRows(state.values, ["n", "s"], problems);
  if (rows.length > HEAP_CAPACITY) problems.push(`${rows.length} records in a heap of 50`);
  const seen = new Set();
  rows.forEach(([priority, name], k) => {
    if (!Number.isInteger(priority) || priority < LOWEST_PRIORITY || priority > HIGHEST_PRIORITY) {
      problems.push(`${show(name)} has priority ${priority}, outside 10 to 99`);
    }
    if (seen.has(priority)) problems.push(`priority ${priority} is held twice`);
    seen.add(priority);
    const parent = Math.floor((k - 1) / 2);
    if (k > 0 && rows[parent][0] < priority) {
      problems.push(`heap order: ${show(name)} (${priority}) at ${k} is under ${
          show(rows[parent][1])} (${rows[parent][0]}) at ${parent}`);
    }
  });
  const size = Lines.answerNumbers(answer, /Size: (\d+) of (\d+)/);
  if (size !== null && size[0] !== rows.length) {
    problems.push(`the answer counts ${size[0]} records, the heap holds ${rows.length}`);
  }
  return problems;
}

// The browser tests' own reading of a state's decoded values: heap order.
function fieldRules(kind, fields) {
  const problems = [];
  for (let i = 1; 2 * i < fields.length; i++) {
    if (fields[2 * ((i - 1) >> 1)] < fields[2 * i])
      problems.push("heap order broken at position " + i);
  }
  return problems;
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run (seed 2026): five students added.
  {
    line:
        "0 state heap 78 =Cy%20Park%201 76 =Di%20Moss%201 64 =Bo%20Diaz%201 25 =Ann%20Lee%201 31 " +
        "=Ed%20Hart%201",
    answer:
        "Added: Nm: Ed Hart 1, Id: 104, Gndr: F, GPA: 2.4000, Priority: 31 (seed 2026)\nSize: 5 of 50"
  },
  {line: "state heap 90 =Ann%20Lee 40 =Bo 80 =Cy 12 =Di", answer: "Added: ...\nSize: 4 of 50"},
  {line: "state heap 40 =Bo 90 =Ann", problem: /heap order: "Ann" \(90\) at 1 is under "Bo"/},
  {line: "state heap 90 =A 40 =B 80 =C 50 =D", problem: /heap order: "D" \(50\) at 3/},
  {line: "state heap 90 =A 40 =B 40 =C", problem: /priority 40 is held twice/},
  {line: "state heap 90 =A 5 =B", problem: /priority 5, outside/},
  {line: "state heap 90 =A", answer: "Size: 2 of 50", problem: /counts 2 records/},
  {line: "state heap 90 =A 40", problem: /do not make rows/},
];

export default {check, fieldRules, cases};
