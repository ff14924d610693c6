// Where two runs first part (site/first_difference.js), on small traces of HashBed and BstBed
// with their state reports: the printed step where a line differs, where only a reported
// structure differs (each side's differing bins or nodes marked), where the output stops short,
// where only the end differs; a side without a log compared by its lines alone.
import "../support/site.js";

import assert from "node:assert";
import test from "node:test";

const {default: FirstDifference} = await import("../../site/first_difference.js");
const {default: Trace} = await import("../../site/trace.js");

const HASH = [
  "Hash table test",                    // 0
  "HASH TABLE ARRAY DUMP:",             // 1
  " 1) Unused",                         // 2
  " 2) Ohio, Avg: 1.00, Low: 0.00",     // 3
  " 3) Unused",                         // 4
  "",                                   // 5
  "Finding Ohio",                       // 6
  "Found: Ohio, Avg: 1.00, Low: 0.00",  // 7
  "HASH TABLE ARRAY DUMP:",             // 8
  " 1) Iowa, Avg: 2.00, Low: 0.00",     // 9
  " 2) Ohio, Avg: 1.00, Low: 0.00",     // 10
  " 3) Unused",                         // 11
  "End Program",                        // 12
  ""
];
// The bins the C++ reports: before the first dump, after the find, before the second dump.
const HASH_STATES =
    [[1, "bins 0 . 1 =Ohio 0 ."], [8, "bins 0 . 1 =Ohio 0 ."], [8, "bins 1 =Iowa 1 =Ohio 0 ."]];

// A side of a run: its lines, with each state reported where its line starts.
function side(program, lines, states, ended, cut) {
  let text = lines.join("\n");
  if (cut !== undefined) text = text.slice(0, cut);
  const bytes = new TextEncoder().encode(text);
  const starts = Trace.lineStarts(new TextEncoder().encode(lines.join("\n")));
  const log = states === null ? null :
                                Trace.parseLog(
                                    states.filter(([line]) => starts[line] <= bytes.length)
                                        .map(([line, state]) => starts[line] + " state " + state)
                                        .join("\n"),
                                    0);
  return FirstDifference.sideOf(program, bytes, log, ended || {status: 0});
}

const changed = (lines, at, text) => lines.map((l, i) => (i === at ? text : l));

test("two runs that do not differ have no first difference", () => {
  const a = side("HashBed", HASH, HASH_STATES);
  assert.strictEqual(a.steps.length, 3);
  assert.strictEqual(FirstDifference.firstDifference(a, side("HashBed", HASH, HASH_STATES)), null);
});

test("a printed line and its state differ: that step, both lines, each side's bin marked", () => {
  const a = side("HashBed", HASH, HASH_STATES);
  const b = side(
      "HashBed", changed(HASH, 10, " 2) Utah, Avg: 1.00, Low: 0.00"),
      changed(HASH_STATES, 2, [8, "bins 1 =Iowa 1 =Utah 0 ."]));
  const found = FirstDifference.firstDifference(a, b);
  assert.strictEqual(found.step, 2);
  assert.deepStrictEqual(found.lines, [10, 10]);
  assert.strictEqual(found.structure.kind, "bins");
  assert.deepStrictEqual(found.structure.focus.map((f) => f.bins), [[1], [1]]);
  assert.strictEqual(
      found.structure.text, "the right run's bins: bin 2 holds Utah, the other run's Ohio");
});

test("only a reported structure differs: the step that holds the report", () => {
  // The find leaves a removal marker in bin 3 on the right; nothing printed differs until the
  // second dump, whose report agrees again.
  const a = side("HashBed", HASH, changed(HASH_STATES, 1, [7, "bins 0 . 1 =Ohio 0 ."]));
  const b = side("HashBed", HASH, changed(HASH_STATES, 1, [7, "bins 0 . 1 =Ohio 2 =Utah"]));
  const found = FirstDifference.firstDifference(a, b);
  assert.strictEqual(found.step, 1);
  assert.strictEqual(found.lines, null);
  assert.deepStrictEqual(found.structure.focus.map((f) => f.bins), [[2], [2]]);
  assert.match(
      found.structure.text, /bin 3 holds the marker of Utah \(removed\), the other run's nothing/);
  // A report made where the line after a step starts belongs to the step after it, as the Run
  // mode's frames order it.
  const later = side("HashBed", HASH, changed(HASH_STATES, 1, [8, "bins 0 . 1 =Ohio 2 =Utah"]));
  assert.strictEqual(
      FirstDifference.firstDifference(side("HashBed", HASH, HASH_STATES), later).step, 2);
  // Compared by their lines alone where a side recorded no log: no difference.
  assert.strictEqual(
      FirstDifference.firstDifference(
          side("HashBed", HASH, HASH_STATES), side("HashBed", HASH, null)),
      null);
});

test("an output that stops short differs at the step where it stops", () => {
  const starts = Trace.lineStarts(new TextEncoder().encode(HASH.join("\n")));
  // Cut in the middle of the second dump's heading, before its last report: the right run has
  // two steps, its last holding the cut line.
  const a = side("HashBed", HASH, HASH_STATES);
  const b = side("HashBed", HASH, HASH_STATES.slice(0, 2), {signal: 11}, starts[8] + 4);
  assert.strictEqual(b.steps.length, 2);
  const found = FirstDifference.firstDifference(a, b);
  assert.strictEqual(found.step, 1);
  assert.deepStrictEqual(found.lines, [null, 8]);
  assert.strictEqual(found.structure, null);
  // Past it, the right run held at its last step lacks the left's last report.
  const after = FirstDifference.differenceAt(a, b, 2);
  assert.strictEqual(after.structure.text, "only the left run reports its bins");
  assert.match(after.ended, /the right with signal 11 \(SIGSEGV/);
  // Cut before any step: one step of all it printed, against the first.
  const c = side("HashBed", HASH, [], {signal: 6}, starts[1]);
  assert.strictEqual(c.steps.length, 1);
  assert.strictEqual(
      FirstDifference.firstDifference(side("HashBed", HASH, HASH_STATES), c).step, 0);
});

test("runs that differ only in how they ended differ at the last step", () => {
  const found = FirstDifference.firstDifference(
      side("HashBed", HASH, HASH_STATES), side("HashBed", HASH, HASH_STATES, {status: 3}));
  assert.strictEqual(found.step, 2);
  assert.strictEqual(found.lines, null);
  assert.strictEqual(found.structure, null);
  assert.strictEqual(found.ended, "the left run ended with status 0, the right with status 3");
});

test("two trees: the nodes that differ by place marked on each side", () => {
  const lines = ["Title", "Loaded", "Removing T", "Removed", ""];
  const loaded = [1, "tree =M =G . . =T . ."];
  const a = side("BstBed", lines, [loaded, [3, "tree =M =G . . ."]]);
  const b = side("BstBed", lines, [loaded, [3, "tree =M . ."]]);
  const found = FirstDifference.firstDifference(a, b);
  assert.strictEqual(found.step, 1);
  const marked = (model) => {
    const keys = [];
    const walk = (n) => {
      if (!n) return;
      if (n.highlight) keys.push(n.key);
      walk(n.left);
      walk(n.right);
    };
    walk(model.tree);
    return keys;
  };
  // The left's G is not in the right's tree, and M's links differ on both sides.
  assert.deepStrictEqual(found.structure.models.map(marked), [["M", "G"], ["M"]]);
  assert.strictEqual(
      found.structure.text, "the right run's tree: nothing at the left of M, the other run's G");
});
