// A tree's picture drawn again in place, step after step, is the picture drawn anew for that step:
// the same elements in the same order, the same attributes and text, and the size it declares. The
// page steps through a thousand-node tree this way (a search or a traversal moves its marks, a
// placement adds a node and moves those after it), so a mark left behind, a node out of place or
// a note out of date would be shown as the step's.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import {readPrograms} from "../support/programs.js";
import {Beds, root, Svg} from "../support/site.js";

// An element as text: its name, its attributes in name order and its children (the viewBox of a
// picture drawn again is the page's window's, and set apart).
function canonical(node) {
  if (node.nodeType === 3) return JSON.stringify(node.textContent);
  const attributes = Array.from(node.attributes)
                         .filter(([name]) => !(node.tagName === "svg" && name === "viewBox"))
                         .sort((a, b) => (a[0] < b[0] ? -1 : 1))
                         .map(([name, value]) => name + "=" + JSON.stringify(value));
  return node.tagName + "[" + attributes.join(" ") + "](" +
      node.childNodes.map(canonical).join(",") + ")";
}

const declaredOf = (svg) => svg.getAttribute("viewBox").split(" ").map(Number);

// Draws each step after the one before, as the page does, and checks it against the same step
// drawn anew; answers which steps were drawn in place.
function stepThrough(bed, steps, what) {
  let previous = null;
  const inPlace = [];
  steps.forEach(([model, focus], i) => {
    const fresh = bed.view(model, focus, null);
    const drawn = bed.view(model, focus, null, previous);
    const where = what + ", step " + (i + 1);
    assert.strictEqual(canonical(drawn), canonical(fresh), where);
    if (drawn === previous) {
      inPlace.push(i + 1);
      const size = Svg.declared(drawn);
      assert.deepStrictEqual(
          [size.x, size.y, size.width, size.height], declaredOf(fresh), where + ": size");
    }
    previous = drawn;
  });
  return inPlace;
}

const leaf = (key, color) => ({key: key, color: color || "", left: null, right: null});
const node = (key, left, right, color) =>
    ({key: key, color: color || "", left: left, right: right});
// A search tree of records, and others made from it: one record renamed, a leaf more, a node
// taken away, rotated about its root, two keys out of order (no search tree), a key held twice.
const records = () => node("Maine", node("Idaho", leaf("Alaska"), null), leaf("Texas"));
const renamed = () => node("Maine", node("Idaho", leaf("Arizona"), null), leaf("Texas"));
const grown = () => node("Maine", node("Idaho", leaf("Alaska"), null), node("Texas", leaf("Ohio")));
const shrunk = () => node("Maine", leaf("Alaska"), node("Texas", leaf("Ohio")));
const rotated = () => node("Alaska", null, node("Maine", null, node("Texas", leaf("Ohio"))));
const disordered = () => node("Alaska", null, node("Ohio", null, node("Texas", leaf("Maine"))));
const twice = () => node("Maine", leaf("Maine"), leaf("Texas"));

test("a search tree changed in place, step by step, as drawn anew", () => {
  const tree = records();
  const steps = [
    // [what the step is, its model, its focus, drawn in place]
    ["the tree, nothing marked", {tree: tree}, null, false],
    ["a visit", {tree: tree}, {keys: ["Idaho"], note: "visit: Idaho"}, true],
    ["two compared", {tree: tree}, {keys: ["Idaho", "Alaska"], note: "compare"}, true],
    ["the same marks, another note", {tree: tree}, {keys: ["Idaho", "Alaska"], note: "swap"}, true],
    ["nothing marked, no note", {tree: tree}, {keys: [], note: ""}, true],
    ["a mark and a note again", {tree: tree}, {keys: ["Texas"], note: "visit: Texas"}, true],
    ["a record loaded, no note", {tree: tree, loaded: "Maine"}, null, true],
    ["a key nowhere in the tree", {tree: tree}, {keys: ["Utah"], note: "find Utah"}, true],
    ["a record renamed", {tree: renamed()}, {keys: ["Arizona"], note: "move"}, true],
    ["a leaf more, a level deeper", {tree: grown()}, {keys: ["Ohio"], note: "leaf, Ohio"}, true],
    ["the grown tree, its mark moved", {tree: grown()}, {keys: ["Maine"], note: "visit"}, true],
    ["a node taken away", {tree: shrunk()}, {keys: ["Alaska"], note: "removal"}, true],
    ["rotated about its root", {tree: rotated()}, {keys: ["Alaska", "Maine"], note: "turn"}, true],
    ["two keys out of order", {tree: disordered()}, {keys: ["Ohio"], note: "no order"}, false],
    ["back to the first tree", {tree: records()}, {keys: ["Maine"], note: "again"}, true],
    ["a key held twice", {tree: twice()}, {keys: ["Maine"], note: "both"}, false],
    ["the same, one mark less", {tree: twice()}, {keys: [], note: "neither"}, true],
    ["from it, a tree of keys held once", {tree: records()}, {keys: [], note: "once"}, false],
    ["an empty tree", {tree: null}, {keys: [], note: "empty"}, false],
    ["empty again", {tree: null}, {keys: [], note: "still empty"}, false],
    ["a tree after the empty one", {tree: records()}, null, false],
  ];
  const inPlace = stepThrough(Beds.BstBed, steps.map((s) => [s[1], s[2]]), "BstBed");
  assert.deepStrictEqual(
      inPlace, steps.flatMap((s, i) => (s[3] ? [i + 1] : [])), "the steps drawn in place");
});

test("a red-black tree drawn again: colours, rings, highlights and keys held twice", () => {
  const tree = () => node("M", leaf("B", "B"), node("R", leaf("P", "R"), null, "B"), "B");
  const held = node("M", leaf(" ", "R"), leaf(" ", "R"), "B");
  const recoloured = tree();
  recoloured.right.left.color = "B";
  recoloured.right.color = "R";
  const highlighted = tree();
  highlighted.right.highlight = true;
  const steps = [
    ["the tree", tree(), null, false],
    ["a rotation's two nodes", tree(), {keys: ["R", "P"], note: "rotate"}, true],
    [
      "a recolouring: a ring off, a ring on", recoloured, {keys: ["P"], note: "P turns black"}, true
    ],
    [
      "a node that differs from the other run's", highlighted, {keys: ["M"], note: "1 differs"},
      true
    ],
    ["the highlight kept, the mark moved", highlighted, {keys: ["B"], note: "1 differs"}, true],
    ["a key held by two nodes", held, {keys: [" "], note: "both"}, false],
    ["both unmarked", held, {keys: [], note: "neither"}, true],
  ];
  const inPlace = stepThrough(Beds.RbTreeBed, steps.map((s) => [{tree: s[1]}, s[2]]), "RbTreeBed");
  assert.deepStrictEqual(inPlace, steps.flatMap((s, i) => (s[3] ? [i + 1] : [])));
});

// The red-black tree's golden run, each printed tree then visited at three of its keys, one step
// after another: the trees change from step to step as a run's do.
test("the red-black golden run's trees, visited key by key, drawn in place as drawn anew", () => {
  const program = readPrograms(root).find((p) => p.name === "RbTreeBed");
  const goldenDir = path.join(root, program.folder, "tests", "golden");
  let trees = 0;
  let drawnInPlace = 0;
  for (const name of fs.readdirSync(goldenDir)) {
    const file = path.join(goldenDir, name, "expected_stdout");
    if (!fs.existsSync(file)) continue;
    const steps = [];
    for (const step of Beds.RbTreeBed.steps(fs.readFileSync(file, "utf8").split("\n"), [])) {
      if (!step.model || !step.model.tree) continue;
      trees++;
      steps.push([step.model, null]);
      const keys = [];
      const stack = [step.model.tree];
      while (stack.length && keys.length < 3) {
        const n = stack.pop();
        if (!n) continue;
        keys.push(n.key);
        stack.push(n.right, n.left);
      }
      for (const key of keys) steps.push([step.model, {keys: [key], note: "visit: " + key}]);
    }
    drawnInPlace += stepThrough(Beds.RbTreeBed, steps, "RbTreeBed " + name).length;
  }
  assert.ok(
      trees > 10 && drawnInPlace > 2 * trees, trees + " trees, " + drawnInPlace + " in place");
});

// A search tree grown one key at a time in a scrambled order, each insertion's search marked
// node by node down its path, as a run of inserts marks its comparisons.
test("a search tree grown key by key, each search marked down its path", () => {
  let tree = null;
  const steps = [];
  let drawnAnew = 0;
  for (let i = 0; i < 60; i++) {
    const key = "K" + String((i * 37) % 61).padStart(2, "0");
    let at = tree;
    while (at) {
      steps.push([{tree: tree}, {keys: [at.key, key], note: "compare " + at.key + " with " + key}]);
      at = key < at.key ? at.left : at.right;
    }
    // Each insertion a tree of its own (the page's models are the replay's, one per step).
    tree = JSON.parse(JSON.stringify(tree));
    if (!tree) {
      tree = leaf(key);
    } else {
      let parent = tree;
      for (;;) {
        const side = key < parent.key ? "left" : "right";
        if (!parent[side]) {
          parent[side] = leaf(key);
          break;
        }
        parent = parent[side];
      }
    }
    steps.push([{tree: tree}, {keys: [key], note: "placement: leaf, " + key}]);
    drawnAnew++;
  }
  const inPlace = stepThrough(Beds.BstBed, steps, "BstBed");
  assert.strictEqual(drawnAnew, 60);
  assert.strictEqual(inPlace.length, steps.length - 1, "every step after the first in place");
});
