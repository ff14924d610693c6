// Drives every program's WebAssembly Explore module (build-web/site/programs/<Program>Explore.js)
// in node with its script (FOLDER/tests/web/explore_script.js, by
// tests/fixtures/explore_scripts.js), and the program's console runner (build/bin/<Program>Explore)
// with the same lines and seed:
//   - the module's printed output and answers, put together as the console runner prints them,
//     equal the runner's standard output byte for byte;
//   - each line is refused (its answer "Refused:", "Not found:" or "error:") where the script says
//     so, and only there;
//   - every state the module reports keeps its structure's rules (structure_rules.js), with the
//     sizes its answer states, and a sort table stands in its sort's order after the sort;
//   - the session's script (exploreScriptText) replayed in a new session gives the same answers,
//     printed output and states.
// A missing module or runner fails the test with the command that makes it.
//
//   node web/tests/browser/explore_wasm_test.js REPO_ROOT [SITE_DIR] [BIN_DIR]
//
// SITE_DIR defaults to REPO_ROOT/build-web/site, BIN_DIR to REPO_ROOT/build/bin.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {SCRIPTS, SEED} = require("../fixtures/explore_scripts.js");
const {stepOf} = require("../fixtures/explore_steps.js");
const Rules = require("../checks/structure_rules.js");
const {openExploreModule} = require("../support/explore_module.js");

const root = path.resolve(process.argv[2] || path.join(__dirname, "..", "..", ".."));
const siteDir = path.resolve(process.argv[3] || path.join(root, "build-web/site"));
const binDir = path.resolve(process.argv[4] || path.join(root, "build/bin"));
// A session of one program's module: run(line) gives {answer, printed, states}, the states
// without their output offsets.
async function openSession(program, seed) {
  const printed = [];
  const errors = [];
  const {module, run, takeLog} = await openExploreModule(siteDir, program, {
    stdout: (code) => printed.push(code & 0xff),
    stderr: (code) => errors.push(code & 0xff),
  });
  module.ccall("exploreStart", null, ["number"], [seed]);
  takeLog();
  const operations = new Map();  // site number -> the operation its marks name
  return {
    run(line) {
      printed.length = 0;
      const answer = run(line);
      const log = takeLog().split("\n");
      const states =
          log.filter((l) => Rules.parseStateLine(l) !== null).map((l) => l.replace(/^[0-9]+ /, ""));
      const marks = [];
      for (const words of log.map((l) => l.split(" "))) {
        if (words[1] === "site") operations.set(words[2], words[3]);
        if (words[1] === "mark") marks.push([operations.get(words[2]), ...words.slice(3)]);
      }
      assert.deepStrictEqual(errors, [], `${program}: "${line}" wrote to standard error`);
      return {answer, printed: Buffer.from(printed), states, marks};
    },
    scriptText: () => module.ccall("exploreScriptText", "string", [], []),
    end: () => module.ccall("exploreEnd", null, [], []),
  };
}

// The runner's standard output for the whole script, run in an empty scratch folder.
function runNative(program, lines) {
  const runner = path.join(binDir, `${program}Explore`);
  assert.ok(
      fs.existsSync(runner),
      `${runner} is missing: build it with cmake --build build --target ${program}Explore`);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "explore-"));
  try {
    const result = childProcess.spawnSync(runner, [String(SEED)], {
      cwd: scratch,
      input: lines.map((l) => l + "\n").join(""),
      maxBuffer: 1 << 28,
    });
    assert.strictEqual(result.status, 0, `${program}Explore ended with ${result.status}`);
    return result.stdout;
  } finally {
    fs.rmSync(scratch, {recursive: true, force: true});
  }
}

// The console runner's output made of the module's steps: each step's printed bytes, then its
// answer and a line break when there is an answer.
function asConsole(steps) {
  const parts = [];
  for (const step of steps) {
    parts.push(step.printed);
    if (step.answer !== "") parts.push(Buffer.from(step.answer + "\n"));
  }
  return Buffer.concat(parts);
}

function firstDifference(a, b) {
  let at = 0;
  while (at < a.length && at < b.length && a[at] === b[at]) at++;
  const around = (buffer) =>
      JSON.stringify(buffer.subarray(Math.max(0, at - 80), at + 80).toString());
  return `first difference at byte ${at}:\n  module: ${around(a)}\n  runner: ${around(b)}`;
}

// Every state of every step against its structure's rules and its answer; after a sort, the
// table in the sort's order (a sort that holds its order only after another, after that one).
// Returns how many states were checked.
function checkStates(program, lines, steps) {
  let checked = 0;
  let lastSort = "";
  steps.forEach((step, i) => {
    const words = lines[i].split(" ");
    for (const state of step.states) {
      const problems = Rules.checkState(program, state, step.answer);
      assert.deepStrictEqual(problems, [], `${program}: after "${lines[i]}": ${state}`);
      checked++;
    }
    if (step.answer.startsWith("error:") || step.states.length === 0) return;
    const sort = words[0];
    const order = Rules.sortOf(program, sort);
    if (order && (!order.follows || lastSort === order.follows)) {
      const table = step.states[step.states.length - 1];
      assert.deepStrictEqual(
          Rules.checkSorted(program, sort, table), [], `${program}: after "${lines[i]}": ${table}`);
    }
    lastSort = sort;
  });
  return checked;
}

// Each step refused where the script says so, and only there.
function checkRefusals(program, script, steps) {
  script.forEach((step, i) => {
    const refused = /^(Refused:|Not found:|error:)/.test(steps[i].answer);
    assert.strictEqual(
        refused, !!step.refused, `${program}: "${step.line}" answered ${steps[i].answer}`);
  });
}

async function runScript(program, lines, seed) {
  const session = await openSession(program, seed);
  const steps = lines.map((line) => session.run(line));
  const script = session.scriptText();
  session.end();
  return {steps, script};
}

for (const program of Object.keys(SCRIPTS)) {
  test(`${program}: the module's script against the runner, its states, its replay`, async () => {
    const lines = SCRIPTS[program].map((step) => stepOf(step).line);
    const {steps, script} = await runScript(program, lines, SEED);
    checkRefusals(program, SCRIPTS[program].map(stepOf), steps);

    const module = asConsole(steps);
    const native = runNative(program, lines);
    assert.ok(native.length > 0, `${program}Explore printed nothing`);
    assert.ok(module.equals(native), `${program}: ${firstDifference(module, native)}`);

    const checked = checkStates(program, lines, steps);
    assert.ok(checked >= lines.length / 2, `${program}: only ${checked} states reported`);

    // The script holds the seed line, then every line that ran: not those answered "error:", nor
    // help, comments and empty lines.
    const ran = steps.filter(
        (step, i) => !step.answer.startsWith("error:") && !/^\s*(help\s*$|#|$)/.test(lines[i]));
    assert.ok(ran.length >= 30, `${program}: only ${ran.length} operations ran`);
    const scriptLines = script.split("\n").filter((l) => l !== "");
    assert.strictEqual(scriptLines[0], `seed ${SEED}`);
    assert.strictEqual(scriptLines.length, ran.length + 1, `${program}: the script's lines`);

    // Pasted into a session of another seed, the script's seed line starts it afresh.
    const otherSeed = SEED + 1;
    const replay = await runScript(program, scriptLines, otherSeed);
    const again = replay.steps.slice(1);
    assert.strictEqual(replay.steps[0].answer, `Seed: ${SEED}`);
    assert.deepStrictEqual(again.map((s) => s.answer), ran.map((s) => s.answer));
    assert.deepStrictEqual(again.map((s) => s.states), ran.map((s) => s.states));
    assert.ok(asConsole(again).equals(asConsole(ran)), `${program}: the replay printed otherwise`);
    assert.strictEqual(
        replay.script, `seed ${otherSeed}\n${script}`, `${program}: the replay's own script`);
  });
}

// An insertion into the search tree compares the new name with each node on its way down once:
// the log shows the module's own walk, not a search of the driver's before it.
test("BstBed: an insertion's comparisons name each node on its path once", async () => {
  const lines = SCRIPTS.BstBed.map((step) => stepOf(step).line);
  const {steps} = await runScript("BstBed", lines, SEED);
  let inserts = 0;
  steps.forEach((step, i) => {
    if (!lines[i].startsWith("insert ") || step.answer.startsWith("error:")) return;
    const compared = step.marks.filter((mark) => mark[0] === "comparison").map((mark) => mark[2]);
    assert.strictEqual(
        new Set(compared).size, compared.length, `"${lines[i]}" compared ${compared.join(" ")}`);
    inserts++;
  });
  assert.ok(inserts >= 10, `only ${inserts} insertions checked`);
});
