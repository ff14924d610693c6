// The observation log's reader, the placing of its lines on the trace, the cut of a function from
// its source, and the layouts.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import {Layout, root, Source, Trace} from "../support/site.js";

const LOG = [
  "0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName",
  "0 site 2 swap square_sort_bed/StateUtilities.cpp 141 swapElements",
  "12 state table =New%20York 19571216 -0.001 =D =Caf%C3%A9 . 7",
  "12 mark 1 0 1",
  "12 mark 2 0 1",
  "30 mark 1 =%25%20x =y",
  "31 limit 3",
  "",
].join("\n");

test("a log's sites, marks (numbers, names, no node) and states, decoded", () => {
  const log = Trace.parseLog(LOG);
  assert.strictEqual(log.count, 3);
  assert.deepStrictEqual(log.sites[2], {
    id: 2,
    operation: "swap",
    file: "square_sort_bed/StateUtilities.cpp",
    line: 141,
    func: "swapElements"
  });
  assert.deepStrictEqual(Array.from(log.markSite), [1, 2, 1]);
  assert.deepStrictEqual(Array.from(log.markOffset), [12, 12, 30]);
  assert.deepStrictEqual(Trace.markValues(log, 1), [0, 1]);
  assert.deepStrictEqual(Trace.markValues(log, 2), ["% x", "y"]);
  assert.strictEqual(Trace.markOperation(log, 1), "swap");
  const states = Trace.placeStates(Trace.lineStarts(Buffer.alloc(20, 10)), log.states);
  assert.strictEqual(states.length, 1);
  assert.deepStrictEqual(
      [states[0].offset, states[0].line, states[0].at, states[0].kind], [12, 12, 0, "table"]);
  assert.deepStrictEqual(states[0].fields, ["New York", 19571216, -0.001, "D", "Café", null, 7]);
  assert.strictEqual(log.programLimit, 3);
  assert.strictEqual(log.cut, false);
});

test("a log longer than the page keeps: the first marks, and the cut said", () => {
  const log = Trace.parseLog(LOG, 2);
  assert.strictEqual(log.count, 2);
  assert.strictEqual(log.cut, true);
  assert.strictEqual(log.valueStart[2], 4);
});

test("marks grow the arrays past their first size", () => {
  const lines = ["0 site 1 probe hash_bed/HashUtility.cpp 126 findItem"];
  for (let i = 0; i < 5000; i++) lines.push(i + " mark 1 " + (i % 97) + " =n" + (i % 3));
  const log = Trace.parseLog(lines.join("\n"));
  assert.strictEqual(log.count, 5000);
  assert.deepStrictEqual(Trace.markValues(log, 4999), [4999 % 97, "n" + (4999 % 3)]);
  assert.strictEqual(log.names.length, 3);
});

test("every word of a mark read as a number, a name or no node, blanks and all", () => {
  // [a mark's line after "0 site 1 ...", its offset, site and values]
  const cases = [
    ["7 mark 1 0 1", 7, 1, [0, 1]], ["7 mark 1", 7, 1, []],
    ["7 mark 1 ", 7, 1, [0]],  // a last blank: one empty word, read as 0
    ["7 mark 1  =a", 7, 1, [0, "a"]], ["-0 mark 1 -0 -12 007", -0, 1, [-0, -12, 7]],
    [
      "3 mark 1 123456789012345 1234567890123456 -1234567890123456", 3, 1,
      [123456789012345, 1234567890123456, -1234567890123456]
    ],
    ["3 mark 1 1e3 0x10 +5 -0.25 .5 - x", 3, 1, [1000, 16, 5, -0.25, 0.5, NaN, NaN]],
    ["3 mark 1 . .. = =. =%2E", 3, 1, [null, NaN, "", ".", "."]], ["3.5 mark 2 =b", 3.5, 2, ["b"]],
    ["9 mark", 9, 0, []],  // no site: none (NaN in the site array)
  ];
  for (const [line, offset, site, values] of cases) {
    const log = Trace.parseLog("0 site 1 probe x.cpp 1 f\n0 site 2 swap x.cpp 2 g\n" + line);
    assert.strictEqual(log.count, 1, line);
    assert.ok(Object.is(log.markOffset[0], offset), line + ": offset " + log.markOffset[0]);
    assert.strictEqual(log.markSite[0], site, line);
    const got = Trace.markValues(log, 0);
    assert.strictEqual(got.length, values.length, line);
    values.forEach((v, i) => assert.ok(Object.is(got[i], v), line + ": value " + i + " " + got[i]));
  }
});

test("a state's kind and text, and the lines that are neither mark, site, state nor limit", () => {
  const log = Trace.parseLog([
    "4 state tree =M =B . .", "5 state tree", "6 state queue ", "7 state", "8 marks 1 2", "oneword",
    "", "9  mark 1 2", "10 state  two  blanks", "11 limit 40"
  ].join("\n"));
  assert.strictEqual(log.count, 0);
  assert.deepStrictEqual(log.states.map((s) => [s.offset, s.kind, s.text]), [
    [4, "tree", "=M =B . ."], [5, "tree", ""], [6, "queue", ""], [7, undefined, ""],
    [10, "", "two  blanks"]
  ]);
  assert.strictEqual(log.programLimit, 40);
});

test("an offset falls on the line being printed, or the next one at a line's start", () => {
  const starts = Trace.lineStarts(Buffer.from("ab\ncd\n\nef"));
  assert.deepStrictEqual(starts, [0, 3, 6, 7]);
  const cases = [[0, 0], [2, 0], [3, 1], [5, 1], [6, 2], [7, 3], [9, 3]];
  for (const [offset, line] of cases)
    assert.strictEqual(Trace.lineAt(starts, offset), line, "offset " + offset);
});

test("the function around a line: from its head to its closing brace", () => {
  const text = fs.readFileSync(path.join(root, "square_sort_bed", "StateUtilities.cpp"), "utf8");
  const lines = text.split("\n");
  const at = lines.findIndex((l) => /runBubbleSortByName\(/.test(l) && /^void/.test(l)) + 1;
  const inner = lines.findIndex((l, i) => i > at && /strcmp/.test(l)) + 1;
  const range = Source.functionAround(text, inner, "runBubbleSortByName");
  assert.strictEqual(range.first, at);
  assert.strictEqual(lines[range.last - 1], "}");
  assert.ok(range.last > inner);
  assert.ok(
      !lines.slice(range.first, range.last - 1).some((l) => /^\S/.test(l)),
      "another function inside the cut");
});

test("braces in strings, characters and comments do not end a function", () => {
  const text = [
    "int f(int x) {", "  // }", "  const char* s = \"}}\";", "  char c = '}';", "  /* } */",
    "  return x;", "}", "int g() { return 1; }"
  ].join("\n");
  assert.deepStrictEqual(Source.functionAround(text, 6, "f"), {first: 1, last: 7});
  assert.deepStrictEqual(Source.functionAround(text, 8, "g"), {first: 8, last: 8});
});

test("a tree laid out in order, as deep as its keys, without running out of stack", () => {
  let chain = null;
  for (let i = 0; i < 20000; i++) chain = {key: i, left: chain, right: null};
  const laid = Layout.tree(chain, {gapX: 10, radius: 5});
  assert.strictEqual(laid.nodes.length, 20000);
  assert.strictEqual(laid.nodes[0].node.key, 0);
  assert.strictEqual(laid.nodes[19999].parent, -1);
  assert.strictEqual(laid.nodes[0].parent, 1);
  assert.strictEqual(laid.nodes[0].side, "L");
  const small = Layout.tree({key: "b", left: {key: "a"}, right: {key: "c"}}, {gapX: 10, radius: 5});
  assert.deepStrictEqual(
      small.nodes.map((n) => [n.node.key, n.parent, n.side, n.level]),
      [["a", 1, "L", 1], ["b", -1, "", 0], ["c", 1, "R", 1]]);
  assert.ok(small.nodes[0].x < small.nodes[1].x && small.nodes[1].x < small.nodes[2].x);
});

test("a heap's positions: each below its parent (i - 1) / 2", () => {
  const pos = Layout.heapTree(7, 400, 50);
  for (let i = 1; i < 7; i++) {
    assert.strictEqual(pos[i].parent, (i - 1) >> 1);
    assert.ok(pos[i].y > pos[pos[i].parent].y);
  }
  assert.ok(pos[3].x < pos[4].x && pos[4].x < pos[5].x && pos[5].x < pos[6].x);
});
