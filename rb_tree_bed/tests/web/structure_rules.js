// RbTreeBed's structure rules, checked on the state lines its Explore driver reports (tree: the
// tree in preorder, each node its letter and its colour, R or B), put together with every other
// program's by web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

// Black nodes on every path from node down to an empty link, or -1 when the paths disagree
// (reported once, at the lowest node where they do).
function blackHeight(node, problems) {
  if (node === null) return 0;
  const left = blackHeight(node.left, problems);
  const right = blackHeight(node.right, problems);
  if (left < 0 || right < 0) return -1;
  if (left !== right) {
    problems.push(`black height: ${left} black nodes left of ${show(node.key)}, ${right} right`);
    return -1;
  }
  return left + (node.fields[1] === "B" ? 1 : 0);
}

function checkColours(node, problems) {
  if (node === null) return;
  const colour = node.fields[1];
  if (colour !== "R" && colour !== "B") problems.push(`${show(node.key)} has colour ${colour}`);
  for (const child of [node.left, node.right]) {
    if (colour === "R" && child !== null && child.fields[1] === "R") {
      problems.push(`red ${show(node.key)} has a red child ${show(child.key)}`);
    }
  }
  checkColours(node.left, problems);
  checkColours(node.right, problems);
}

// Search order, a black root, no red node with a red child, one black height; the size and height
// the answer gives.
function check(state, answer) {
  const problems = [];
  const tree = Lines.readWholeTree(state.values, 2, problems);
  const count = Lines.checkSearchOrder(tree, problems);
  if (tree !== null && tree.fields[1] !== "B") problems.push(`the root ${show(tree.key)} is red`);
  checkColours(tree, problems);
  blackHeight(tree, problems);
  Lines.checkNodeLine(tree, count, answer, problems);
  return problems;
}

// The red-black rules on a tree of decoded values ({key, color, left, right}): the first broken.
function redBlack(tree) {
  if (!tree) return "";
  if (tree.color !== "B") return "the root is not black";
  let problem = "";
  const blacks = (node) => {
    if (!node) return 1;
    for (const child of [node.left, node.right])
      if (child && node.color === "R" && child.color === "R" && !problem)
        problem = "red " + child.key + " under red " + node.key;
    const l = blacks(node.left);
    const r = blacks(node.right);
    if (l !== r && !problem) problem = "unequal black heights below " + node.key;
    return l + (node.color === "B" ? 1 : 0);
  };
  blacks(tree);
  return problem;
}

// The browser tests' own reading of a state's decoded values: search order and the red-black
// rules.
function fieldRules(kind, fields) {
  const tree = Lines.treeOfPreorder(fields, true);
  return [Lines.strictlyIncreasing(Lines.inorder(tree)), redBlack(tree)];
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run: M, B, T, A, C, then Z, Y, X inserted.
  {
    line: "0 state tree =M =B =B =B =A =R . . =C =R . . =Y =R =T =B . =X =R . . =Z =B . .",
    answer: "Inserted Z\nInserted Y\nInserted X\nNodes: 8, height: 3"
  },
  {line: "state tree =M =B =B =B =A =R . . . =T =B . .", answer: "Nodes: 4, height: 2"},
  {line: "state tree =M =B =B =R =A =R . . . .", problem: /red "B" has a red child "A"/},
  {line: "state tree =M =R . .", problem: /the root "M" is red/},
  {line: "state tree =M =B =B =B . . .", problem: /black height: 1 black nodes left of "M", 0/},
  {line: "state tree =M =B =T =R . . =B =R . .", problem: /search order: "T" stands before "M"/},
  {line: "state tree =M =X . .", problem: /colour X/},
  {line: "state tree =M =B . .", answer: "Nodes: 2, height: 0", problem: /counts 2 nodes/},
];

export default {check, fieldRules, cases};
