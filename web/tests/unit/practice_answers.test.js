// Practice's answers: each kind of step's question asks for what its mark names on the picture
// the bed draws before it (a table of cases, a kind a row, drawn by the real beds), a learner's
// picks are right exactly when they are the mark's; a printed step's question offers the line the
// trace prints next among others of the same trace; the steps a run could ask about and those
// worth offering; the score, the summary and the saved results.
import assert from "node:assert";
import test from "node:test";

import {Beds, Frames, Svg, Trace} from "../support/site.js";

const {default: Answers} = await import("../../site/practice_answers.js");

// The choices a bed's picture of a model offers, as practice_ui reads them from the drawing.
function choices(program, model) {
  return Answers.choicesOf(Svg.pickable(Beds[program].view(model, null, null)));
}

// The names of a question's answer, in the order of the choices.
function answerNames(question, offered) {
  return offered.filter((c) => question.answer.includes(c.id)).map((c) => c.name);
}

const row = (name) => ({name: name, population: "1", growth: "1", majority: "R"});
const bars = (names) =>
    ({records: names.map(row), range: null, pivot: null, capacity: names.length});
const node = (key, color, left, right) =>
    ({key: key, color: color || "", left: left || null, right: right || null});
// M over B (A, D) and Q, black and red.
const rbTree = {
  tree: node("M", "B", node("B", "R", node("A", "B"), node("D", "B")), node("Q", "B"))
};
const bstTree = {
  tree: node("Iowa", "", node("Idaho"), node("Ohio")),
  kind: "tree",
  loaded: null
};
const heap = {
  array: [{priority: 9, name: "Ann"}, {priority: 7, name: "Bo"}, {priority: 3, name: "Cy"}],
  held: null
};
const bins = {
  bins: [
    {state: "empty", name: ""}, {state: "used", name: "Ohio"}, {state: "removed", name: "Utah"},
    {state: "used", name: "Iowa"}
  ]
};
const rooms = {
  rooms: [
    {name: "Hall", num: "1", cap: 30, course: "", size: 0},
    {name: "Lab", num: "2", cap: 20, course: "CS 1", size: 10}
  ],
  depth: 0
};
// A 2x2 matrix whose cells were taken (0,0), (0,1), (1,0), (1,1), then (0,0) again.
const matrix = {
  values: [[72, 105], [33, 127]],
  order: [[0, 0], [0, 1], [1, 0], [1, 1], [0, 0]]
};
const list = {
  items: ["Ohio", "Iowa", "Ohio"],
  capacity: 4,
  ends: "",
  at: -1
};

// Each kind of step: the mark, the picture before it, what the learner must pick and how many.
const CASES = [
  [
    "comparison of two positions", "SquareSortBed", bars(["a", "b", "c"]), "comparison", [0, 1],
    ["position 0: a", "position 1: b"], 2
  ],
  [
    "comparison of a position and a name the table holds", "SquareSortBed", bars(["a", "b", "c"]),
    "comparison", [0, "c"], ["position 0: a", "position 2: c"], 2
  ],
  [
    "comparison of a position and a name sought, not there", "SquareSortBed", bars(["a", "b"]),
    "comparison", [1, "zz"], ["position 1: b"], 1
  ],
  [
    "comparison of two names (a merge)", "LogSortBed", bars(["a", "b", "c"]), "comparison",
    ["c", "a"], ["position 0: a", "position 2: c"], 2
  ],
  [
    "comparison of a key being inserted with a node", "RbTreeBed", rbTree, "comparison", ["C", "B"],
    ["node B, red"], 1
  ],
  [
    "comparison of a key with its own node (found)", "BstBed", bstTree, "comparison",
    ["Ohio", "Ohio"], ["node Ohio"], 1
  ],
  [
    "swap", "SquareSortBed", bars(["a", "b", "c"]), "swap", [2, 0],
    ["position 0: a", "position 2: c"], 2
  ],
  [
    "move past the last record", "SquareSortBed", bars(["a", "b"]), "move", [1, 2],
    ["position 1: b"], 1
  ],
  [
    "heap move from a child into the hole", "HeapBed", heap, "move", [2, 0],
    ["position 0 in the tree: 9 Ann", "position 2 in the tree: 3 Cy"], 2
  ],
  [
    "replace (a successor's record)", "BstBed", bstTree, "replace", ["Ohio", "Iowa"],
    ["node Iowa", "node Ohio"], 2
  ],
  ["placement in a bin", "HashBed", bins, "placement", [0, "Utah"], ["bin 1: empty"], 1],
  [
    "placement in a room", "RoomFitBed", rooms, "placement", [1, "CS 2"],
    ["position 1: room Lab 2, holding CS 1"], 1
  ],
  ["placement in a list", "ArrayListBed", list, "placement", [1, "Utah"], ["position 1: Iowa"], 1],
  ["attach under a parent", "RbTreeBed", rbTree, "attach", ["D", "E"], ["node D, black"], 1],
  ["undo", "RoomFitBed", rooms, "undo", [1, "CS 1"], ["position 1: room Lab 2, holding CS 1"], 1],
  ["try", "RoomFitBed", rooms, "try", [0, "CS 2"], ["position 0: room Hall 1"], 1],
  ["pivot", "LogSortBed", bars(["a", "b", "c"]), "pivot", [1, "b"], ["position 1: b"], 1],
  [
    "recursive call on a range", "LogSortBed", bars(["a", "b", "c"]), "call", [0, 2],
    ["position 0: a", "position 2: c"], 2
  ],
  [
    "probe (the picture numbers bins from 1)", "HashBed", bins, "probe", [3, "Ohio"],
    ["bin 4: Iowa"], 1
  ],
  [
    "children of a heap position", "HeapBed", heap, "children", [0, 7],
    ["position 0 in the tree: 9 Ann"], 1
  ],
  [
    "rotation: the node that moves down", "RbTreeBed", rbTree, "rotation", ["right", "M"],
    ["node M, black"], 1
  ],
  ["recolor", "RbTreeBed", rbTree, "recolor", ["A", "red"], ["node A, black"], 1],
  ["visit of a tree node", "BstBed", bstTree, "visit", ["Idaho"], ["node Idaho"], 1],
  [
    "visit of a list item whose name is there twice", "LinkedListBed", list, "visit", ["Ohio"],
    ["position 0: Ohio", "position 2: Ohio"], 1
  ],
  ["copy", "BstBed", bstTree, "copy", ["Iowa"], ["node Iowa"], 1],
  ["pop", "ArrayListBed", list, "pop", [2], ["position 2: Ohio"], 1],
  ["dequeue", "LinkedListBed", list, "dequeue", [2], ["position 2: Ohio"], 1],
  ["iterator", "ArrayListBed", list, "iterator", [1], ["position 1: Iowa"], 1],
  [
    "write: the cell at that place in the order taken", "CipherBed", matrix, "write", [2, 33],
    ["row 1, column 0: !"], 1
  ],
  [
    "read: a cell taken twice answers to both places", "CipherBed", matrix, "read", [4, 72],
    ["row 0, column 0: H"], 1
  ],
  ["removal", "HeapBed", heap, "removal", [0, 9], ["position 0 in the tree: 9 Ann"], 1],
  ["cell by row and column", "CipherBed", matrix, "cell", [1, 1], ["row 1, column 1: end"], 1],
  [
    "set-aside of a run", "LogSortBed", bars(["a", "b", "c", "d"]), "set-aside", [1, 2],
    ["position 1: b", "position 2: c"], 2
  ],
  [
    "restore: its index among those set aside is no position", "LogSortBed",
    bars(["a", "b", "c", "d"]), "restore", [0, 3], ["position 3: d"], 1
  ],
];

test("each kind of step asks for what its mark names on the picture before it", () => {
  for (const [what, program, model, operation, values, names, count] of CASES) {
    const offered = choices(program, model);
    const question = Answers.markQuestion(operation, values, offered);
    assert.ok(question, what + ": no question");
    assert.deepStrictEqual(answerNames(question, offered).sort(), names.slice().sort(), what);
    assert.strictEqual(question.count, count, what);
    assert.strictEqual(question.kind, operation, what);
  }
});

test("a step that names nothing drawn yet asks nothing", () => {
  const cases = [
    ["a record placed past the last", "LogSortBed", bars(["a", "b"]), "placement", [2, "c"]],
    ["a new tree's root (no parent)", "RbTreeBed", {tree: null}, "attach", [null, "M"]],
    ["a new heap record at the end", "HeapBed", heap, "placement", [3, 8]],
    ["a capacity", "LogSortBed", bars(["a"]), "resize", [1, 2]],
    ["a key pushed", "ArrayListBed", list, "push", ["Utah"]],
    ["a mark the page does not know", "SquareSortBed", bars(["a", "b"]), "shuffle", [0, 1]],
  ];
  for (const [what, program, model, operation, values] of cases)
    assert.strictEqual(
        Answers.markQuestion(operation, values, choices(program, model)), null, what);
});

test("every mark is asked about or is said why not, by its own arguments", () => {
  const marks = new Map(Trace.MARKS.map((m) => [m.name, m]));
  for (const mark of Trace.MARKS) {
    assert.ok(
        (mark.name in Answers.TOUCHES) !== (mark.name in Answers.NOT_ASKED),
        mark.name + " is neither asked about nor said why not, or is both");
  }
  for (const [name, touches] of Object.entries(Answers.TOUCHES)) {
    const mark = marks.get(name);
    assert.ok(mark, name + " is no mark");
    for (const target of touches.targets) {
      const args = typeof target === "string" ? [target] : target.args;
      for (const arg of args) {
        const found = mark.arguments.find((a) => a.name === arg);
        assert.ok(found, name + " has no argument " + arg);
        // An argument read by its kind names an element; a count or a word names none.
        if (typeof target === "string")
          assert.ok(["position", "key", "position or key"].includes(found.kind), name + " " + arg);
      }
    }
    assert.match(touches.ask, /\?$/, name);
  }
});

// A heap's position is drawn twice (its node and its array's cell): one answer, either picks it.
test("picks are right exactly when they are the mark's, as many as asked", () => {
  const table = choices("SquareSortBed", bars(["a", "b", "c", "d"]));
  const id = (name) => table.find((c) => c.name === name).id;
  const swap = Answers.markQuestion("swap", [1, 2], table);
  const pick = (q, names) => Answers.grade(q, names.map(id)).right;
  assert.strictEqual(pick(swap, ["position 1: b", "position 2: c"]), true);
  assert.strictEqual(pick(swap, ["position 2: c", "position 1: b"]), true);
  assert.strictEqual(pick(swap, ["position 1: b"]), false, "one of two");
  assert.strictEqual(pick(swap, ["position 1: b", "position 3: d"]), false, "one wrong");
  assert.strictEqual(
      pick(swap, ["position 1: b", "position 2: c", "position 3: d"]), false, "one too many");
  assert.strictEqual(pick(swap, []), false, "nothing");
  // A key compared with its own node: that one node, once.
  const tree = choices("BstBed", bstTree);
  const treeId = (name) => tree.find((c) => c.name === name).id;
  const found = Answers.markQuestion("comparison", ["Ohio", "Ohio"], tree);
  assert.strictEqual(Answers.grade(found, [treeId("node Ohio")]).right, true);
  assert.strictEqual(Answers.grade(found, [treeId("node Ohio"), treeId("node Iowa")]).right, false);
  // A name the list holds twice: either of its items answers.
  const items = choices("LinkedListBed", list);
  const itemId = (name) => items.find((c) => c.name === name).id;
  const visit = Answers.markQuestion("visit", ["Ohio"], items);
  assert.strictEqual(Answers.grade(visit, [itemId("position 2: Ohio")]).right, true);
  assert.strictEqual(Answers.grade(visit, [itemId("position 0: Ohio")]).right, true);
  assert.strictEqual(
      Answers.grade(visit, [itemId("position 0: Ohio"), itemId("position 2: Ohio")]).right, false);
  // The heap's node and array cell of one position are one choice.
  const drawn = Svg.pickable(Beds.HeapBed.view(heap, null, null));
  assert.strictEqual(drawn.length, 6);
  const heapChoices = Answers.choicesOf(drawn);
  assert.strictEqual(heapChoices.length, 3);
  const cell = drawn.find((p) => p.name === "position 1 in the array: 7");
  const children = Answers.markQuestion("children", [1, 7], heapChoices);
  assert.strictEqual(
      Answers.grade(children, Answers.choicesOf([cell]).map((c) => c.id)).right, true);
});

test("a printed step asks for the next line among others of the same trace", () => {
  const lines = [
    "Display Data - Original", "", "|  1|Ohio |", "|  2|Iowa |", "", "State found: Iowa",
    "State found: Ohio", "State removed: Utah", "End Program", ""
  ];
  // From line 1 on, up to the step's last line 4: the first line with text is line 2.
  const q = Answers.printedQuestion(lines, 1, 4, 7);
  assert.strictEqual(q.line, 2);
  assert.strictEqual(q.answer, "|  1|Ohio |");
  assert.strictEqual(q.choices.length, 4);
  assert.ok(q.choices.includes(q.answer));
  assert.strictEqual(new Set(q.choices).size, 4, "each line once");
  for (const c of q.choices) assert.ok(lines.includes(c) && c.trim() !== "", c);
  // The line that begins as the answer does is among the others before lines that do not.
  assert.ok(q.choices.includes("|  2|Iowa |"));
  // The same question, the same choices in the same order; another salt may differ.
  assert.deepStrictEqual(Answers.printedQuestion(lines, 1, 4, 7), q);
  const found = Answers.printedQuestion(lines, 5, 7, 3);
  assert.strictEqual(found.answer, "State found: Iowa");
  assert.deepStrictEqual(
      found.choices.filter((c) => c.startsWith("State")).sort(),
      ["State found: Iowa", "State found: Ohio", "State removed: Utah"]);
  assert.strictEqual(Answers.grade(found, "State found: Iowa").right, true);
  assert.strictEqual(Answers.grade(found, "State found: Ohio").right, false);
  // A drawing's rows differ by their blanks: only one of those that read alike is offered.
  const drawing = ["Inserting B", "    M", "  B   -", "  M", "M", "   B   -", "Q"];
  const rows = Answers.printedQuestion(drawing, 1, 1, 5);
  assert.strictEqual(rows.answer, "    M");
  assert.deepStrictEqual(
      rows.choices.map((c) => c.replace(/\s+/g, " ").trim()).sort(),
      ["B -", "Inserting B", "M", "Q"]);
  // Nothing new in the step: no question; a trace of one line: the answer alone.
  assert.strictEqual(Answers.printedQuestion(lines, 4, 4, 1), null);
  assert.deepStrictEqual(Answers.printedQuestion(["only"], 0, 0, 1).choices, ["only"]);
});

test("the lines printed by the time a frame is shown", () => {
  assert.strictEqual(Answers.revealedLines({kind: "mark", line: 4, first: 2, last: 9}), 4);
  assert.strictEqual(Answers.revealedLines({kind: "printed", first: 2, last: 9}), 10);
  assert.strictEqual(Answers.revealedLines({kind: "state", first: 2, last: 9, reveal: 12}), 12);
  assert.strictEqual(Answers.revealedLines(null), 0);
});

// A SquareSortBed-like run: a table, a state, a bubble sort's marks (two compared, then swapped)
// and an append past the last record, the table printed again.
function record(name) {
  return "=" + name + " " + name.charCodeAt(0) + " 0.01 =R";
}

function table(title, names) {
  const rows = names.map(
      (n, i) => "|" + String(i + 1).padStart(3) + "|" + n.padEnd(10) + "|" +
          String(n.charCodeAt(0)).padStart(8) + "|  1.00% |  R  |");
  return ["Display Data - " + title, "", ...rows];
}

async function sortRun() {
  const first = table("Original", ["c", "a", "b"]).join("\n") + "\n";
  const second = table("sorted", ["a", "b", "c", "d"]).join("\n") + "\n";
  const bytes = Buffer.from(first + second);
  const log = [
    "0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName",
    "0 site 2 swap square_sort_bed/StateUtilities.cpp 141 swapElements",
    "0 site 3 placement square_sort_bed/StateUtilities.cpp 99 addState",
    first.length + " state table " + ["c", "a", "b"].map(record).join(" "),
  ];
  for (const m of ["1 0 1", "2 0 1", "1 1 2", "2 1 2", "1 0 1", "3 3 =d"])
    log.push(first.length + " mark " + m);
  log.push(bytes.length + " state table " + ["a", "b", "c", "d"].map(record).join(" "));
  const timeline = new Frames.Timeline(
      Beds.SquareSortBed, bytes, bytes.toString().split("\n"), Trace.parseLog(log.join("\n")));
  return timeline.build(null);
}

test(
    "a run's steps by kind, the kinds worth offering and the questions from a step on",
    async () => {
      const timeline = await sortRun();
      assert.deepStrictEqual(timeline.problems, []);
      // Frames: the printed table, six marks, the printed table.
      const byKind = Answers.framesByKind(timeline);
      assert.deepStrictEqual(
          Object.fromEntries(byKind),
          {comparison: [1, 3, 5], swap: [2, 4], placement: [6], printed: [7]});
      assert.deepStrictEqual(timeline.step(2).values, [0, 1]);
      assert.strictEqual(timeline.step(2).site.line, 141);
      const choicesAt = (f) =>
          Answers.choicesOf(Svg.pickable(Beds.SquareSortBed.view(timeline.frame(f - 1).model)));
      const offered = Answers.offered(byKind, choicesAt, 8, (f) => timeline.step(f));
      // The append names a position past the last record: never on the picture before it.
      assert.deepStrictEqual(Object.fromEntries(offered), {comparison: 3, swap: 2, printed: 1});
      assert.deepStrictEqual(Answers.plan(byKind, ["swap", "comparison"], 0), [1, 2, 3, 4, 5]);
      assert.deepStrictEqual(Answers.plan(byKind, ["swap", "printed"], 2), [4, 7]);
      assert.deepStrictEqual(Answers.plan(byKind, [], 0), []);
      // The swap at frame 4 on the picture of frame 3 (after the first swap: a c b).
      const q = Answers.markQuestion("swap", timeline.step(4).values, choicesAt(4));
      assert.deepStrictEqual(q.answer.length, 2);
      assert.deepStrictEqual(
          choicesAt(4).filter((c) => q.answer.includes(c.id)).map((c) => c.name),
          ["position 1: c", "position 2: b"]);
    });

test(
    "the score counts each question by its first answer; the summary, the most missed first",
    () => {
      const results = [
        {question: 1, step: 3, kind: "swap", right: true, tries: 1, chosen: ["a"], expected: ["a"]},
        {
          question: 2,
          step: 5,
          kind: "comparison",
          right: false,
          tries: 2,
          chosen: ["b"],
          expected: ["c, \"d\""]
        },
        {question: 3, step: 6, kind: "swap", right: true, tries: 1, chosen: [], expected: []},
        {question: 4, step: 8, kind: "swap", right: true, tries: 1, chosen: [], expected: []},
        {
          question: 5,
          step: 9,
          kind: "printed",
          right: false,
          tries: 1,
          chosen: ["x"],
          expected: ["y"]
        },
        {
          question: 6,
          step: 12,
          kind: "comparison",
          right: false,
          tries: 1,
          chosen: [],
          expected: []
        },
      ];
      assert.deepStrictEqual(Answers.score(results), {right: 3, asked: 6, streak: 0, best: 2});
      assert.deepStrictEqual(
          Answers.score(results.slice(0, 4)), {right: 3, asked: 4, streak: 2, best: 2});
      const s = Answers.summary(results);
      assert.deepStrictEqual(
          s.byKind.map((k) => [k.label, k.asked, k.wrong]),
          [["comparisons", 2, 2], ["printed lines", 1, 1], ["swaps", 3, 0]]);
      assert.deepStrictEqual(s.missed.map((k) => k.kind), ["comparison", "printed"]);
      const csv = Answers.resultsCsv(results).split("\n");
      assert.strictEqual(csv[0], "question,step,kind,right,tries,chosen,expected");
      assert.strictEqual(csv[2], "2,5,comparisons,no,2,b,\"c, \"\"d\"\"\"");
      assert.strictEqual(csv.length, results.length + 2);
      const json = JSON.parse(Answers.resultsJson({program: "BstBed"}, results));
      assert.strictEqual(json.format, "testbed-practice-results");
      assert.deepStrictEqual(json.score, Answers.score(results));
      assert.deepStrictEqual(json.answers, results);
    });

test("what a missed step did: its values, its meaning, its C++ line", () => {
  const site = {file: "square_sort_bed/StateUtilities.cpp", line: 141};
  assert.strictEqual(
      Answers.explain("swap", [2, 3], site, "    OBSERVE_SWAP(indexOne, indexTwo);"),
      "swap 2, 3: The records at two positions exchanged. (square_sort_bed/StateUtilities.cpp, " +
          "line 141: OBSERVE_SWAP(indexOne, indexTwo);)");
  assert.strictEqual(
      Answers.explain("attach", [null, "M"], null, null),
      "attach none, M: " + Trace.MARKS.find((m) => m.name === "attach").meaning);
  assert.strictEqual(Answers.explain("printed", [], null, null), "A line the program prints.");
  assert.strictEqual(Answers.label("rotation"), "rotations");
  assert.strictEqual(Answers.label("printed"), "printed lines");
});
