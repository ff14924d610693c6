// Practice's runs: a session's operations as one run of frames (each operation's frames in turn,
// a mark's line placed among the session's lines, what each frame has printed), the script of a
// session and of a generated input, and a run's inputs as a link holds them.
import assert from "node:assert";
import test from "node:test";

import {Trace} from "../support/site.js";

const {operationFrames, exploreZeros} = await import("../../site/explore.js");
const {SessionFrames, generatedLines, jobOfRun, runOfJob, scriptLines} =
    await import("../../site/practice.js");
const {default: Answers} = await import("../../site/practice_answers.js");

function record(name) {
  return "=" + name + " " + name.charCodeAt(0) + " 0.01 =R";
}

// One operation of a SquareSortBed session: what it printed, its log (the table before it, its
// marks, the table after) and its own states.
function result(printed, before, marks, after) {
  const bytes = Buffer.from(printed);
  const log = [
    "0 site 1 comparison square_sort_bed/StateUtilities.cpp 224 runBubbleSortByName",
    "0 site 2 swap square_sort_bed/StateUtilities.cpp 141 swapElements",
    "0 state table " + before.map(record).join(" "),
  ];
  for (const m of marks) log.push("0 mark " + m);
  log.push(bytes.length + " state table " + after.map(record).join(" "));
  return {
    bytes: bytes,
    log: Trace.parseLog(log.join("\n")),
    states: [{kind: "table", text: after.map(record).join(" ")}]
  };
}

test(
    "a session's operations make one run of frames, each mark on its line of the session",
    async () => {
      // The session's trace: "> seed 1" (0); "> show" (1), its two lines (2, 3) and its answer (4);
      // "> bubble" (5), its line (6), its answer (7).
      const show = result("b a\nend\n", ["b", "a"], [], ["b", "a"]);
      const bubble = result("xx\n", ["b", "a"], ["1 0 1", "2 0 1"], ["a", "b"]);
      const zeros = exploreZeros();
      const first = await operationFrames(
          "SquareSortBed", show, {line: "show", answer: "Size: 2"}, 1, 2, 2, zeros, null);
      const second = await operationFrames(
          "SquareSortBed", bubble, {line: "bubble", answer: "Sorted"}, 1, 6, 1, first.made, first);
      const frames = new SessionFrames(
          "SquareSortBed",
          [{frames: first, lineBase: 2, lineEnd: 5}, {frames: second, lineBase: 6, lineEnd: 8}]);
      assert.strictEqual(frames.length(), first.length() + second.length());
      assert.strictEqual(frames.marks, 2);
      const kinds = Array.from({length: frames.length()}, (x, i) => frames.step(i).kind);
      assert.deepStrictEqual(kinds, ["state", "mark", "mark", "state"]);
      // The comparison, before the operation printed anything: nothing of its lines shown yet.
      const compared = frames.frame(1);
      assert.deepStrictEqual(compared.values, [0, 1]);
      assert.strictEqual(compared.line, 6);
      assert.strictEqual(compared.reveal, 6);
      assert.deepStrictEqual(frames.step(2).values, [0, 1]);
      assert.strictEqual(frames.step(2).operation, "swap");
      // An operation's last frame: all it printed and its answer.
      assert.strictEqual(frames.frame(0).reveal, 5);
      assert.strictEqual(frames.frame(3).reveal, 8);
      assert.deepStrictEqual(frames.frame(3).model.records.map((r) => r.name), ["a", "b"]);
      // The session's counts go on from operation to operation.
      const swap = Trace.OPERATIONS.indexOf("swap");
      assert.strictEqual(frames.frame(3).counts[swap], 1);
      assert.deepStrictEqual(
          Object.fromEntries(Answers.framesByKind(frames)), {comparison: [1], swap: [2]});
    });

test("a session's script and a generated input's lines", () => {
  assert.deepStrictEqual(
      scriptLines("seed 42\ninsert M\r\n\n  inorder\n", 7),
      {seed: 42, lines: ["insert M", "  inorder"]});
  assert.deepStrictEqual(scriptLines("insert M", 7), {seed: 7, lines: ["insert M"]});
  assert.deepStrictEqual(
      generatedLines({size: 20, inputKind: "nearly", seed: "3", then: "bubble"}),
      ["generate 20 nearly 3", "bubble"]);
  assert.deepStrictEqual(
      generatedLines({size: 5, inputKind: "few", seed: "0", then: ""}), ["generate 5 few 0"]);
});

test("a run's inputs as a link holds them, and back to the same job", () => {
  const job = {
    program: "HashBed",
    args: ["-v"],
    env: {TESTBED_SEED: "9"},
    files: [
      {path: "a.csv", bytes: Buffer.from("Ohio,1\n")},
      {path: "b.csv", bytes: Uint8Array.from([0x4f, 0x0d, 0x0a, 0xff])}
    ],
    stdin: Buffer.from("x\n"),
    maxMarks: 0
  };
  const run = runOfJob(job);
  assert.deepStrictEqual(run.files[0], {path: "a.csv", text: "Ohio,1\n"});
  assert.ok(run.files[1].bytes, "bytes that no text gives back travel as bytes");
  assert.deepStrictEqual([run.stdin, run.args, run.seed], ["x\n", ["-v"], "9"]);
  const back = jobOfRun("HashBed", run);
  assert.deepStrictEqual(
      back.files.map((f) => Array.from(f.bytes)), job.files.map((f) => Array.from(f.bytes)));
  assert.deepStrictEqual(back.env, {TESTBED_SEED: "9"});
  assert.deepStrictEqual(jobOfRun("HashBed", Object.assign({}, run, {seed: ""})).env, {});
});
