// The frames of a run: marks between printed steps in output order, the model replayed from the
// marks and checked against every full state, the counts, and the model rebuilt for any frame from
// the checkpoints as it was in order.
import assert from "node:assert";
import test from "node:test";

import {Beds, Frames, Trace} from "../support/site.js";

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

// A log of sites, states and marks at offset 0 of an empty trace: [site operation, func] pairs,
// then lines "state KIND ..." or "mark SITE ...".
function bareRun(sites, lines) {
  const log =
      sites.map((s, i) => "0 site " + (i + 1) + " " + s[0] + " x/y.cpp " + (10 + i) + " " + s[1]);
  for (const line of lines) log.push("0 " + line);
  return Trace.parseLog(log.join("\n"));
}

test("a blank inserted into the red-black tree is read from its colour in the drawing", () => {
  // The module's own drawing after inserting M, B, R and a blank: the blank's node shows only by
  // the colour printed under it.
  const lines = [
    "Inserting   and resolving", "   - Parent is red", "   - Uncle is red", "        M",
    "    B       R", "      -   -   -", " - -            ", "----------------", "", "        B",
    "    B       B", "  R   B   B   B", " B B            ", "================"
  ];
  const steps = Beds.RbTreeBed.steps(lines);
  assert.strictEqual(steps.length, 1);
  const tree = steps[0].model.tree;
  assert.deepStrictEqual(
      [tree.key, tree.left.key, tree.right.key, tree.left.left.key, tree.left.left.color],
      ["M", "B", "R", " ", "R"]);
  assert.strictEqual(tree.left.right, null);
});

test("a red-black leaf goes to the side that leads to the tree the C++ reports next", async () => {
  const sites = [["attach", "insertHelper"]];
  for (const [letter, side] of [["A", "left"], ["Z", "right"]]) {
    const after =
        side === "left" ? "=M =B =" + letter + " =R . . . " : "=M =B . =" + letter + " =R . . ";
    const log = bareRun(
        sites, ["state tree =M =B . .", "mark 1 =M =" + letter, "state tree " + after.trim()]);
    const timeline =
        await new Frames.Timeline(Beds.RbTreeBed, Buffer.alloc(0), [""], log).build(null);
    assert.deepStrictEqual(timeline.problems, [], letter);
    const tree = timeline.frame(Array.from(timeline.order).indexOf(0)).model.tree;
    assert.strictEqual((side === "left" ? tree.left : tree.right).key, letter);
  }
});

test("a red-black tree's first node, attached with no parent, is the root", async () => {
  const sites = [["attach", "insert"], ["recolor", "insert"]];
  const log =
      bareRun(sites, ["state tree .", "mark 1 . =M", "mark 2 =M =black", "state tree =M =B . ."]);
  const timeline =
      await new Frames.Timeline(Beds.RbTreeBed, Buffer.alloc(0), [""], log).build(null);
  assert.deepStrictEqual(timeline.problems, []);
  const attached = timeline.frame(Array.from(timeline.order).indexOf(0));
  assert.strictEqual(attached.model.tree.key, "M");
  assert.strictEqual(attached.focus.note, "a red leaf M under root");
});

test(
    "a heap's removal, the hole sinking and the held record placed, then the C++ heap",
    async () => {
      // 9 7 8 5; remove the top: the last record (5) is held, the hole at 0 takes 8, then 5 goes
      // to 2.
      const sites = [
        ["removal", "removeItem"], ["move", "privateHoleDown"], ["placement", "privateHoleDown"]
      ];
      const log = bareRun(sites, [
        "state heap 9 =a 7 =b 8 =c 5 =d", "mark 1 0 9", "mark 2 2 0", "mark 3 2 5",
        "state heap 8 =c 7 =b 5 =d"
      ]);
      const timeline =
          await new Frames.Timeline(Beds.HeapBed, Buffer.alloc(0), [""], log).build(null);
      assert.deepStrictEqual(timeline.problems, []);
      // (The printed steps of HeapBed are its states: the frame of a mark is found by its number.)
      const afterMove = timeline.frame(Array.from(timeline.order).indexOf(1)).model.array;
      assert.deepStrictEqual(afterMove.map((x) => x.priority), [8, 7, NaN]);
      // A placement somewhere else is a difference the page reports.
      const wrong = bareRun(sites, [
        "state heap 9 =a 7 =b 8 =c 5 =d", "mark 1 0 9", "mark 2 2 0", "mark 3 1 5",
        "state heap 8 =c 7 =b 5 =d"
      ]);
      const bad = await new Frames.Timeline(Beds.HeapBed, Buffer.alloc(0), [""], wrong).build(null);
      assert.strictEqual(bad.problems.length, 1);
    });

test(
    "records appended by name alone, then the C++ table: names checked, values taken from it",
    async () => {
      const sites = [["placement", "addElementFromData"], ["swap", "swapElements"]];
      const ok = bareRun(sites, [
        "state table 10", "mark 1 0 =b", "mark 1 1 =a", "mark 2 0 1",
        "state table 10 =a 1 0.5 =R =b 2 0.25 =D"
      ]);
      const timeline =
          await new Frames.Timeline(Beds.LogSortBed, Buffer.alloc(0), [""], ok).build(null);
      assert.deepStrictEqual(timeline.problems, []);
      const swapped = bareRun(sites, [
        "state table 10", "mark 1 0 =b", "mark 1 1 =a", "state table 10 =a 1 0.5 =R =b 2 0.25 =D"
      ]);
      const bad =
          await new Frames.Timeline(Beds.LogSortBed, Buffer.alloc(0), [""], swapped).build(null);
      assert.strictEqual(bad.problems.length, 1);
      assert.match(bad.problems[0].text, /position 0 holds b/);
    });

// Tables printed one after another with marks between them: the marks of segments[i] come after
// table i (all its text printed) and before table i + 1, each a comparison at one of two lines or
// a swap of the first two records, in an order that looks random; each table shows the records as
// the swaps before it leave them. Returns the run and each mark's operation.
function tablesRun(segments) {
  const sites = [
    "0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName",
    "0 site 2 swap square_sort_bed/StateUtilities.cpp 141 swapElements",
    "0 site 3 comparison square_sort_bed/StateUtilities.cpp 230 runBubbleSortByName"
  ];
  let names = ["b", "a", "c"];
  let text = table("Original", names).join("\n") + "\n";
  const log = sites.slice();
  const operations = [];
  let seed = 7;
  segments.forEach((size, i) => {
    for (let n = 0; n < size; n++) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      const site = 1 + (Math.floor(seed / 65536) % 3);
      log.push(Buffer.byteLength(text) + " mark " + site + " 0 1");
      operations.push(site === 2 ? "swap" : "comparison");
      if (site === 2) names = [names[1], names[0], names[2]];
    }
    text += table("pass " + (i + 1), names).join("\n") + "\n";
  });
  const bytes = Buffer.from(text);
  return {
    bytes: bytes,
    lines: text.split("\n"),
    log: Trace.parseLog(log.join("\n")),
    operations: operations
  };
}

test(
    "the counters at every frame of a run past two checkpoints are the marks before it",
    async () => {
      // Printed steps right after 2,047, 2,048, 4,095, 4,096 and 4,097 marks, and past the second
      // checkpoint by far.
      const C = Frames.CHECKPOINT_EVERY;
      const segments = [1000, C - 1001, 1, C - 1, 1, 1, 1700];
      const r = tablesRun(segments);
      const timeline = await new Frames.Timeline(Beds.SquareSortBed, r.bytes, r.lines, r.log)
                           .build(() => Promise.resolve());
      assert.deepStrictEqual(timeline.problems, []);
      assert.strictEqual(timeline.checkpoints.length, 3);
      // Each frame's counts and counts since the last printed step, counted here mark by mark in
      // the order the frames come: a table, its segment's marks, the next table.
      const comparison = Trace.OPERATIONS.indexOf("comparison");
      const swap = Trace.OPERATIONS.indexOf("swap");
      const expected = [];
      const total = {comparison: 0, swap: 0};
      let atStep = Object.assign({}, total);
      const push = (kind) => expected.push({
        kind: kind,
        counts: [total.comparison, total.swap],
        since: [total.comparison - atStep.comparison, total.swap - atStep.swap]
      });
      let m = 0;
      segments.forEach((size, i) => {
        push("printed");
        atStep = Object.assign({}, total);
        for (let n = 0; n < size; n++, m++) {
          total[r.operations[m]]++;
          push("mark");
        }
      });
      push("printed");
      assert.strictEqual(timeline.length(), expected.length);
      assert.ok(total.comparison > C && total.swap > C / 2, JSON.stringify(total));
      for (let f = 0; f < expected.length; f++) {
        const frame = timeline.frame(f);
        const got = {
          kind: frame.kind,
          counts: [frame.counts[comparison], frame.counts[swap]],
          since: [frame.sinceStep[comparison], frame.sinceStep[swap]]
        };
        assert.deepStrictEqual(got, expected[f], "frame " + f);
        assert.strictEqual(frame.counts.reduce((a, b) => a + b), got.counts[0] + got.counts[1]);
      }
    });

test(
    "a mark at the exact end of a step's printed text lands in that step, not the next",
    async () => {
      // Three tables; comparisons one byte before the end of the first table's last line, at its
      // end (where its line end is about to be printed), and at the start of the next table's first
      // line; then one at the very end of the trace, past the last table's text.
      const names = ["a", "b", "c"];
      const first = table("Original", names).join("\n") + "\n";
      const second = table("pass 1", names).join("\n") + "\n";
      const third = table("pass 2", names).join("\n") + "\n";
      const bytes = Buffer.from(first + second + third);
      const end = Buffer.byteLength(first) - 1;  // the first table's last line end
      const offsets = [end - 1, end, end + 1, bytes.length];
      const log =
          ["0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName"];
      for (const offset of offsets) log.push(offset + " mark 1 0 1");
      const lines = bytes.toString().split("\n");
      const timeline =
          await new Frames
              .Timeline(Beds.SquareSortBed, bytes, lines, Trace.parseLog(log.join("\n")))
              .build(null);
      assert.deepStrictEqual(timeline.problems, []);
      const steps = timeline.steps;
      assert.strictEqual(steps.length, 3);
      assert.match(lines[steps[0].last], /^\|  3\|c /);  // the first table's last row
      // The first table's printed frame comes once its last line's text is out: after the mark
      // before that, before the mark at its end.
      assert.deepStrictEqual(Array.from(timeline.order), [0, -1, 1, 2, -2, -3, 3]);
      const comparison = Trace.OPERATIONS.indexOf("comparison");
      const cases = [
        {mark: 0, step: 0, line: steps[0].last, since: 1},
        {mark: 1, step: 0, line: steps[0].last, since: 1},
        {mark: 2, step: 1, line: steps[1].first, since: 2},
        {mark: 3, step: 2, line: steps[2].last, since: 1},
      ];
      for (const c of cases) {
        const frame = timeline.frame(Array.from(timeline.order).indexOf(c.mark));
        assert.deepStrictEqual(
            [frame.line, frame.first, frame.last, frame.sinceStep[comparison]],
            [c.line, steps[c.step].first, steps[c.step].last, c.since], "mark " + c.mark);
      }
      // The second table's counts since the first: the marks at the first's end and after it.
      assert.strictEqual(timeline.frame(4).sinceStep[comparison], 2);
    });

test(
    "a mark the page does not know is named in the problems, and counted as no operation",
    async () => {
      // A swap, then a mark whose operation the list of marks lacks (a module built against a newer
      // list than the page's), between two heaps the swap explains.
      const sites = [["swap", "swapElements"], ["twirl", "spinAround"]];
      const log = bareRun(
          sites, ["state heap 9 =a 7 =b", "mark 1 0 1", "mark 2 0 1", "state heap 7 =b 9 =a"]);
      const timeline =
          await new Frames.Timeline(Beds.HeapBed, Buffer.alloc(0), [""], log).build(null);
      assert.deepStrictEqual(timeline.problems.map((p) => p.text), [
        "A mark the page does not know, \"twirl\" (x/y.cpp, line 11), is shown but not counted"
      ]);
      const end = timeline.frame(timeline.length() - 1);
      const swap = Trace.OPERATIONS.indexOf("swap");
      assert.strictEqual(end.counts[swap], 1);
      assert.strictEqual(end.counts.reduce((a, b) => a + b, 0), 1);
      // Still a step of its own, under its name.
      assert.strictEqual(timeline.frame(Array.from(timeline.order).indexOf(1)).title, "twirl 0, 1");
    });

// What a frame shows, as plain data (a model is rebuilt in place as frames are asked for).
function shown(frame) {
  return JSON.stringify({
    kind: frame.kind,
    title: frame.title,
    first: frame.first,
    last: frame.last,
    model: frame.model,
    focus: frame.focus,
    counts: frame.counts,
    sinceStep: frame.sinceStep
  });
}

// Runs whose frames lie past several checkpoints: swaps of a table's first two records, and a
// red-black tree where, after many comparisons, a leaf goes to the side only the C++ tree after
// it tells (the finished check chose it).
function longRuns() {
  const count = Frames.CHECKPOINT_EVERY * 3 + 5;
  const names = ["b", "a", "c"];
  const swaps =
      run(names, Array.from({length: count}, () => "2 0 1"), count % 2 ? ["a", "b", "c"] : names);
  const compares = Array.from({length: Frames.CHECKPOINT_EVERY * 2 + 7}, () => "mark 2 =M =Z");
  const tree = bareRun(
      [["attach", "insertHelper"], ["comparison", "insertHelper"]],
      ["state tree =M =B . .", ...compares, "mark 1 =M =Z", "state tree =M =B . =Z =R . ."]);
  return [
    ["swaps", Beds.SquareSortBed, swaps.bytes, swaps.lines, swaps.log],
    ["a leaf's side", Beds.RbTreeBed, Buffer.alloc(0), [""], tree]
  ];
}

test("a frame asked for before the check reaches it shows what it shows once checked", async () => {
  for (const [name, bed, bytes, lines, log] of longRuns()) {
    const checked = await new Frames.Timeline(bed, bytes, lines, log).build(null);
    assert.deepStrictEqual(checked.problems, [], name);
    const count = checked.length();
    // Frames out of order: the last first, then back and forth across the checkpoints.
    const order = [count - 1, 1, count - 2, Frames.CHECKPOINT_EVERY + 3, 0, count - 3];
    // Asked of a timeline never checked, and of one whose check was stopped after a slice.
    const unchecked = new Frames.Timeline(bed, bytes, lines, log);
    const stopped = new Frames.Timeline(bed, bytes, lines, log);
    let tick = 0;
    stopped.clock = () => (tick += 5);  // a slice of a few strides
    let slices = 0;
    await stopped.build(() => Promise.resolve(++slices < 1));
    assert.strictEqual(stopped.built, false, name + ": one slice checks it all");
    for (const lazy of [unchecked, stopped]) {
      for (const f of order)
        assert.strictEqual(shown(lazy.frame(f)), shown(checked.frame(f)), name + " frame " + f);
      assert.deepStrictEqual(lazy.problems, [], name);
    }
  }
  // The leaf is where the C++ tree has it, in every one of them.
  const [, bed, bytes, lines, log] = longRuns()[1];
  const timeline = new Frames.Timeline(bed, bytes, lines, log);
  const attach = Array.from(timeline.order).indexOf(log.count - 1);
  assert.strictEqual(timeline.frame(attach).model.tree.right.key, "Z");
});

test("the check gives the page its thread back at least every slice", async () => {
  // Each mark replayed costs a twentieth of a millisecond on the check's clock.
  let now = 0;
  const base = Beds.SquareSortBed;
  const bed = Object.assign({}, base, {
    replay: Object.assign({}, base.replay, {
      apply: (...args) => {
        now += 0.05;
        return base.replay.apply(...args);
      }
    })
  });
  const [, , bytes, lines, log] = longRuns()[0];
  const timeline = new Frames.Timeline(bed, bytes, lines, log);
  timeline.clock = () => now;
  const spans = [];
  let since = now;
  await timeline.build(() => {
    spans.push(now - since);
    since = now;
    return Promise.resolve(true);
  });
  assert.ok(timeline.built);
  assert.deepStrictEqual(timeline.problems, []);
  // Every slice ends within a stride of its time, and the whole check took the slices it needs.
  const limit = Frames.SLICE_MS + Frames.STRIDE * 0.05;
  assert.ok(spans.every((t) => t <= limit), JSON.stringify(spans));
  assert.ok(spans.length >= Math.floor((log.count * 0.05) / limit), spans.length + " slices");
});
