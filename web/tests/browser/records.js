// The browser tests of recorded runs, the page driven by its controls' accessible names:
//   - records: three wrong modules of three programs (fixtures/wrong_modules.js) graded by the
//     grader, which fails, shrinks and keeps a case of each and records both its runs; the two
//     files opened side by side, where "First difference" must land on the printed step this test
//     works out itself from the two files (the first step whose lines differ, or that holds the
//     first state report that differs, by the step's lines as the page shows them), the grader's
//     report naming the same step; the two differing lines shown, and the marked nodes, bins or
//     bars of both pictures exactly those that differ between the two reports;
//   - records-run: a run opened alone shows what a live run of its inputs shows (the same trace,
//     frames and step titles), a module that crashes halfway shows its run up to the crash and
//     the signal, and a file dropped on the page opens as one chosen;
//   - records-damaged: a damaged file, one of another version, one too large and two runs of
//     different programs are refused with their reasons and nothing drawn; names from a file
//     stay text.
// The recorded runs are made here, by the real grader (grader/check.py, grader/record.py), in a
// scratch folder removed at the end.
"use strict";
const {execFileSync, spawnSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const layout = require("../checks/layout_checks.js");
const {WRONG_MODULES, CRASHING_MODULE} = require("../fixtures/wrong_modules.js");

const button = (name) => "::-p-aria([name=\"" + name + "\"][role=\"button\"])";

// ----- the recorded runs, made by the grader ----------------------------------------------------

// The suite's builds the grader needs (build/bin/PROGRAM and the build files CMake writes beside
// them), built when build/ lacks them.
function ensureBuilds(root, programs) {
  const build = path.join(root, "build");
  const missing = programs.filter((p) => !fs.existsSync(path.join(build, "bin", p)));
  if (!missing.length) return;
  console.log("(building " + missing.join(", ") + " for the recorded runs)");
  if (!fs.existsSync(path.join(build, "CMakeCache.txt")))
    execFileSync(
        "cmake", ["-S", root, "-B", build, "-DCMAKE_BUILD_TYPE=Release"], {stdio: "ignore"});
  execFileSync(
      "cmake",
      ["--build", build, "-j", process.env.JOBS || "2"].concat(
          ...missing.map((p) => ["--target", p])),
      {stdio: "ignore"});
}

// A learner's file: the suite's module with the fault's one line replaced.
function writeModule(root, scratch, wrong) {
  const text = fs.readFileSync(path.join(root, wrong.module), "utf8");
  if (!text.includes(wrong.replace[0]))
    throw new Error(wrong.module + " no longer holds the line " + JSON.stringify(wrong.replace[0]));
  const folder = fs.mkdtempSync(path.join(scratch, wrong.program + "-"));
  const file = path.join(folder, path.basename(wrong.module));
  fs.writeFileSync(file, text.replace(wrong.replace[0], wrong.replace[1]));
  return file;
}

// The grader on the module: its status, console, the two files of the first case it kept and the
// first difference it reports.
function grade(root, scratch, wrong, random) {
  const file = writeModule(root, scratch, wrong);
  const done = spawnSync(
      "python3",
      [
        path.join(root, "grader", "check.py"), "--trusted", "--module", file, "--random",
        String(random), "--shrink", "1", "--max-failures", "1", "--jobs", "2", "--failures",
        path.join(scratch, "kept"), wrong.program
      ],
      {cwd: root, encoding: "utf8", timeout: 600000});
  const console = (done.stdout || "") + (done.stderr || "");
  const pair = /^ {6}recorded runs: (\S+) and (\S+)$/m.exec(console);
  const step = /^ {6}first difference: printed step (\d+) of (\d+) /m.exec(console);
  return {
    status: done.status,
    console: console,
    shrunk: /^ {6}shrunk in \d+ runs from \d+ lines to \d+:$/m.test(console),
    files: pair ? [pair[1], pair[2]] : null,
    step: step ? Number(step[1]) : null
  };
}

function record(root, scratch, wrong, out) {
  const file = writeModule(root, scratch, wrong);
  execFileSync(
      "python3",
      [
        path.join(root, "grader", "record.py"), "--trusted", "--module", file, wrong.program,
        wrong.golden, out
      ],
      {cwd: root, stdio: "ignore", timeout: 600000});
  return out;
}

// ----- the two runs, read here (none of the page's modules) ------------------------------------

function readRun(file) {
  const run = JSON.parse(fs.readFileSync(file, "utf8"));
  const stdout = Buffer.from(run.stdout, "base64");
  const text = stdout.toString("utf8");
  const lines = text.split("\n");
  // Where each line starts, in bytes.
  const starts = [0];
  for (let i = 0; i < stdout.length; i++)
    if (stdout[i] === 10) starts.push(i + 1);
  const states = run.log.split("\n").filter((l) => / state /.test(l)).map((l) => {
    const words = l.split(" ");
    return {offset: Number(words[0]), kind: words[2], text: words.slice(3).join(" ")};
  });
  return {run: run, stdout: stdout, lines: lines, starts: starts, states: states};
}

// A name as the recorder writes it ("=" then the bytes, some as %XX).
function decodeName(word) {
  const bytes = [];
  for (let i = 1; i < word.length; i++) {
    if (word[i] === "%") {
      bytes.push(parseInt(word.substr(i + 1, 2), 16));
      i += 2;
    } else {
      bytes.push(word.charCodeAt(i));
    }
  }
  return Buffer.from(bytes).toString("utf8");
}

// The elements of a state report, each by its place: a tree's nodes by their path from the root
// ("" the root, "L" its left child...) with their links, a table's bins or records by position.
function elements(state) {
  const words = state.text === "" ? [] : state.text.split(" ");
  const out = new Map();
  if (state.kind === "tree" || state.kind === "copy") {
    let at = 0;
    const walk = (place) => {
      const word = words[at++];
      if (word === undefined || word === ".") return false;
      const node = {key: decodeName(word)};
      out.set(place, node);
      node.left = walk(place + "L");
      node.right = walk(place + "R");
      return true;
    };
    walk("");
    for (const [place, node] of out) out.set(place, node.key + "|" + node.left + "|" + node.right);
  } else if (state.kind === "bins") {
    // Status (0 empty, 1 in use, 2 removed) and name; an empty bin holds no name.
    for (let i = 0; i + 1 < words.length; i += 2)
      out.set(String(i / 2 + 1), words[i] + "|" + (words[i] === "0" ? "" : words[i + 1]));
  } else if (state.kind === "table" || state.kind === "sort-table") {
    const first = words.length % 4 === 1 ? 1 : 0;
    for (let i = first; i + 3 < words.length; i += 4)
      out.set(String((i - first) / 4), words.slice(i, i + 4).join("|"));
  } else {
    throw new Error("no reading of a " + state.kind + " report in this test");
  }
  return out;
}

// The places of one report whose element differs from the other's (or that the other lacks).
function differingPlaces(mine, theirs) {
  const a = mine ? elements(mine) : new Map();
  const b = theirs ? elements(theirs) : new Map();
  return [...a.keys()].filter((place) => b.get(place) !== a.get(place)).sort();
}

// The printed step of a side (its line ranges as the page shows them) that holds a byte offset:
// the first whose last line's text ends past it; the last step takes the rest.
function stepHolding(side, ranges, offset) {
  for (let k = 0; k < ranges.length; k++) {
    const last = ranges[k][1];
    const end = side.starts[last] + Buffer.byteLength(side.lines[last] || "");
    if (offset < end) return k;
  }
  return ranges.length - 1;
}

// The first printed step where the two sides differ, worked out from the two files and the
// steps' lines: {step, lines: [left, right] (first differing line of that step, or null), state
// (the number of the first report that differs, when it is in that step)}.
function expectedDifference(sides, ranges) {
  const count = Math.max(ranges[0].length, ranges[1].length);
  const differingLine = (k) => {
    const [ra, rb] = [ranges[0][k], ranges[1][k]];
    if (!ra || !rb) return [ra ? ra[0] : null, rb ? rb[0] : null];
    for (let i = 0; i <= Math.max(ra[1] - ra[0], rb[1] - rb[0]); i++) {
      const la = ra[0] + i <= ra[1] ? sides[0].lines[ra[0] + i] : undefined;
      const lb = rb[0] + i <= rb[1] ? sides[1].lines[rb[0] + i] : undefined;
      if (la !== lb)
        return [la === undefined ? null : ra[0] + i, lb === undefined ? null : rb[0] + i];
    }
    return null;
  };
  let kLines = count;
  for (let k = 0; k < count && kLines === count; k++)
    if (differingLine(k)) kLines = k;
  const [a, b] = sides.map((s) => s.states);
  let first = 0;
  while (first < Math.max(a.length, b.length) && a[first] && b[first] &&
         a[first].kind === b[first].kind && a[first].text === b[first].text)
    first++;
  let kState = count;
  if (first < Math.max(a.length, b.length)) {
    for (const [i, side] of sides.entries()) {
      const state = side.states[first];
      if (state) kState = Math.min(kState, stepHolding(side, ranges[i], state.offset));
    }
  }
  const step = Math.min(kLines, kState);
  if (step === count) return null;
  return {step: step, lines: differingLine(step), state: kState === step ? first : null};
}

// ----- the page ---------------------------------------------------------------------------------

async function openFiles(page, files) {
  await page.evaluate(() => {
    document.body.dataset.record = "";
  });
  const [chooser] =
      await Promise.all([page.waitForFileChooser(), page.click(button("Open recorded run"))]);
  await chooser.accept(files);
  await page.waitForFunction(
      () => ["run", "pair", "refused"].includes(document.body.dataset.record),
      {timeout: 120000, polling: 50});
  return page.evaluate(() => ({
                         outcome: document.body.dataset.record,
                         message: document.getElementById("record-message").textContent
                       }));
}

// What each side of the comparison shows now: its step label, its lines' numbers (from 1), and
// its picture read back (every element with its data- attributes).
function sidesShown() {
  const side = (name) => {
    const svg = document.querySelector("#records-" + name + "-picture svg");
    return {
      step: document.getElementById("records-" + name + "-step").textContent,
      lines: Array.from(document.querySelectorAll("#records-" + name + "-lines .line"))
                 .map((l) => Number(l.dataset.line)),
      picture: svg ? testbed.describeElement(svg) : null
    };
  };
  return {
    label: document.getElementById("records-step-label").textContent,
    left: side("left"),
    right: side("right"),
    difference: Array.from(document.querySelectorAll("#records-difference p"))
                    .map((p) => Object.assign({text: p.textContent}, p.dataset))
  };
}

// The places a picture marks: a tree's nodes by their path from the root, bins by number, bars by
// position.
function markedPlaces(picture, kind) {
  if (!picture) return [];
  if (kind === "tree") {
    const byId = new Map(picture.nodes.map((n) => [n.id, n]));
    const place = (n) => (n.parent === "" ? "" : place(byId.get(n.parent)) + n.side);
    return picture.nodes.filter((n) => n.hot).map(place).sort();
  }
  if (kind === "bins") return picture.bins.filter((b) => b.hot).map((b) => b.index).sort();
  return picture.bars.filter((b) => b.hot).map((b) => b.index).sort();
}

// Every printed step's lines on both sides, stepping both forward from the first.
async function stepRanges(page) {
  await page.click(button("First step"));
  const ranges = [[], []];
  for (let guard = 0; guard < 500; guard++) {
    const shown = await page.evaluate(sidesShown);
    for (const [i, side] of [shown.left, shown.right].entries()) {
      const m = /^printed step (\d+) of (\d+)/.exec(side.step);
      const k = Number(m[1]) - 1;
      if (!ranges[i][k] && side.lines.length)
        ranges[i][k] = [side.lines[0] - 1, side.lines[side.lines.length - 1] - 1];
    }
    const [at, count] = /printed step (\d+) of (\d+)/.exec(shown.label).slice(1).map(Number);
    if (at === count) break;
    await page.click(button("Step both forward"));
  }
  return ranges;
}

// The side-by-side view at a desktop's size and a phone's, at the first difference: axe-core's
// rules, nothing sideways, each picture inside its box, every control a finger's height on the
// phone.
async function recordsLayout(page) {
  const problems = [];
  for (const [width, height] of [[1600, 900], [390, 844]]) {
    await page.setViewport({width: width, height: height});
    await page.click(button("First difference"));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const outside = await page.evaluate(() => {
      const out = [];
      for (const id of ["records-left-picture", "records-right-picture"]) {
        const box = document.getElementById(id).getBoundingClientRect();
        for (const el of document.querySelectorAll("#" + id + " svg *")) {
          const r = el.getBoundingClientRect();
          if (r.width === 0 && r.height === 0) continue;
          if (r.left < box.left - 1 || r.top < box.top - 1 || r.right > box.right + 1 ||
              r.bottom > box.bottom + 1) {
            out.push(
                id + ": " + el.tagName + " " + (el.textContent || "").slice(0, 20) + " outside");
            break;
          }
        }
      }
      return out;
    });
    const at = width + "×" + height + ": ";
    problems.push(...outside.map((p) => at + p));
    const over = await layout.sideways(page);
    if (over > 0) problems.push(at + "the page scrolls sideways by " + over + " px");
    problems.push(...(await layout.axeViolations(page)).map((v) => at + "axe: " + v));
    if (width < 760)
      problems.push(...(await layout.smallControls(page)).map((c) => at + "a small control: " + c));
  }
  await page.setViewport({width: 1600, height: 900});
  return problems;
}

async function firstDifferences(page, errors, verdict, root, scratch, shotDir, short) {
  const keptReferences = [];
  for (const wrong of WRONG_MODULES) {
    errors.length = 0;
    const problems = [];
    const started = Date.now();
    const graded = grade(root, scratch, wrong, short ? 30 : 60);
    if (graded.status !== 1 || !graded.shrunk || !graded.files) {
      verdict(
          "recorded runs of " + wrong.fault + " (" + wrong.program + ")",
          ["the grader did not fail, shrink and record a case (status " + graded.status +
           "): " + graded.console.slice(-1500)]);
      continue;
    }
    const sides = graded.files.map(readRun);
    if (sides[0].run.build !== "reference" || sides[1].run.build !== "module")
      problems.push(
          "the kept files are of the " + sides[0].run.build + " and " + sides[1].run.build +
          " builds");
    const opened = await openFiles(page, graded.files);
    if (opened.outcome !== "pair") problems.push("not opened side by side: " + opened.message);
    const ranges = await stepRanges(page);
    const expected = expectedDifference(sides, ranges);
    await page.click(button("First difference"));
    const shown = await page.evaluate(sidesShown);
    let detail = "";
    if (!expected) {
      problems.push("the two recorded runs do not differ");
    } else {
      const at = /^printed step (\d+) of/.exec(shown.label);
      if (!at || Number(at[1]) !== expected.step + 1)
        problems.push(
            "First difference shows " + shown.label + ", the first difference is at " +
            "printed step " + (expected.step + 1));
      if (graded.step !== expected.step + 1)
        problems.push(
            "the grader names printed step " + graded.step + ", not " + (expected.step + 1));
      // The two differing lines, as the files hold them.
      const said = shown.difference.filter((p) => p.kind === "line");
      if (expected.lines) {
        for (const [i, name] of ["left", "right"].entries()) {
          const p = said.find((x) => x.side === name);
          const n = expected.lines[i];
          if (!p) {
            problems.push("no " + name + " line shown");
          } else if (
              n === null ?
                  p.line !== undefined :
                  p.line !== String(n + 1) || !p.text.includes(JSON.stringify(sides[i].lines[n]))) {
            problems.push(
                "the " + name + " line shown is " + JSON.stringify(p.text) +
                ", the first that differs is " + (n === null ? "none" : "line " + (n + 1)));
          }
        }
      } else if (said.length) {
        problems.push("lines shown as differing where the step's lines agree");
      }
      // The marked elements: exactly those that differ between the two first differing reports.
      if (expected.state === null) {
        problems.push("the first difference is in the lines only: no reports to mark by");
      } else {
        const reports = sides.map((s) => s.states[expected.state] || null);
        const kind =
            (reports[0] || reports[1]).kind === "copy" ? "tree" : (reports[0] || reports[1]).kind;
        const want = [
          differingPlaces(reports[0], reports[1]), differingPlaces(reports[1], reports[0])
        ].map((places) => (kind === "tree" ? places : places.map(String).sort()));
        const got = [shown.left.picture, shown.right.picture].map(
            (p) => markedPlaces(p, kind === "sort-table" || kind === "table" ? "bars" : kind));
        if (!want[0].length && !want[1].length) problems.push("the reports differ in nothing");
        for (const [i, name] of ["left", "right"].entries()) {
          if (JSON.stringify(got[i]) !== JSON.stringify(want[i]))
            problems.push(
                "the " + name + " picture marks " + JSON.stringify(got[i]) +
                ", the places that differ are " + JSON.stringify(want[i]));
        }
        if (!shown.difference.some((p) => p.kind === "structure"))
          problems.push("the structures' difference is not said");
        detail = "printed step " + (expected.step + 1) + ", " + want[0].length + " and " +
            want[1].length + " places of the two " + kind + " reports marked";
      }
    }
    problems.push(...(await recordsLayout(page)));
    if (!short) keptReferences.push([graded.files[0], wrong.program + "'s recorded kept case"]);
    // The view at the first difference, as the README shows it (docs/first-difference.png).
    await page.setViewport({width: 1280, height: 800});
    await page.click(button("First difference"));
    const shot = await page.$("#records-view");
    if (shot)
      await shot.screenshot({path: path.join(shotDir, "records-" + wrong.program + ".png")});
    await page.setViewport({width: 1600, height: 900});
    problems.push(...errors);
    verdict(
        "recorded runs of " + wrong.fault + " (" + wrong.program + "): First difference", problems,
        detail + ", " + ((Date.now() - started) / 1000).toFixed(1) + " s");
  }
  // Without --short, the suite's run of each kept case opened alone, against a live run.
  for (const [file, label] of keptReferences)
    await aloneAgainstLive(page, errors, verdict, file, label);
}

// ----- one run ----------------------------------------------------------------------------------

function runShown() {
  const timeline = testbed.state.timeline;
  const titles = [];
  if (timeline) {
    for (let i = 0; i < timeline.length(); i++) titles.push(timeline.frame(i).title);
  }
  return {
    trace:
        Array.from(document.querySelectorAll("#trace .line")).map((l) => l.textContent).join("\n"),
    stdout: testbed.state.lastRun ? Array.from(testbed.state.lastRun.stdout) : [],
    frames: testbed.frameCount(),
    printed: timeline ? timeline.steps.length : 0,
    marks: timeline ? timeline.marks : 0,
    titles: titles,
    problems: timeline ? timeline.problems.map((p) => p.text) : [],
    status: document.getElementById("status").textContent,
    label: document.getElementById("step-label").textContent,
    picture: !!document.querySelector("#picture svg"),
    source: document.querySelectorAll("#source [aria-current=\"true\"]").length
  };
}

// A recorded run of the suite's own build opened alone, then run live from the inputs it put in
// the Input panel: the same trace, the same frames, titled alike.
async function aloneAgainstLive(page, errors, verdict, file, label) {
  errors.length = 0;
  const problems = [];
  const recorded = readRun(file);
  const opened = await openFiles(page, [file]);
  if (opened.outcome !== "run") problems.push("not opened: " + opened.message);
  const shown = await page.evaluate(runShown);
  if (Buffer.from(shown.stdout).compare(recorded.stdout) !== 0 ||
      shown.trace !== recorded.stdout.toString("utf8"))
    problems.push("the trace shown is not the recorded output");
  const about = recorded.run.program + " on " +
      recorded.run.case +", reference build, ended with " +
      "status " + recorded.run.ended.status;
  if (!shown.status.startsWith("Recorded run, nothing run here: " + about))
    problems.push("the status says " + JSON.stringify(shown.status));
  await page.evaluate(() => {
    document.body.dataset.run = "";
  });
  await page.click(button("Run"));
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
  const live = await page.evaluate(runShown);
  if (Buffer.from(live.stdout).compare(recorded.stdout) !== 0)
    problems.push("the live run of the recorded inputs prints other output");
  if (live.frames !== shown.frames || live.marks !== shown.marks || live.printed !== shown.printed)
    problems.push(
        "the recorded run shows " + shown.frames + " frames (" + shown.printed + " printed, " +
        shown.marks + " inner), the live run " + live.frames + " (" + live.printed + ", " +
        live.marks + ")");
  const differs = shown.titles.findIndex((t, i) => t !== live.titles[i]);
  if (differs >= 0)
    problems.push(
        "frame " + (differs + 1) + " is titled " + JSON.stringify(shown.titles[differs]) +
        " in the recorded run, " + JSON.stringify(live.titles[differs]) + " live");
  if (shown.marks === 0) problems.push("no inner step");
  problems.push(...shown.problems, ...errors);
  verdict(
      label + " opened alone shows what a live run of its inputs shows", problems,
      shown.frames + " frames, " + shown.marks + " inner steps");
}

async function oneRun(page, errors, verdict, root, scratch) {
  const reference = path.join(scratch, "reference.json");
  execFileSync(
      "python3",
      [path.join(root, "grader", "record.py"), "--trusted", "BstBed", "sample_file", reference],
      {cwd: root, stdio: "ignore", timeout: 600000});
  await aloneAgainstLive(page, errors, verdict, reference, "BstBed's recorded sample run");

  // A module that crashes halfway: its run up to the crash, and the signal.
  errors.length = 0;
  let problems = [];
  const crash = record(root, scratch, CRASHING_MODULE, path.join(scratch, "crash.json"));
  const crashed = readRun(crash);
  const expected = fs.readFileSync(
      path.join(root, "bst_bed", "tests", "golden", CRASHING_MODULE.golden, "expected_stdout"));
  if (!(crashed.stdout.length > 0 && crashed.stdout.length < expected.length &&
        expected.subarray(0, crashed.stdout.length).equals(crashed.stdout)))
    problems.push("the crash's recorded output is not the golden output cut short");
  const openedCrash = await openFiles(page, [crash]);
  if (openedCrash.outcome !== "run") problems.push("not opened: " + openedCrash.message);
  await page.click(button("Last step"));
  const atCrash = await page.evaluate(runShown);
  if (atCrash.trace !== crashed.stdout.toString("utf8"))
    problems.push("the trace shown is not the output up to the crash");
  if (!/ended by signal 11 \(SIGSEGV, a segmentation fault\); the trace and its steps stop where it crashed/
           .test(atCrash.status))
    problems.push("the status does not name the signal: " + JSON.stringify(atCrash.status));
  const last = /^step (\d+) of (\d+)/.exec(atCrash.label);
  if (!last || last[1] !== last[2] || atCrash.marks === 0 || atCrash.printed === 0 ||
      !atCrash.picture)
    problems.push("the run up to the crash is not stepped to its end: " + atCrash.label);
  problems.push(...atCrash.problems, ...errors);
  verdict(
      "a module that crashes halfway shows its run up to the crash and the signal", problems,
      crashed.stdout.length + " of " + expected.length + " bytes, " + atCrash.frames + " frames");

  // A file dropped on the page opens as one chosen.
  errors.length = 0;
  problems = [];
  await page.evaluate(async (text, name) => {
    document.body.dataset.record = "";
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], name, {type: "application/json"}));
    document.getElementById("trace").dispatchEvent(
        new DragEvent("drop", {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, fs.readFileSync(crash, "utf8"), "dropped.json");
  await page.waitForFunction(
      () => ["run", "refused"].includes(document.body.dataset.record),
      {timeout: 60000, polling: 50});
  const dropped = await page.evaluate(runShown);
  if (dropped.trace !== crashed.stdout.toString("utf8") || dropped.frames !== atCrash.frames)
    problems.push("the dropped file does not show its run");
  problems.push(...errors);
  verdict("a recorded run dropped on the page opens", problems, dropped.frames + " frames");
}

// ----- files the page refuses -----------------------------------------------------------------

function nothingDrawn() {
  return {
    trace: Array.from(document.querySelectorAll("#trace .line")).map((l) => l.textContent).join(""),
    pictures: document.querySelectorAll("#picture svg, #records-view svg").length,
    recordsShown: !document.getElementById("records-view").hidden,
    label: document.getElementById("step-label").textContent
  };
}

async function refusedFiles(page, errors, verdict, root, scratch) {
  const source = path.join(scratch, "source.json");
  execFileSync(
      "python3",
      [path.join(root, "grader", "record.py"), "--trusted", "HashBed", "sample_file", source],
      {cwd: root, stdio: "ignore", timeout: 600000});
  const text = fs.readFileSync(source, "utf8");
  const other = path.join(scratch, "other.json");
  execFileSync(
      "python3",
      [path.join(root, "grader", "record.py"), "--trusted", "BstBed", "sample_file", other],
      {cwd: root, stdio: "ignore", timeout: 600000});
  const write = (name, content) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, content);
    return file;
  };
  const huge = path.join(scratch, "huge.json");
  fs.writeFileSync(huge, "");
  fs.truncateSync(huge, 64 * 1024 * 1024 + 1);  // sparse: no room taken
  const changed = (change) => {
    const run = JSON.parse(text);
    change(run);
    return JSON.stringify(run);
  };
  const cases = [
    [
      "a file cut short", [write("cut.json", text.slice(0, text.length >> 1))],
      /^cut\.json could not be opened: it is not JSON \(/
    ],
    [
      "a run of another version", [write("v2.json", changed((r) => (r.version = 2)))],
      /^v2\.json could not be opened: it is of version 2; this page reads version 1\.$/
    ],
    [
      "a field of the wrong type", [write("type.json", changed((r) => (r.ended = "fine")))],
      /^type\.json could not be opened: its field ended is not an object\.$/
    ],
    [
      "bytes that are no base64", [write("b64.json", changed((r) => (r.stdout = "%%%%")))],
      /^b64\.json could not be opened: its field stdout is not base64\.$/
    ],
    [
      "a file too large", [huge],
      /^huge\.json could not be opened: it is too large \(64\.0 MB; the page opens 64\.0 MB at most\)\.$/
    ],
    [
      "runs of two programs", [source, other],
      /^These two runs are of different programs \(HashBed and BstBed\)/
    ],
    ["three files", [source, other, source], /^3 files were given/]
  ];
  for (const [name, files, reason] of cases) {
    errors.length = 0;
    const problems = [];
    const opened = await openFiles(page, files);
    if (opened.outcome !== "refused" || !reason.test(opened.message))
      problems.push("it says " + JSON.stringify(opened.message) + " (" + opened.outcome + ")");
    const drawn = await page.evaluate(nothingDrawn);
    if (drawn.trace !== "" || drawn.pictures || drawn.recordsShown || drawn.label !== "no pictures")
      problems.push("something is drawn: " + JSON.stringify(drawn));
    problems.push(...errors);
    verdict("a recorded run refused: " + name, problems, opened.message.slice(0, 90));
  }
  // Names from the file are text: a file name and a case name of markup.
  errors.length = 0;
  const problems = [];
  const markup = "<img src=x onerror=\"window.pwned=1\">.csv";
  const named = write("named.json", changed((r) => {
                        r.case = "<b id=\"bold\">case</b>";
                        r.inputs.files = {[markup]: r.inputs.files["inData.csv"]};
                      }));
  const opened = await openFiles(page, [named]);
  const seen = await page.evaluate(
      () => ({
        pwned: window.pwned === 1,
        images: document.querySelectorAll("img").length,
        bold: !!document.getElementById("bold"),
        names: Array.from(document.querySelectorAll("#files .name")).map((n) => n.value),
        status: document.getElementById("status").textContent
      }));
  if (opened.outcome !== "run") problems.push("not opened: " + opened.message);
  if (seen.pwned || seen.images || seen.bold) problems.push("markup from the file became elements");
  if (JSON.stringify(seen.names) !== JSON.stringify([markup]))
    problems.push("the input file's name shows as " + JSON.stringify(seen.names));
  if (!seen.status.includes("HashBed on <b id=\"bold\">case</b>"))
    problems.push("the case's name is not shown as its text: " + seen.status);
  problems.push(...errors);
  verdict("names from a recorded run are shown as text", problems, "");
}

async function recordTests(page, errors, verdict, part, root, shotDir, short) {
  if (!["records", "records-run", "records-damaged"].some(part)) return;
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "records-test-"));
  try {
    ensureBuilds(
        root, [...new Set(WRONG_MODULES.map((w) => w.program).concat(["BstBed", "HashBed"]))]);
    if (part("records"))
      await firstDifferences(page, errors, verdict, root, scratch, shotDir, short);
    if (part("records-run")) await oneRun(page, errors, verdict, root, scratch);
    if (part("records-damaged")) await refusedFiles(page, errors, verdict, root, scratch);
  } finally {
    fs.rmSync(scratch, {recursive: true, force: true});
  }
}

module.exports = {recordTests};
