// The browser tests of Explore: every program driven through its script by the page's controls
// (found by their accessible names), after every operation the picture compared with the state
// the C++ reports, the structure's rules checked over that state, the counters checked against
// the operation's marks and the session's totals; a pasted script replayed to the same end; the
// layout and axe-core's rules in Explore; a long operation's first frame and longest task; and the
// longest task of large operations.
"use strict";
const path = require("path");
const layout = require("../checks/layout_checks.js");
// The page's own modules (ES modules, loaded with node's require).
const Trace = require("../../site/trace.js").default;
const ExploreOps = require("../../site/explore_ops.js").default;

const PictureChecks = require("../checks/picture_checks.js");
const Rules = require("../checks/structure_rules.js");
const {SCRIPTS, SCRIPT_FILES, SEED} = require("../fixtures/explore_scripts.js");
const {stepOf} = require("../fixtures/explore_steps.js");

// ----- the rules of each structure, over the state lines the C++ wrote ------------------------

function decodeValue(word) {
  return word === "." ? null : word[0] === "=" ? Trace.decodeName(word) : Number(word);
}

function fieldsOf(line) {
  const words = line.split(" ");
  const text = words.slice(2).join(" ");
  return {kind: words[1], fields: text === "" ? [] : text.split(" ").map(decodeValue)};
}

// The rules of a program's structure after an operation (line, answer), over its state lines:
// the test's own reading of each program's (its part's fieldRules).
function rules(program, line, answer, states) {
  const problems = [];
  const command = line.trim().split(/\s+/)[0];
  for (const s of states) {
    const {kind, fields} = fieldsOf(s);
    problems.push(...Rules.fieldRules(program, kind, fields, command, answer));
  }
  return problems.filter((p) => p);
}

// ----- in the page
// ---------------------------------------------------------------------------------

async function waitIdle(page, count) {
  try {
    await page.waitForFunction(
        (count) => testbed.explore.ready() && document.body.dataset.explore === "ready" &&
            testbed.explore.operations().length >= count,
        {timeout: 120000, polling: 20}, count);
  } catch (error) {
    const now = await page.evaluate(() => JSON.stringify({
      busy: testbed.explore.busy(),
      flag: document.body.dataset.explore,
      program: testbed.explore.program(),
      ops: testbed.explore.operations().map((o) => o.line),
      answer: testbed.explore.answer()
    }));
    throw new Error("waiting for operation " + count + ": " + now);
  }
}

async function typeInto(page, name, text, role) {
  const field =
      await page.$("::-p-aria([name=\"" + name + "\"][role=\"" + (role || "textbox") + "\"])");
  if (!field) throw new Error("no " + (role || "textbox") + " named " + name);
  await field.click({clickCount: 3});
  await page.keyboard.press("End");
  await page.evaluate((el) => {
    el.value = "";
  }, field);
  await field.type(text);
  return field;
}

async function press(page, name) {
  const button = await page.$("::-p-aria([name=\"" + name + "\"][role=\"button\"])");
  if (!button) throw new Error("no button named " + name);
  await button.click();
}

// The words of a line after its command: what a button's Key field holds to run it.
function keyOf(line) {
  const words = line.trim().split(/\s+/);
  return line.trim().slice(words[0].length).trim();
}

// The line the page runs for a step: typed, the line as it is; by its button, its command and the
// words of its Key field.
function lineRun(entry) {
  if (!entry.button) return entry.line;
  const command = entry.line.trim().split(/\s+/)[0];
  const key = keyOf(entry.line);
  return key === "" ? command : command + " " + key;
}

// One step of a script (explore_steps.js), through the controls: its button with its Key, the
// generator's controls, or the line typed; resolves when its operation is shown.
async function doEntry(page, entry, count) {
  entry = stepOf(entry);
  if (entry.button) {
    await typeInto(page, "Key", keyOf(entry.line));
    await press(page, entry.button);
  } else if (entry.generate) {
    const [, size, word, seed] = entry.line.trim().split(/\s+/);
    const kind = ExploreOps.KINDS.find((k) => k[1] === word);
    await typeInto(page, "How many", size, "spinbutton");
    await page.select("::-p-aria([name=\"Kind\"][role=\"combobox\"])", kind ? kind[0] : word);
    await typeInto(page, "Input seed", seed);
    await press(page, "Generate");
  } else {
    const field = await typeInto(page, "Operation", entry.line);
    await field.press("Enter");
  }
  await waitIdle(page, count);
  return entry;
}

// What the page shows after an operation, at its last step.
function lookNow() {
  const e = testbed.explore;
  e.showLast();
  const picture = testbed.describeElement(document.querySelector("#picture svg"));
  const answerBox = document.querySelector("[role=status][aria-label=Answer]");
  return {
    answer: e.answer(),
    refusedMark: answerBox.dataset.refused === "1",
    states: e.states(),
    after: e.afterState(),
    counters: e.counters(),
    made: e.made(),
    marks: e.marks(),
    problems: e.problems(),
    frames: e.frameCount(),
    picture: picture,
    script: e.script(),
    label: document.getElementById("step-label").textContent
  };
}

// The picture against the state it draws (the bed's drawing read back), by the program's check
// (picture_checks.js).
function pictureProblems(program, seen) {
  if (!seen.after) return [];
  const {kind, fields} = fieldsOf(seen.after);
  const pic = seen.picture;
  if (!pic) return ["no picture of the state " + kind];
  const explored = PictureChecks.explored[program];
  return explored ? explored(kind, fields, pic) : [];
}

// The counters at an operation's last step: this operation's are its marks, counted by
// operation; the session's add up over the operations.
function counterProblems(seen, session) {
  const problems = [];
  let sum = 0;
  for (const [name, [mine, total]] of Object.entries(seen.made)) {
    sum += mine;
    if ((session[name] || 0) + mine !== total)
      problems.push(
          name + ": the session had " + (session[name] || 0) + ", this operation " + mine +
          ", the total says " + total);
    session[name] = total;
  }
  if (sum !== seen.marks)
    problems.push(
        "the counters add up to " + sum + ", the operation made " + seen.marks + " marks");
  const shown = seen.counters;
  for (const [name, pair] of Object.entries(seen.made)) {
    if (!shown[name] || shown[name][0] !== pair[0] || shown[name][1] !== pair[1])
      problems.push(
          "the Counters panel shows " + name + " " + JSON.stringify(shown[name]) + ", not " +
          JSON.stringify(pair));
  }
  return problems;
}

async function enterExplore(page, program) {
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "explore");
  await page.select("#program", program);
  await waitIdle(page, 1);
  await page.waitForFunction(
      (program) => testbed.explore.operations().length === 1 &&
          document.getElementById("program").value === program,
      {timeout: 60000}, program);
}

// Every program through its script: each step by its button, the generator's controls or typed,
// as the script says; the page's refusal mark as the script expects it.
async function scripts(page, errors, verdict, only) {
  for (const program of Object.keys(SCRIPTS)) {
    if (only && !only.includes(program)) continue;
    errors.length = 0;
    const started = Date.now();
    await enterExplore(page, program);
    const problems = [];
    const session = {};
    let count = 1;
    let refusals = 0;
    for (const raw of SCRIPTS[program]) {
      const entry = await doEntry(page, raw, ++count);
      const seen = await page.evaluate(lookNow);
      const what = entry.line + ": ";
      const mine = [];
      if (seen.refusedMark !== !!entry.refused)
        mine.push((entry.refused ? "not refused: " : "refused: ") + seen.answer.split("\n")[0]);
      if (seen.refusedMark) refusals++;
      mine.push(...seen.problems);
      mine.push(...pictureProblems(program, seen));
      const line = (await page.evaluate(() => testbed.explore.operations().slice(-1)[0].line));
      if (line !== lineRun(entry)) mine.push("the page ran " + JSON.stringify(line));
      mine.push(...rules(program, line, seen.answer, seen.states));
      mine.push(...counterProblems(seen, session));
      if (!/after the operation/.test(seen.label))
        mine.push("not at the step after the operation: " + seen.label);
      problems.push(...mine.map((p) => what + p));
    }
    problems.push(...errors);
    verdict(
        "Explore " + program + ": " + SCRIPTS[program].length + " operations (" + refusals +
            " refused), each picture the C++ state, its rules and counters",
        problems, ((Date.now() - started) / 1000).toFixed(1) + " s");
  }
}

// The scripts typed in, every fourth line that a button runs pressed as that button with its Key
// instead (the steps the script runs by a button or the generator's controls as it says); after
// each operation the page's refusal mark against the answer and the script, the picture against
// the C++ state, the structures' rules (structure_rules.js), the order of a sort just run and the
// counters.
function asEntry(program, line, index) {
  const info = ExploreOps.PROGRAMS[program];
  const words = line.trim().split(/\s+/);
  const rest = keyOf(line);
  const operation = info.operations.find(
      (o) => o[1] === words[0] && ((o[2] && rest !== "") || (!o[2] && rest === "")));
  if (operation && index % 4 === 0 && !/["\s]{2}/.test(rest))
    return {button: operation[0], line: line};
  return {line: line};
}

async function sharedScripts(page, errors, verdict, only) {
  for (const program of Object.keys(SCRIPTS)) {
    if (only && !only.includes(program)) continue;
    errors.length = 0;
    const started = Date.now();
    await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "explore");
    await typeInto(page, "Session seed", String(SEED));
    await enterExplore(page, program);
    const problems = [];
    const session = {};
    let count = 1;
    let refusals = 0;
    let buttons = 0;
    for (const [index, step] of SCRIPTS[program].map(stepOf).entries()) {
      const line = step.line;
      const entry = step.button || step.generate ? step : asEntry(program, line, index);
      if (entry.button) buttons++;
      await doEntry(page, entry, ++count);
      const seen = await page.evaluate(lookNow);
      const mine = [];
      const refused = /^(Refused:|Not found:|error:)/.test(seen.answer);
      if (seen.refusedMark !== refused) mine.push("the Answer's refusal mark is wrong");
      if (refused !== !!step.refused)
        mine.push((step.refused ? "not refused: " : "refused: ") + seen.answer.split("\n")[0]);
      if (refused) refusals++;
      const ran = await page.evaluate(() => testbed.explore.operations().slice(-1)[0].line);
      if (ran !== lineRun(entry)) mine.push("the page ran " + JSON.stringify(ran));
      mine.push(...seen.problems);
      mine.push(...pictureProblems(program, seen));
      for (const state of seen.states) mine.push(...Rules.checkState(program, state, seen.answer));
      const command = line.trim().split(/\s+/)[0];
      const sort = Rules.sortOf(program, command);
      if (sort && !sort.follows && !refused) {
        for (const state of seen.states) mine.push(...Rules.checkSorted(program, command, state));
      }
      mine.push(...counterProblems(seen, session));
      problems.push(...mine.map((p) => line.slice(0, 40) + ": " + p));
    }
    if (refusals === 0) problems.push("the script met no refusal");
    problems.push(...errors);
    verdict(
        "Explore " + program + ", the shared script: " + SCRIPTS[program].length + " lines (" +
            buttons + " by their buttons, " + refusals +
            " refused), each picture the C++ state, the structure's rules and the counters",
        problems, ((Date.now() - started) / 1000).toFixed(1) + " s");
  }
}

// A session's script pasted into "Session script" and replayed ends as the session did.
async function replay(page, errors, verdict) {
  errors.length = 0;
  // The program whose script names the replay's steps.
  const program = Object.keys(SCRIPT_FILES).find((name) => SCRIPT_FILES[name].replay);
  await enterExplore(page, program);
  let count = 1;
  for (const raw of SCRIPT_FILES[program].replay) await doEntry(page, raw, ++count);
  const before = await page.evaluate(() => ({
                                       script: testbed.explore.script(),
                                       states: testbed.explore.allStates(),
                                       made: testbed.explore.made()
                                     }));
  // A fresh session first, so that the replay has to rebuild everything.
  const sessions = await page.evaluate(() => testbed.explore.sessions());
  await press(page, "New session");
  await page.waitForFunction((n) => testbed.explore.sessions() > n, {}, sessions);
  await waitIdle(page, 1);
  const area = await page.$("::-p-aria([name=\"Session script\"][role=\"textbox\"])");
  await area.evaluate((el, text) => {
    el.value = text;
  }, before.script);
  await press(page, "Replay script");
  await page.waitForFunction((n) => testbed.explore.sessions() > n + 1, {}, sessions);
  const lines = before.script.split("\n").filter((l) => l.trim() !== "").length;
  await waitIdle(page, lines);
  const after = await page.evaluate(() => ({
                                      script: testbed.explore.script(),
                                      states: testbed.explore.allStates(),
                                      made: testbed.explore.made()
                                    }));
  const problems = errors.slice();
  if (after.script !== before.script) problems.push("the replayed script differs");
  if (JSON.stringify(after.states) !== JSON.stringify(before.states))
    problems.push("the replayed states differ");
  const totals = (m) => JSON.stringify(Object.entries(m).map(([k, v]) => [k, v[1]]));
  if (totals(after.made) !== totals(before.made))
    problems.push(
        "the session's counters differ: " + totals(before.made) + " then " + totals(after.made));
  verdict(
      "Explore: a pasted script replays to the same states and counters", problems,
      lines + " lines");

  // A copied link reopens the session at the step shown.
  errors.length = 0;
  const step = await page.evaluate(() => {
    testbed.explore.showLast();
    const step = Math.floor(testbed.frameCount() / 2);
    testbed.showStep(step);
    return step;
  });
  await press(page, "Copy link");
  const link = await page.$eval("#link", (el) => el.value);
  const url = page.url();
  await page.goto("about:blank");
  await page.goto(link, {waitUntil: "load"});
  await waitIdle(page, lines);
  const opened = await page.evaluate(() => ({
                                       mode: document.querySelector("#mode").value,
                                       program: document.querySelector("#program").value,
                                       script: testbed.explore.script(),
                                       states: testbed.explore.allStates(),
                                       step: testbed.state.frame
                                     }));
  const linked = errors.slice();
  if (!/#explore=/.test(link)) linked.push("the link holds no session: " + link.slice(0, 80));
  if (opened.mode !== "explore" || opened.program !== program)
    linked.push("opened in " + opened.mode + " " + opened.program);
  if (opened.script !== before.script) linked.push("the script differs");
  if (JSON.stringify(opened.states) !== JSON.stringify(before.states))
    linked.push("the states differ");
  if (opened.step !== step) linked.push("at step " + opened.step + ", not " + step);
  verdict(
      "Explore: a copied link reopens the session at its step", linked,
      link.length + " characters");
  await page.goto(url.replace(/#.*/, ""), {waitUntil: "load"});
}

// Explore's layout at three sizes: axe-core, nothing sideways, the picture inside its panel.
async function exploreLayout(page, errors, verdict, shotDir) {
  for (const [width, height] of [[1600, 900], [1366, 768], [390, 844]]) {
    await page.setViewport({width: width, height: height});
    // Every program after its session's first operations, then the sessions of their own that
    // the programs' scripts name (a hash table of 1,000 bins that the C++ builds and fills).
    const sessions = Object.keys(SCRIPTS).map((program) => [program, null]);
    for (const [program, part] of Object.entries(SCRIPT_FILES)) {
      for (const own of part.layoutSessions || []) sessions.push([program, own]);
    }
    for (const [program, own] of sessions) {
      errors.length = 0;
      await enterExplore(page, program);
      // The session's first operations (a generated input where the program has one, so that the
      // picture is a full one), then the first, middle and last step of the last operation.
      const lines = own ||
          SCRIPTS[program]
              .map((step) => stepOf(step).line)
              .filter((l) => !/^\s*(help|#|$)/.test(l))
              .slice(0, 8);
      const wide = ExploreOps.PROGRAMS[program] && ExploreOps.PROGRAMS[program].generate;
      if (wide && !own) lines.push("generate 30 random 7");
      await page.evaluate((seed, lines) => testbed.explore.start(seed, lines), SEED, lines);
      await waitIdle(page, lines.length + 1);
      const count = await page.evaluate(() => testbed.frameCount());
      const problems = [];
      for (const step of [...new Set([0, Math.floor(count / 2), count - 1])]) {
        await page.evaluate((step) => testbed.showStep(step), step);
        problems.push(...(await layout.pictureInside(page)));
      }
      const over = await layout.sideways(page);
      if (over > 0) problems.push("the page scrolls sideways by " + over + " px");
      problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
      problems.push(...errors);
      verdict(
          "Explore " + program + (own ? " (" + own.join(", ") + ")" : "") + " at " + width + "×" +
              height + ": no axe violation, the picture fits at the first, middle and last step, " +
              "nothing sideways",
          problems, lines.length + " operations, " + count + " steps in the last");
      if (width === 1600 && !own && SCRIPT_FILES[program].screenshot)
        await page.screenshot(
            {path: path.join(shotDir, "explore-" + width + "x" + height + "-" + program + ".png")});
    }
  }
  await page.setViewport({width: 1600, height: 900});
}

// The longest task the page spends outside the WebAssembly run (which is in the worker) while
// large operations are shown: a figure, printed.
async function largeOperations(page, errors, verdict) {
  // Each program's large sessions, as its script names them.
  const cases = [];
  for (const [program, part] of Object.entries(SCRIPT_FILES)) {
    for (const lines of part.large || []) cases.push([program, lines]);
  }
  for (const [program, lines] of cases) {
    errors.length = 0;
    await enterExplore(page, program);
    await doEntry(page, lines[0], 2);
    await page.evaluate(() => {
      window.longestTask = 0;
      if (!window.taskObserver) {
        window.taskObserver = new PerformanceObserver((list) => {
          for (const e of list.getEntries())
            window.longestTask = Math.max(window.longestTask, e.duration);
        });
        window.taskObserver.observe({type: "longtask", buffered: false});
      }
    });
    const started = Date.now();
    let count = 2;
    for (const line of lines.slice(1)) await doEntry(page, line, ++count);
    if (lines.length === 1) {
      // the generate itself is the operation measured: run it again
      await doEntry(page, lines[0], ++count);
    }
    const took = Date.now() - started;
    const seen = await page.evaluate(() => ({
                                       longest: window.longestTask,
                                       marks: testbed.explore.marks(),
                                       problems: testbed.explore.problems(),
                                       frames: testbed.explore.frameCount()
                                     }));
    const problems = seen.problems.concat(errors);
    if (seen.marks === 0) problems.push("no inner steps");
    verdict(
        program + ": " + lines.join(", ") + " in Explore", problems,
        seen.marks.toLocaleString("en") + " inner steps, " + seen.frames.toLocaleString("en") +
            " frames in " + (took / 1000).toFixed(1) + " s; longest task outside the module " +
            Math.round(seen.longest) + " ms");
  }
}

// A long operation stays light: BstBed's 1,000 sorted keys (half a million inner steps) in a new
// session, typed into Operation. From the Enter the page receives, its first frame of the
// operation within a second, shown while its steps are still being checked against the C++
// states, and no task of the page's over 200 ms (PerformanceObserver's longtask entries) until
// every step is checked and for a second of playing after; the figures printed. The worker's own
// run of the module is not the page's thread, and not counted.
const LIGHT_FIRST_MS = 1000;
const LIGHT_TASK_MS = 200;

async function lightOperation(page, errors, verdict) {
  errors.length = 0;
  await enterExplore(page, "BstBed");
  const line = "generate 1000 sorted 7";
  const field = await typeInto(page, "Operation", line);
  await page.evaluate(() => {
    window.lightTasks = [];
    window.lightObserver = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.lightTasks.push(e.duration);
    });
    window.lightObserver.observe({type: "longtask", buffered: false});
    // When Enter reaches the page, and each first step shown after it (with its step count).
    window.lightEnter = 0;
    window.lightFirsts = [];
    document.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !window.lightEnter) window.lightEnter = performance.now();
    }, {capture: true});
    const label = document.getElementById("step-label");
    window.lightLabels = new MutationObserver(() => {
      const m = /^step 1 of ([\d,]+)/.exec(label.textContent);
      if (m) {
        const notes = document.getElementById("notes").textContent;
        window.lightFirsts.push([performance.now(), Number(m[1].replace(/,/g, "")), notes]);
      }
    });
    window.lightLabels.observe(label, {childList: true, characterData: true, subtree: true});
  });
  await field.press("Enter");
  await waitIdle(page, 2);
  const checkedAt = await page.evaluate(() => performance.now());
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const seen = await page.evaluate(() => {
    window.lightObserver.disconnect();
    window.lightLabels.disconnect();
    const frames = testbed.explore.frameCount();
    const first = window.lightFirsts.find((f) => f[1] === frames);
    return {
      enter: window.lightEnter,
      first: first ? first[0] : null,
      notesThen: first ? first[2] : "",
      notes: document.getElementById("notes").textContent,
      tasks: window.lightTasks,
      frames: frames,
      marks: testbed.explore.marks(),
      step: testbed.state.frame,
      problems: testbed.explore.problems(),
      ops: testbed.explore.operations().map((o) => o.line)
    };
  });
  const problems = seen.problems.concat(errors);
  const longest = Math.max(0, ...seen.tasks);
  const firstMs = seen.first === null ? null : seen.first - seen.enter;
  if (seen.ops[1] !== line) problems.push("the operation run was " + seen.ops[1]);
  if (seen.marks < 400000) problems.push("only " + seen.marks + " inner steps");
  if (!seen.enter) problems.push("the page never saw the Enter");
  if (firstMs === null) problems.push("the operation's first step was never shown");
  if (firstMs > LIGHT_FIRST_MS)
    problems.push("its first frame came " + Math.round(firstMs) + " ms after the Enter");
  if (longest > LIGHT_TASK_MS) problems.push("a task of " + Math.round(longest) + " ms");
  // The first frame does not wait for the whole replay: the page says it is still checking.
  if (!/checking/.test(seen.notesThen))
    problems.push("the first frame waited for every step to be checked: " + seen.notesThen);
  if (/checking/.test(seen.notes)) problems.push("still checking: " + seen.notes);
  if (seen.step === 0) problems.push("playing did not move");
  verdict(
      "BstBed: " + line + " in Explore stays light (first frame within " + LIGHT_FIRST_MS +
          " ms, no task over " + LIGHT_TASK_MS + " ms)",
      problems,
      seen.marks.toLocaleString("en") + " inner steps; first frame " + Math.round(firstMs) +
          " ms after the Enter, every step checked after " + Math.round(checkedAt - seen.enter) +
          " ms; longest task " + Math.round(longest) + " ms, " + seen.tasks.length + " over 50 ms");
}

// Compare: the pair of trees and a pair of sorts, each side's state checked against its rules and
// its picture, the counters of each side adding up, and the two sides' counts not the same.
async function waitCompare(page, opsLeft) {
  await page.waitForFunction(
      (n) => testbed.compare.ready() && document.body.dataset.compare === "ready" &&
          testbed.compare.left().ops >= n && testbed.compare.right().ops >= n,
      {timeout: 120000, polling: 20}, opsLeft);
}

async function compareTests(page, errors, verdict, shotDir) {
  const combo = (name) => "::-p-aria([name=\"" + name + "\"][role=\"combobox\"])";
  const cases = [
    {
      pair: "trees",
      left: "BstBed",
      right: "RbTreeBed",
      steps: [
        {key: "M", button: "Insert"}, {key: "B", button: "Insert"}, {key: "Q", button: "Insert"},
        {key: "A", button: "Insert"}, {key: "C", button: "Insert"}, {key: "D", button: "Insert"},
        {key: "E", button: "Insert"}, {key: "", button: "Inorder"}
      ]
    },
    {
      pair: "sorts",
      left: "SquareSortBed",
      right: "LogSortBed",
      sorts: ["insertion", "quick"],
      steps: [{generate: [30, "nearly sorted", 7]}, {key: "", button: "Sort"}]
    }
  ];
  for (const c of cases) {
    errors.length = 0;
    const problems = [];
    await page.select(combo("Mode"), "compare");
    if (c.sorts) {
      await page.select(combo("Pair"), c.pair);
      await waitCompare(page, 1);
      await page.select(combo("Left sort"), c.sorts[0]);
      await waitCompare(page, 1);
      await page.select(combo("Right sort"), c.sorts[1]);
    } else {
      await page.select(combo("Pair"), c.pair);
    }
    await waitCompare(page, 1);
    let count = 1;
    const totals = {Left: {}, Right: {}};
    let differ = false;
    for (const step of c.steps) {
      if (step.generate) {
        await typeInto(page, "How many", String(step.generate[0]), "spinbutton");
        await page.select(combo("Kind"), step.generate[1]);
        await typeInto(page, "Input seed", String(step.generate[2]));
        await press(page, "Generate");
      } else {
        await typeInto(page, "Key", step.key);
        await press(page, step.button);
      }
      await waitCompare(page, ++count);
      const seen = await page.evaluate(() => {
        testbed.compare.showLast();
        const read = (id) => testbed.describeElement(document.querySelector("#" + id + " svg"));
        const counters = (name) =>
            Array.from(document.querySelector("table[aria-label='" + name + "'] tbody").rows)
                .map(
                    (r) =>
                        [r.dataset.operation, Number(r.cells[1].textContent),
                         Number(r.cells[2].textContent)]);
        return {
          left: testbed.compare.left(),
          right: testbed.compare.right(),
          leftPicture: read("compare-left-picture"),
          rightPicture: read("compare-right-picture"),
          leftCounters: counters("Left counters"),
          rightCounters: counters("Right counters")
        };
      });
      for (const [name, side, picture, shown, program] of [
               ["Left", seen.left, seen.leftPicture, seen.leftCounters, c.left],
               ["Right", seen.right, seen.rightPicture, seen.rightCounters, c.right]]) {
        const where = name + " " + program + " after " + (step.button || "Generate") + " " +
            (step.key || "") + ": ";
        if (side.program !== program) problems.push(where + "the side holds " + side.program);
        const line = step.button === "Sort" ? c.sorts[name === "Left" ? 0 : 1] :
            step.generate                   ? "generate" :
                                              step.button.toLowerCase();
        const mine = side.problems.slice();
        mine.push(...rules(program, line, side.answer, side.states));
        mine.push(...pictureProblems(program, {after: side.afterState, picture: picture}));
        mine.push(...counterProblems(
            {
              made: side.made,
              marks: side.marks,
              counters: Object.fromEntries(shown.map((r) => [r[0], [r[1], r[2]]]))
            },
            totals[name]));
        problems.push(...mine.map((p) => where + p));
      }
      if (JSON.stringify(seen.left.made) !== JSON.stringify(seen.right.made)) differ = true;
    }
    if (!differ) problems.push("the two sides counted the same operations every time");
    problems.push(...errors);
    verdict(
        "Compare " + c.left + (c.sorts ? " (" + c.sorts[0] + ")" : "") + " and " + c.right +
            (c.sorts ? " (" + c.sorts[1] + ")" : "") + ": " + c.steps.length +
            " operations, both sides' states, rules, pictures and counters",
        problems);
    await page.screenshot({path: path.join(shotDir, "compare-1600x900-" + c.pair + ".png")});
  }
  await compareLinkReopens(page, errors, verdict);
}

// A copied link reopens the comparison shown last (the two sorts): the same sides, the same
// states and counters on each, at the same step.
async function compareLinkReopens(page, errors, verdict) {
  errors.length = 0;
  const look = () => {
    const side = (s) => ({program: s.program, states: s.states, made: s.made, ops: s.ops});
    return {
      mode: document.querySelector("#mode").value,
      left: side(testbed.compare.left()),
      right: side(testbed.compare.right()),
      step: testbed.compare.step()
    };
  };
  const step = await page.evaluate(() => {
    testbed.compare.showStep(Math.floor(testbed.compare.count() / 2));
    return testbed.compare.step();
  });
  const before = await page.evaluate(look);
  await press(page, "Copy link");
  const link = await page.$eval("#compare-link", (el) => el.value);
  const url = page.url();
  await page.goto("about:blank");
  await page.goto(link, {waitUntil: "load"});
  await waitCompare(page, before.left.ops);
  await page.waitForFunction((s) => testbed.compare.step() === s, {timeout: 30000}, step);
  const after = await page.evaluate(look);
  const problems = errors.slice();
  if (!/#compare=/.test(link)) problems.push("the link holds no comparison: " + link.slice(0, 80));
  if (JSON.stringify(after) !== JSON.stringify(before))
    problems.push(
        "reopened as " + JSON.stringify(after).slice(0, 300) + ", not " +
        JSON.stringify(before).slice(0, 300));
  verdict(
      "Compare: a copied link reopens both sessions at their step", problems,
      link.length + " characters, step " + (step + 1));
  await page.goto(url.replace(/#.*/, ""), {waitUntil: "load"});
}

// Compare's layout at three sizes: axe-core, nothing sideways, each side's picture inside its box.
async function compareLayout(page, errors, verdict) {
  const combo = (name) => "::-p-aria([name=\"" + name + "\"][role=\"combobox\"])";
  for (const [width, height] of [[1600, 900], [1366, 768], [390, 844]]) {
    await page.setViewport({width: width, height: height});
    for (const pair of ["trees", "sorts", "lists"]) {
      errors.length = 0;
      await page.select(combo("Mode"), "compare");
      await page.select(combo("Pair"), pair);
      await waitCompare(page, 1);
      if (pair === "trees") {
        await typeInto(page, "Key", "MBQACDE");
        await press(page, "Insert");
      } else if (pair === "lists") {
        await typeInto(page, "Key", "\"New York\" 20201249 0.042 D");
        await press(page, "Push");
      } else {
        await typeInto(page, "How many", "40", "spinbutton");
        await press(page, "Generate");
      }
      await waitCompare(page, pair === "trees" ? 8 : 2);
      // Each side's whole, as "Fit" shows it (at a readable size a side may show only a part).
      for (const side of ["left", "right"]) await press(page, "Fit " + side);
      const outside = await page.evaluate(() => {
        const count = testbed.compare.count();
        const out = [];
        for (const step of new Set([0, Math.floor(count / 2), count - 1])) {
          testbed.compare.showStep(step);
          for (const id of ["compare-left-picture", "compare-right-picture"]) {
            const box = document.getElementById(id).getBoundingClientRect();
            const svg = document.querySelector("#" + id + " svg");
            if (!svg) {
              out.push(id + " has no picture");
              continue;
            }
            for (const el of svg.querySelectorAll("text, rect, circle, line, path, polygon")) {
              const r = el.getBoundingClientRect();
              if (r.width === 0 && r.height === 0) continue;
              if (r.left < box.left - 1 || r.top < box.top - 1 || r.right > box.right + 1 ||
                  r.bottom > box.bottom + 1) {
                out.push(
                    "step " + (step + 1) + ", " + id + ": " + el.tagName + " " +
                    (el.textContent || "").slice(0, 20) + " outside");
                break;
              }
            }
          }
        }
        return out;
      });
      const problems = outside.slice();
      const over = await layout.sideways(page);
      if (over > 0) problems.push("the page scrolls sideways by " + over + " px");
      problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
      problems.push(...errors);
      verdict(
          "Compare " + pair + " at " + width + "×" + height +
              ": no axe violation, both pictures fit at the first, middle and last step, nothing " +
              "sideways",
          problems);
    }
  }
  await page.setViewport({width: 1600, height: 900});
}

async function exploreTests(page, errors, verdict, part, shotDir) {
  const only = (process.env.EXPLORE_ONLY || "").split(",").filter((x) => x);
  if (part("explore")) await sharedScripts(page, errors, verdict, only.length ? only : null);
  if (part("explore-buttons")) await scripts(page, errors, verdict, only.length ? only : null);
  if (part("explore-replay")) await replay(page, errors, verdict);
  if (part("explore-layout")) await exploreLayout(page, errors, verdict, shotDir);
  if (part("explore-light")) await lightOperation(page, errors, verdict);
  if (part("explore-large")) await largeOperations(page, errors, verdict);
  if (part("compare")) await compareTests(page, errors, verdict, shotDir);
  if (part("compare-layout")) await compareLayout(page, errors, verdict);
}

module.exports = {
  exploreTests : exploreTests,
  rules : rules,
  enterExplore : enterExplore,
  waitIdle : waitIdle,
  typeInto : typeInto,
  press : press,
  waitCompare : waitCompare
};
