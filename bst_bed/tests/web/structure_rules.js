// BstBed's structure rules, checked on the state lines its Explore driver reports (tree: the
// tree in preorder, one name a node; copy: the copy made by "copy"), put together with every other
// program's by web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

// Search order; a tree's (not a copy's) size and height as the answer gives them.
function check(state, answer) {
  const problems = [];
  const tree = Lines.readWholeTree(state.values, 1, problems);
  const count = Lines.checkSearchOrder(tree, problems);
  if (state.kind === "tree") Lines.checkNodeLine(tree, count, answer, problems);
  return problems;
}

// The browser tests' own reading of a state's decoded values: the keys in search order.
function fieldRules(kind, fields) {
  return [Lines.strictlyIncreasing(Lines.inorder(Lines.treeOfPreorder(fields, false)))];
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run: Iowa, Ohio, Texas, Alabama, New York and Maine inserted.
  {
    line: "0 state tree =Iowa =Alabama . . =Ohio =New%20York =Maine . . . =Texas . .",
    answer: "Inserted Maine/41.00/30.00/52.00\nNodes: 6, height: 3"
  },
  {line: "state tree =M =B . . =T . .", answer: "Nodes: 3, height: 1"},
  {line: "state tree =M =T . . =B . .", problem: /search order: "T" stands before "M"/},
  {line: "state tree =M =B . =N . . =T . .", problem: /search order: "N" stands before "M"/},
  {line: "state tree =M =M . . .", problem: /search order/},
  {line: "state tree =M =B . . =T . .", answer: "Nodes: 4, height: 1", problem: /counts 4 nodes/},
  {line: "state tree =M =B . . =T . .", answer: "Nodes: 3, height: 2", problem: /height 2/},
  {line: "state tree =M =B . .", problem: /ends where/},
  {line: "state tree =M . . =T . .", problem: /values after/},
  // A copy is checked for its order, not against the tree's size line.
  {line: "state copy =M =B . . =T . .", answer: "Nodes: 9, height: 4"},
];

export default {check, fieldRules, cases};
