// Explore's pure parts: the operations table against the drivers' own list of commands, the
// command lines the buttons and the generator make, refusals, and one session's log pieces made
// to stand alone (offsets rebased, sites kept, the structure before the operation first).
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import ExploreLog from "../../site/explore_log.js";
import ExploreOps from "../../site/explore_ops.js";
import Trace from "../../site/trace.js";
import {readPrograms} from "../support/programs.js";

const top = path.join(import.meta.dirname, "..", "..", "..");

// The commands explore/README.md lists for each program (its table of operations).
function readmeCommands() {
  const text = fs.readFileSync(path.join(top, "explore", "README.md"), "utf8");
  const out = {};
  for (const line of text.split("\n")) {
    const m = /^\| ([A-Za-z, ]+) \| (`.*)\|$/.exec(line);
    if (!m) continue;
    const commands = Array.from(m[2].matchAll(/`([a-z]+)[^`]*`/g), (x) => x[1]);
    for (const name of m[1].split(", ")) out[name.trim()] = new Set(commands);
  }
  return out;
}

test("every program has its operations, each a command its driver reads", () => {
  const listed = readmeCommands();
  const names = new Set(readPrograms(top).map((p) => p.name));
  assert.deepStrictEqual(new Set(Object.keys(ExploreOps.PROGRAMS)), names);
  for (const [program, info] of Object.entries(ExploreOps.PROGRAMS)) {
    assert.ok(listed[program], program + " is not in the drivers' table");
    for (const [name, command] of info.operations)
      assert.ok(listed[program].has(command), program + ": " + name + " runs " + command);
    assert.strictEqual(info.generate, listed[program].has("generate"), program + " generate");
    const buttons = info.operations.map((o) => o[0]);
    assert.strictEqual(new Set(buttons).size, buttons.length, program + " names a button twice");
  }
});

test("a button's line: its command, with the Key's words when it takes them", () => {
  const cases = [
    [["Insert", "insert", "key"], "  MBQ ", "insert MBQ"],
    [["Insert", "insert", "key"], "", "insert"],
    [["Inorder", "inorder"], "MBQ", "inorder"],
    [["Fit", "fit", "optional"], "", "fit"],
    [["Fit", "fit", "optional"], "verbose", "fit verbose"],
    [["Add", "add", "key"], "\"New York\" 45.4 35.2 55.7", "add \"New York\" 45.4 35.2 55.7"],
  ];
  for (const [operation, key, line] of cases)
    assert.strictEqual(ExploreOps.commandLine(operation, key), line);
});

test("a generate line names the kind as the driver reads it", () => {
  assert.strictEqual(ExploreOps.generateLine(20, "nearly sorted", 7), "generate 20 nearly 7");
  assert.strictEqual(ExploreOps.generateLine("5", "few distinct", "0"), "generate 5 few 0");
  assert.strictEqual(ExploreOps.generateLine(1000, "random", 7), "generate 1000 random 7");
  assert.deepStrictEqual(
      ExploreOps.KINDS.map((k) => k[1]), ["random", "sorted", "reversed", "nearly", "few"]);
});

test("refusals are the answers that start with Refused:, Not found: or error:", () => {
  const cases = [
    ["Refused: the stack is empty\nIterator at 0 of 0; stack 0; queue 0", true],
    ["Not found: Iowa", true],
    ["error: unknown operation 'x'", true],
    ["Inserted M\nNodes: 1, height: 0", false],
    ["", false],
    ["Found: Not found: is a name", false],
  ];
  for (const [answer, refused] of cases)
    assert.strictEqual(ExploreOps.refused(answer), refused, answer);
});

// An operation's piece of the log read as the worker reads it, its offsets counted from its base.
const read = (piece) => Trace.parseLog(piece.text, 0, piece.base);

test(
    "each operation's log stands alone: sites kept, offsets rebased, the structure before first",
    () => {
      const session = new ExploreLog.SessionLog();
      // The start: a site first met and the empty tree.
      const start = session.take("0 site 0 comparison A.cpp 10 insert\n0 state tree .\n", 0);
      assert.deepStrictEqual(start.states, [{kind: "tree", text: "."}]);
      // 120 bytes printed before the operation; its marks come after 130 and 150 of them.
      const piece = session.take(
          "120 site 1 rotation A.cpp 20 rotate\n130 mark 0 =M\n150 mark 1 =M\n" +
              "170 state tree =M =B . .\n",
          120);
      const log = read(piece);
      assert.deepStrictEqual(log.sites.map((s) => s.operation), ["comparison", "rotation"]);
      assert.deepStrictEqual(Array.from(log.markOffset), [10, 30]);
      assert.deepStrictEqual(
          log.states.map((s) => [s.offset, s.at, s.kind, s.text]),
          [[0, 0, "tree", "."], [50, 2, "tree", "=M =B . ."]]);
      assert.deepStrictEqual(piece.states, [{kind: "tree", text: "=M =B . ."}]);
      // The next operation starts from that tree and still knows both sites.
      const next = read(session.take("200 mark 1 =Q\n", 180));
      assert.strictEqual(next.sites.length, 2);
      assert.deepStrictEqual(next.states.map((s) => s.text), ["=M =B . ."]);
      assert.deepStrictEqual(Array.from(next.markOffset), [20]);
    });

test(
    "the structure before an operation keeps one state of each kind, the latest last; none without marks",
    () => {
      const session = new ExploreLog.SessionLog();
      session.take("0 state iterator 0\n0 state stack\n0 state queue\n", 0);
      session.take("5 state stack =a/1/2/Y\n", 0);
      const log = read(session.take("12 mark 0 =b\n", 9));
      assert.deepStrictEqual(
          log.states.map((s) => s.kind + ":" + s.text), ["iterator:0", "queue:", "stack:=a/1/2/Y"]);
      // The kind an operation changes comes last: the one its marks change.
      const pushed = read(session.take("30 mark 0 =c\n31 state iterator 0 =c\n", 25));
      assert.deepStrictEqual(
          pushed.states.map((s) => s.kind + ":" + s.text),
          ["queue:", "stack:=a/1/2/Y", "iterator:0", "iterator:0 =c"]);
      // An operation that builds its structure anew starts from nothing.
      const fresh = read(session.take("40 mark 0 =d\n", 35, true));
      assert.deepStrictEqual(fresh.states, []);
      const cleared = read(session.take("20 state stack\n", 15));
      assert.deepStrictEqual(cleared.states.map((s) => s.kind + ":" + s.text), ["stack:"]);
    });

test("a new session of the same module keeps the sites its module handed out before", () => {
  const session = new ExploreLog.SessionLog();
  session.take("0 site 0 comparison A.cpp 10 insert\n0 mark 0 =M\n0 state tree =M =B . .\n", 0);
  session.restart();
  // The module does not name site 0 again; the new session starts from no structure.
  const log = read(session.take("30 mark 0 =Q\n40 state tree =Q =B . .\n", 20));
  assert.strictEqual(log.sites[0].operation, "comparison");
  assert.deepStrictEqual(log.states.map((s) => s.text), ["=Q =B . ."]);
});
