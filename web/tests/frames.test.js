// The frames of a run: marks between printed steps in output order, the model replayed from the
// marks and checked against every full state, the counts, and the model rebuilt for any frame from
// the checkpoints as it was in order.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const {Trace, Frames, Beds} = require("./site.js");

// A SquareSortBed-like run: a table printed, a state, a bubble sort's marks, the table printed
// again.
function table(title, names) {
  const rows = names.map(
      (n, i) => "|" + String(i + 1).padStart(3) + "|" + n.padEnd(10) + "|" +
          String(n.charCodeAt(0)).padStart(8) + "|  1.00% |  R  |");
  return ["Display Data - " + title, "", ...rows];
}

// Each record's population is its name's code, so a record keeps it wherever it moves.
function record(name) {
  return "=" + name + " " + name.charCodeAt(0) + " 0.01 =R";
}

function run(names, marks, after) {
  const first = table("Original", names).join("\n") + "\n";
  const second = table("sorted by name using bubble sort", after).join("\n") + "\n";
  const bytes = Buffer.from(first + second);
  const log = [
    "0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName",
    "0 site 2 swap square_sort_bed/StateUtilities.cpp 141 swapElements",
    first.length + " state sort-table " + names.map(record).join(" ")
  ];
  for (const m of marks) log.push(first.length + " mark " + m);
  log.push(bytes.length + " state sort-table " + after.map(record).join(" "));
  return {bytes: bytes, lines: bytes.toString().split("\n"), log: Trace.parseLog(log.join("\n"))};
}

// Bubble sort of c, a, b: compare 0-1, swap, compare 1-2, swap, compare 0-1.
const MARKS = ["1 0 1", "2 0 1", "1 1 2", "2 1 2", "1 0 1"];

test(
    "marks replayed between two states: frames in order, no difference, counts by operation",
    async () => {
      const r = run(["c", "a", "b"], MARKS, ["a", "b", "c"]);
      const timeline =
          await new Frames.Timeline(Beds.SquareSortBed, r.bytes, r.lines, r.log).build(null);
      assert.deepStrictEqual(timeline.problems, []);
      assert.deepStrictEqual(Array.from(timeline.order), [-1, 0, 1, 2, 3, 4, -2]);
      const swapped = timeline.frame(2);
      assert.strictEqual(swapped.kind, "mark");
      assert.deepStrictEqual(swapped.model.records.map((x) => x.name), ["a", "c", "b"]);
      assert.deepStrictEqual(swapped.focus.positions, [0, 1]);
      assert.strictEqual(swapped.site.line, 141);
      const comparison = Trace.OPERATIONS.indexOf("comparison");
      const swap = Trace.OPERATIONS.indexOf("swap");
      const end = timeline.frame(6);
      assert.strictEqual(end.kind, "printed");
      assert.strictEqual(end.sinceStep[comparison], 3);
      assert.strictEqual(end.sinceStep[swap], 2);
      assert.strictEqual(timeline.frame(3).counts[comparison], 2);
    });

test("a mark that does not lead to the C++ state is reported", async () => {
  const r = run(["c", "a", "b"], MARKS.slice(0, 3), ["a", "b", "c"]);
  const timeline =
      await new Frames.Timeline(Beds.SquareSortBed, r.bytes, r.lines, r.log).build(null);
  assert.ok(timeline.problems.length >= 1);
  assert.match(timeline.problems[0].text, /position 1 holds c, the C\+\+ table b/);
});

test("any frame rebuilt from the checkpoints is the frame reached in order", async () => {
  // Many swaps of the first two records, past several checkpoints.
  const count = Frames.CHECKPOINT_EVERY * 3 + 5;
  const marks = Array.from({length: count}, () => "2 0 1");
  const names = ["b", "a", "c"];
  const after = count % 2 ? ["a", "b", "c"] : names;
  const r = run(names, marks, after);
  const timeline = await new Frames.Timeline(Beds.SquareSortBed, r.bytes, r.lines, r.log)
                       .build(() => Promise.resolve());
  assert.deepStrictEqual(timeline.problems, []);
  assert.strictEqual(timeline.checkpoints.length, 4);
  const expect = (m) => (m % 2 ? names : ["a", "b", "c"]);
  for (const m of [count - 1, 3, Frames.CHECKPOINT_EVERY * 2 + 1, Frames.CHECKPOINT_EVERY, 4, 5]) {
    assert.deepStrictEqual(
        timeline.frame(m + 1).model.records.map((x) => x.name), expect(m), "mark " + m);
  }
});
