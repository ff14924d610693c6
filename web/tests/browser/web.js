// Runs the suite in the web page with headless Chromium:
//   - every golden case (but those that generate their input, check a large output or need the host
//     system): the page's trace byte for byte against the case's expected output, the status and
//     the written files, each printed step's picture against its trace lines, and the replayed
//     pictures against every full state the C++ reports;
//   - every sample run of tools/programs.tsv: every frame, inner steps and printed ones, its
//   picture,
//     its source line (against the real file) and its counters;
//   - a five-record bubble sort whose counters are worked out by hand, playback and its keys, a run
//     cut to fewer steps than it takes, a long run stopped, a 1,000-record run's longest task;
//   - recorded runs made by the grader, opened alone and side by side (records.js).
// Any page error, console error or model-vs-state difference fails the case it happens in.
//
//   node tests/browser/web.js REPO_ROOT SITE_DIR SCREENSHOT_DIR [--short]
//
// --short runs the golden cases of each program's sample layout only (plain_sample and the like)
// with the rest. Exits 0 when everything passes.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");
const checks = require("../checks/picture_checks.js");
const layout = require("../checks/layout_checks.js");
const {exploreTests} = require("./explore.js");
const {learnerTests} = require("./learner.js");
const {recordTests} = require("./records.js");
const {legibleTests} = require("./legible.js");
const {practiceTests} = require("./practice.js");
const {readPrograms} = require("../support/programs.js");
const {writeMissingTables} = require("../support/site_tables.js");

const argv = process.argv.slice(2);
const short = argv.includes("--short") || process.env.WEB_TEST_SHORT === "1";
const [root, siteDir, shotDir] = argv.filter((a) => a !== "--short").map((p) => path.resolve(p));
const RUNS = readPrograms(root);
const FOLDERS = {};
for (const run of RUNS) FOLDERS[run.name] = run.folder;
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css"
};

let passed = 0;
let failed = 0;
function verdict(label, problems, detail) {
  if (problems.length === 0) {
    passed++;
    console.log("PASS " + label + (detail ? " (" + detail + ")" : ""));
  } else {
    failed++;
    console.log(
        "FAIL " + label + ": " + problems.slice(0, 5).join("; ") +
        (problems.length > 5 ? "; …" : "") + (detail ? " (" + detail + ")" : ""));
  }
}

// A static server for the site on 127.0.0.1 (an ephemeral port). With server.offline set it drops
// every connection unanswered (the network gone); server.overrides answers a path with other text
// (a new build).
// The page as the tests open it: index.html with the tests' hook module after the page's own.
const HOOKS = "testbed_hooks.js";
function withHooks(html) {
  const entry = "<script type=\"module\" src=\"main.js\"></script>";
  if (!html.includes(entry)) throw new Error("index.html no longer loads " + entry);
  return html.replace(entry, entry + "\n<script type=\"module\" src=\"" + HOOKS + "\"></script>");
}

function serve(dir) {
  const server = http.createServer((req, res) => {
    if (server.offline) {
      server.refused++;
      req.socket.destroy();
      return;
    }
    const rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
    // The tests' hook (testbed_hooks.js) served beside the page, and named by it.
    if (rel === "/" + HOOKS && server.overrides[rel] === undefined) {
      res.writeHead(200, {"Content-Type": TYPES[".js"]});
      res.end(fs.readFileSync(path.join(__dirname, HOOKS)));
      return;
    }
    if ((rel === "/" || rel === "/index.html") && server.overrides[rel] === undefined) {
      res.writeHead(200, {"Content-Type": TYPES[".html"]});
      res.end(withHooks(fs.readFileSync(path.join(dir, "index.html"), "utf8")));
      return;
    }
    if (server.overrides[rel] !== undefined) {
      res.writeHead(200, {"Content-Type": TYPES[path.extname(rel)] || "text/plain"});
      res.end(server.overrides[rel]);
      return;
    }
    const file = path.join(dir, rel.endsWith("/") ? rel + "index.html" : rel);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream"});
    fs.createReadStream(file).pipe(res);
  });
  server.offline = false;
  server.refused = 0;
  server.overrides = {};
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function listFiles(dir, prefix = "") {
  let found = [];
  for (const name of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    if (fs.statSync(full).isDirectory())
      found = found.concat(listFiles(full, prefix + name + "/"));
    else
      found.push({path: prefix + name, bytes: Array.from(fs.readFileSync(full))});
  }
  return found;
}

function readIf(file) {
  return fs.existsSync(file) ? fs.readFileSync(file) : null;
}

// True when the bytes come back unchanged through a text area (UTF-8, no CR).
function typeable(bytes) {
  const buf = Buffer.from(bytes);
  return !buf.includes(13) && Buffer.from(buf.toString("utf8"), "utf8").equals(buf);
}

function loadCase(dir) {
  const args = readIf(path.join(dir, "args"));
  const env = readIf(path.join(dir, "env"));
  const seedLine =
      env ? env.toString().split("\n").find((l) => l.startsWith("TESTBED_SEED=")) : null;
  return {
    name: path.basename(dir),
    files: fs.existsSync(path.join(dir, "input")) ? listFiles(path.join(dir, "input")) : [],
    stdin: readIf(path.join(dir, "stdin")),
    args: args === null ? [] : args.toString().replace(/\n$/, "").split("\n"),
    seed: seedLine ? seedLine.slice("TESTBED_SEED=".length) : "",
    expected: fs.readFileSync(path.join(dir, "expected_stdout")),
    status: Number((readIf(path.join(dir, "expected_status")) || "0").toString().trim()),
    expectedFiles: fs.existsSync(path.join(dir, "expected_files")) ?
        listFiles(path.join(dir, "expected_files")) :
        [],
    timeout: Number((readIf(path.join(dir, "timeout")) || "30").toString().trim()),
  };
}

// Fills the page's inputs the way a user would: file editors, typed answers, arguments, seed.
async function fillPage(page, program, c) {
  await page.select("#program", program);
  await page.evaluate((c) => {
    testbed.clearFiles();
    for (const f of c.files) {
      const box = testbed.addFile(f.path, f.typeable ? [] : f.bytes);
      if (f.typeable) {
        const area = box.querySelector("textarea");
        area.value = new TextDecoder().decode(Uint8Array.from(f.bytes));
        area.dispatchEvent(new Event("input"));
      }
    }
    document.getElementById("stdin").value = c.stdin;
    document.getElementById("args").value = c.args.join("\n");
    document.getElementById("seed").value = c.seed;
  }, {
    files: c.files.map((f) => ({path: f.path, bytes: f.bytes, typeable: typeable(f.bytes)})),
    stdin: c.stdin ? c.stdin.toString("utf8") : "",
    args: c.args,
    seed: c.seed,
  });
}

async function runInPage(page, limitSeconds) {
  await page.evaluate(() => {
    document.body.dataset.run = "";
  });
  await page.click("#run");
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run),
      {timeout: limitSeconds * 1000, polling: 50});
  return page.evaluate(() => {
    const run = testbed.state.lastRun;
    const shown =
        Array.from(document.querySelectorAll("#trace .line")).map((l) => l.textContent).join("\n");
    const timeline = testbed.state.timeline;
    return {
      state: document.body.dataset.run,
      stdout: run ? Array.from(run.stdout) : [],
      status: run ? run.status : -1,
      files: run ? run.files.map((f) => ({path: f.path, bytes: Array.from(f.bytes)})) : [],
      shown: shown,
      frames: testbed.frameCount(),
      printed: timeline ? timeline.steps.length : 0,
      marks: timeline ? timeline.marks : 0,
      problems: timeline ? timeline.problems.map((p) => p.text) : [],
      shownProblems: document.getElementById("problems").textContent,
    };
  });
}

// Inside the page: every frame shown in turn (or only the printed ones), each picture read back and
// checked; the source line of every inner step read back; the counts of the frames by operation.
function walkFrames(program, everyFrame) {
  const timeline = testbed.state.timeline;
  const out = {
    problems: [],
    frames: 0,
    inner: 0,
    printed: 0,
    byOperation: {},
    sources: {},
    missing: 0,
    shownBy: {},
    loggedBy: {}
  };
  if (!timeline) return out;
  // Each function's marks of each operation as the log holds them, to count the frames against.
  for (let m = 0; m < timeline.marks; m++) {
    const site = timeline.log.sites[timeline.log.markSite[m]];
    const where = site.func + " " + site.operation;
    out.loggedBy[where] = (out.loggedBy[where] || 0) + 1;
  }
  const statesAfter = new Map();
  for (const s of timeline.states) {
    if (!statesAfter.has(s.at - 1)) statesAfter.set(s.at - 1, []);
    statesAfter.get(s.at - 1).push(s);
  }
  const printedCheck = PictureChecks.printed[program];
  const frameCheck = PictureChecks.frame[program] ? PictureChecks.frame[program]() : null;
  const lines = testbed.state.lines;
  for (let i = 0; i < timeline.length(); i++) {
    const entry = timeline.order[i];
    if (entry >= 0 && !everyFrame) continue;
    testbed.showStep(i);
    out.frames++;
    const picture = testbed.describe();
    const frame = timeline.frame(i);
    const say = (text) => out.problems.push("step " + (i + 1) + " (" + frame.title + "): " + text);
    if (!picture) {
      out.missing++;
      say("no picture");
      continue;
    }
    if (frame.kind === "printed") {
      out.printed++;
      const shown =
          Array.from(document.querySelectorAll("#trace .current")).map((l) => l.textContent);
      const expected = lines.slice(frame.first, frame.last + 1).map((l) => l.textContent);
      if (shown.join("\n") !== expected.join("\n"))
        say("the highlighted trace lines are not the step's");
      const problem = printedCheck ? printedCheck(shown, picture) : "";
      if (problem) say(problem);
      continue;
    }
    out.inner++;
    const op = frame.site ? frame.site.operation : "";
    out.byOperation[op] = (out.byOperation[op] || 0) + 1;
    const where = frame.site.func + " " + op;
    out.shownBy[where] = (out.shownBy[where] || 0) + 1;
    if (frame.model === null) say("an inner step with nothing replayed");
    if (frameCheck) {
      const problem = frameCheck(
          {operation: op, values: frame.values, func: frame.site.func}, picture,
          (statesAfter.get(frame.index) || []).filter((x) => x.kind === frame.active).slice(0, 1));
      if (problem) say(problem);
    }
    // The current source line is the statement the mark names: the mark's line is outlined, and
    // between the two there are only marks, comments, braces and else.
    const current = document.querySelectorAll("#source [aria-current=\"true\"]");
    if (current.length !== 1) {
      say(current.length + " current source lines");
    } else {
      const at = Number(current[0].dataset.line);
      const items = Array.from(document.querySelectorAll("#source-lines li"));
      const between = items.filter((li) => {
        const n = Number(li.dataset.line);
        return n > frame.site.line && n < at;
      });
      const markItem = items.find((li) => Number(li.dataset.line) === frame.site.line);
      if (at < frame.site.line || at > frame.site.line + 6) {
        say("source line " + at + " shown for the mark on line " + frame.site.line);
      } else if (/^\s*OBSERVE_/.test(current[0].textContent)) {
        say("the current source line " + at + " is a mark, not the statement it names");
      } else if (between.some(
                     (li) =>
                         !/^\s*(OBSERVE_.*|\/\/.*|\}?\s*(else\s*)?\{?)\s*$/.test(li.textContent))) {
        say("a statement stands between the mark (line " + frame.site.line + ") and line " + at);
      } else if (at !== frame.site.line && (!markItem || !markItem.classList.contains("at-mark"))) {
        say("the step's mark, line " + frame.site.line + ", is not outlined");
      }
      out.sources[frame.site.file + ":" + at] = current[0].textContent;
    }
    const counted =
        document.querySelector("#counter-rows tr[data-operation=\"" + op + "\"] .total");
    if (!counted ||
        Number(counted.textContent) !== frame.counts[PictureChecks.OPERATIONS.indexOf(op)]) {
      say("the counters do not show this step's " + op);
    }
  }
  return out;
}

// The source lines the page highlighted against the real files.
function checkSources(sources) {
  const problems = [];
  for (const [where, text] of Object.entries(sources)) {
    const [file, line] = where.split(":");
    const real = fs.readFileSync(path.join(root, file), "utf8").split("\n")[Number(line) - 1];
    if (real !== text)
      problems.push(
          where + " is shown as " + JSON.stringify(text) + ", the file has " +
          JSON.stringify(real));
  }
  return problems;
}

// Every golden case of every program.
async function goldenCases(page, errors) {
  let skipped = 0;
  for (const [program, folder] of Object.entries(FOLDERS)) {
    const goldenDir = path.join(root, folder, "tests", "golden");
    for (const name of fs.readdirSync(goldenDir).sort()) {
      const dir = path.join(goldenDir, name);
      // native_only: the case needs the host system (a device such as /dev/full, /proc).
      if (fs.existsSync(path.join(dir, "setup.sh")) || fs.existsSync(path.join(dir, "check.sh")) ||
          fs.existsSync(path.join(dir, "native_only")) ||
          !fs.existsSync(path.join(dir, "expected_stdout")) || (short && !/sample/.test(name))) {
        skipped++;
        continue;
      }
      const c = loadCase(dir);
      const label = program + "." + name;
      if (c.stdin && !typeable(c.stdin)) {
        console.log("SKIP " + label + ": its typed answers cannot be typed into a text area");
        skipped++;
        continue;
      }
      errors.length = 0;
      const problems = [];
      await fillPage(page, program, c);
      const started = Date.now();
      let got;
      try {
        got = await runInPage(page, c.timeout);
      } catch (error) {
        await page.click("#stop");
        problems.push("no result within " + c.timeout + " s");
      }
      let detail = "";
      if (got) {
        if (got.state !== "done") problems.push("the run did not finish: " + got.state);
        const actual = Buffer.from(got.stdout);
        if (!actual.equals(c.expected)) {
          let at = 0;
          while (at < actual.length && actual[at] === c.expected[at]) at++;
          problems.push(
              "trace differs at byte " + at + ": expected " +
              JSON.stringify(c.expected.slice(at, at + 40).toString("latin1")) + ", got " +
              JSON.stringify(actual.slice(at, at + 40).toString("latin1")));
        }
        if (got.shown !== c.expected.toString("utf8"))
          problems.push("the trace pane shows other text");
        if (got.status !== c.status)
          problems.push("status " + got.status + ", expected " + c.status);
        for (const f of c.expectedFiles) {
          const written = got.files.find((w) => w.path === f.path);
          if (!written)
            problems.push("the run wrote no " + f.path);
          else if (!Buffer.from(written.bytes).equals(Buffer.from(f.bytes)))
            problems.push("the written " + f.path + " differs");
        }
        if (checks.prints[program] && checks.prints[program].test(c.expected.toString("utf8")) &&
            got.printed === 0) {
          problems.push("the trace prints a structure but the page shows no picture of it");
        }
        problems.push(...got.problems);
        const walked = await page.evaluate(walkFrames, program, false);
        problems.push(...walked.problems);
        if (got.frames > 1) problems.push(...(await checkArrowKey(page)));
        detail = ((Date.now() - started) / 1000).toFixed(1) + " s, " + walked.printed +
            " printed and " + got.marks + " inner steps";
      }
      problems.push(...errors);
      verdict(label, problems, detail);
    }
  }
  return skipped;
}

// The right arrow key moves from the first step to the second.
async function checkArrowKey(page) {
  await page.evaluate(() => {
    testbed.showStep(0);
    document.activeElement.blur();
  });
  await page.keyboard.press("ArrowRight");
  const at = await page.evaluate(() => testbed.state.frame);
  return at === 1 ? [] : ["the right arrow key did not move to step 2"];
}

// The page opens with the chosen program's sample run done and its first picture drawn, nothing
// pressed.
async function opensReady(page, url, errors) {
  errors.length = 0;
  await page.goto(url + "?program=HashBed", {waitUntil: "load"});
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
  const got = await page.evaluate(() => ({
                                    run: document.body.dataset.run,
                                    lines: document.querySelectorAll("#trace .line").length,
                                    frames: testbed.frameCount(),
                                    frame: testbed.state.frame,
                                    picture: !!document.querySelector("#picture svg g"),
                                    label: document.getElementById("step-label").textContent
                                  }));
  const problems = errors.slice();
  if (got.run !== "done") problems.push("the sample run did not finish: " + got.run);
  if (got.lines < 10) problems.push(got.lines + " trace lines shown");
  if (got.frames === 0 || !got.picture) problems.push("no picture on arrival");
  if (got.frame !== 0 || !/^step 1 of/.test(got.label)) problems.push("not at the first step");
  verdict(
      "the page opens with the sample run and its first picture", problems,
      got.lines + " trace lines, " + got.frames + " frames");
}

// The picture's zoom: the buttons, the wheel and the keys zoom, Shift+arrows pan without moving
// the step, Fit shows the whole again, and a zoomed view moves to the current step's nodes.
async function zoomControls(page, errors) {
  errors.length = 0;
  const problems = [];
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
  const now = () => page.evaluate(() => {
    const box = document.getElementById("picture");
    const vb = testbed.shownWindow(box.querySelector("svg"));
    return {
      zoom: box.dataset.zoom,
      window: box.dataset.window,
      x: vb.x,
      width: vb.width,
      frame: testbed.state.frame
    };
  });
  // The picture opens at a readable size (legible.js measures it); Fit shows the whole.
  await page.evaluate(() => testbed.showStep(0));
  const opened = await now();
  if (opened.window !== "readable") problems.push("not at a readable size at first");
  await page.click("#zoom-fit");
  const whole = await now();
  if (whole.zoom !== "fit") problems.push("Fit shows " + whole.zoom + ", not the whole");
  await page.click("#zoom-in");
  const zoomed = await now();
  if (!(zoomed.width < whole.width * 0.7)) problems.push("Zoom in: width " + zoomed.width);
  // Zoomed in further, the window is narrower than the drawing whatever the panel's shape (a wide
  // panel fitted to a tall drawing shows room beside it), so that it has room to pan sideways.
  for (let i = 0; i < 4 && zoomed.width > whole.width * 0.3; i++) {
    await page.click("#zoom-in");
    Object.assign(zoomed, await now());
  }
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.down("Shift");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.up("Shift");
  const panned = await now();
  if (!(panned.x > zoomed.x) || panned.frame !== 0)
    problems.push("Shift+Right: x " + zoomed.x + " → " + panned.x + ", step " + panned.frame);
  await page.click("#zoom-fit");
  const fitted = await now();
  if (fitted.zoom !== "fit" || fitted.width !== whole.width) problems.push("Fit: " + fitted.zoom);
  const r = await page.evaluate(() => {
    const b = document.getElementById("picture").getBoundingClientRect();
    return {x: b.left + b.width / 2, y: b.top + b.height / 2};
  });
  await page.mouse.move(r.x, r.y);
  await page.mouse.wheel({deltaY: -400});
  const wheeled = await now();
  if (!(wheeled.width < whole.width)) problems.push("the wheel did not zoom in");
  await page.keyboard.press("0");
  if ((await now()).zoom !== "fit") problems.push("the key 0 did not fit");
  // Two fingers spread apart zoom in; brought together, out again.
  const pinched = await page.evaluate((r) => {
    const box = document.getElementById("picture");
    const send = (type, id, x) => box.dispatchEvent(new PointerEvent(type, {
      pointerId: id,
      pointerType: "touch",
      isPrimary: id === 11,
      clientX: x,
      clientY: r.y,
      bubbles: true
    }));
    const width = () => box.querySelector("svg").viewBox.baseVal.width;
    const before = width();
    send("pointerdown", 11, r.x - 20);
    send("pointerdown", 12, r.x + 20);
    send("pointermove", 11, r.x - 60);
    send("pointermove", 12, r.x + 60);
    const spread = width();
    send("pointermove", 11, r.x - 20);
    send("pointermove", 12, r.x + 20);
    const together = width();
    send("pointerup", 11, r.x - 20);
    send("pointerup", 12, r.x + 20);
    return [before, spread, together];
  }, r);
  if (!(pinched[1] < pinched[0] * 0.5) || Math.abs(pinched[2] - pinched[0]) > 1)
    problems.push("pinch: widths " + pinched.map(Math.round).join(", "));
  await page.keyboard.press("+");
  if ((await now()).zoom === "fit") problems.push("the key + did not zoom in");
  // Zoomed in eight times, every step with marked nodes shows them inside the panel.
  const hidden = await page.evaluate(() => {
    testbed.fit();
    for (let i = 0; i < 5; i++) document.getElementById("zoom-in").click();
    const box = document.getElementById("picture").getBoundingClientRect();
    const out = [];
    let seen = 0;
    for (let i = 0; i < testbed.frameCount(); i += 7) {
      testbed.showStep(i);
      for (const hot of document.querySelectorAll("#picture [data-hot]")) {
        seen++;
        const r = hot.getBoundingClientRect();
        const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        if (cx < box.left || cx > box.right || cy < box.top || cy > box.bottom) out.push(i + 1);
      }
    }
    testbed.fit();
    return {seen: seen, out: out};
  });
  if (hidden.seen === 0) problems.push("no marked node to bring into view");
  if (hidden.out.length)
    problems.push("marked nodes out of view at steps " + hidden.out.slice(0, 5));
  problems.push(...errors);
  verdict(
      "zoom: buttons, wheel, keys, pan, Fit; the current step kept in view", problems,
      hidden.seen + " marked nodes checked zoomed in");
}

// Each program's sample run at each window size: no axe-core violation, the picture fitted inside
// its panel at the first, middle and last step, the page not scrolling sideways and, on a phone,
// every control at least 44 px tall. A screenshot of each at desktop and phone size.
async function layoutChecks(page, errors, sizes) {
  const names = Array.from(new Set(RUNS.map((r) => r.name)));
  for (const [width, height] of sizes) {
    const phone = width < 600;
    await page.setViewport({width: width, height: height});
    for (const name of names) {
      errors.length = 0;
      await page.select("#program", name);
      await page.waitForFunction(
          () => ["done", "failed"].includes(document.body.dataset.run),
          {timeout: 60000, polling: 50});
      const problems = await layout.pictureInside(page);
      const over = await layout.sideways(page);
      if (over > 0) problems.push("the page scrolls sideways by " + over + " px");
      problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
      if (phone) problems.push(...(await layout.smallControls(page)).map((c) => "small: " + c));
      problems.push(...errors);
      verdict(
          name + " at " + width + "×" + height +
              ": no axe violation, the picture fits, nothing sideways" +
              (phone ? ", controls 44 px" : ""),
          problems);
      if (width === 1600 || phone) {
        // Half-way through the run; on a phone, the picture's panel scrolled into view.
        await page.evaluate((phone) => {
          testbed.showStep(Math.floor(testbed.frameCount() / 2));
          if (phone) document.querySelector(".picture-panel").scrollIntoView();
        }, phone);
        await page.screenshot(
            {path: path.join(shotDir, "layout-" + width + "x" + height + "-" + name + ".png")});
        await page.evaluate(() => window.scrollTo(0, 0));
      }
    }
  }
  await page.setViewport({width: 1600, height: 900});
}

// The dark theme (the system's preference) passes axe-core too, and the page's ground is dark.
async function darkTheme(page, errors) {
  errors.length = 0;
  await page.emulateMediaFeatures([{name: "prefers-color-scheme", value: "dark"}]);
  const problems = [];
  let ground = "";
  for (const name of ["BstBed", "SquareSortBed"]) {
    await page.select("#program", name);
    await page.waitForFunction(
        () => ["done", "failed"].includes(document.body.dataset.run),
        {timeout: 60000, polling: 50});
    problems.push(...(await layout.axeViolations(page)).map((v) => name + ": axe: " + v));
    ground = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  }
  await page.screenshot({path: path.join(shotDir, "layout-dark-SquareSortBed.png")});
  await page.emulateMediaFeatures([{name: "prefers-color-scheme", value: "light"}]);
  const [r, g, b] = ground.match(/\d+/g).map(Number);
  if (r + g + b > 150) problems.push("the ground is not dark: " + ground);
  problems.push(...errors);
  verdict("dark theme: no axe violation", problems, ground);
}

// Each picture is an image described by its step, the step is announced once stepping rests, and
// a red node is drawn with an inner ring (a black one without).
async function speaks(page, errors) {
  errors.length = 0;
  await page.select("#program", "RbTreeBed");
  await page.waitForFunction(
      () => document.body.dataset.run === "done", {timeout: 60000, polling: 50});
  await page.evaluate(() => {
    testbed.showStep(0);
    document.activeElement.blur();
  });
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page
      .waitForFunction(
          () => /^step 3 of/.test(document.getElementById("announce").textContent), {timeout: 5000})
      .catch(() => {});
  const got = await page.evaluate(() => {
    const svg = document.querySelector("#picture svg");
    const seen = {
      announced: document.getElementById("announce").textContent,
      live: document.getElementById("announce").getAttribute("aria-live"),
      role: svg.getAttribute("role"),
      label: svg.getAttribute("aria-label")
    };
    seen.red = seen.black = 0;
    seen.wrong = [];
    for (let i = 0; i < testbed.frameCount(); i++) {
      testbed.showStep(i);
      const nodes = Array.from(document.querySelectorAll("#picture g.node"));
      seen.red += nodes.filter((n) => n.dataset.color === "R").length;
      seen.black += nodes.filter((n) => n.dataset.color === "B").length;
      for (const n of nodes) {
        if ((n.dataset.color === "R") !== !!n.querySelector(".red-ring"))
          seen.wrong.push("step " + (i + 1) + " " + n.dataset.key);
      }
    }
    return seen;
  });
  const problems = errors.slice();
  if (got.role !== "img") problems.push("the picture's role is " + got.role);
  if (!/^step 3 of .*: ./.test(got.label))
    problems.push("the picture is described as " + got.label);
  if (got.announced !== got.label || got.live !== "polite")
    problems.push("announced " + JSON.stringify(got.announced) + " (" + got.live + ")");
  if (got.red === 0 || got.black === 0)
    problems.push(got.red + " red, " + got.black + " black nodes drawn over the run");
  if (got.wrong.length) problems.push("ring wrong on " + got.wrong.join(", "));
  verdict(
      "the picture speaks: an image described by its step, announced; red marked by a ring",
      problems, got.label + "; " + got.red + " red, " + got.black + " black nodes over the run");
}

// Each sample run of tools/programs.tsv, every frame checked.
async function sampleRuns(page, errors, totals) {
  for (const run of RUNS) {
    const verbose = run.args.includes("-v");
    const label = run.name + " sample" + (verbose ? " -v" : "");
    errors.length = 0;
    await page.select("#program", run.name);
    await page.click("#reset");
    if (verbose) await page.click("#verbose");
    const problems = [];
    const got = await runInPage(page, 120);
    if (got.state !== "done") problems.push("the run did not finish");
    if (got.marks === 0) problems.push("no inner steps recorded");
    problems.push(...got.problems);
    const walked = await page.evaluate(walkFrames, run.name, true);
    if (walked.frames === 0) problems.push("no frame to check");
    problems.push(...walked.problems, ...checkSources(walked.sources), ...errors);
    totals[label] = walked;
    // Every comparison of LogSortBed's merge and partition, every placement and undo of
    // RoomFitBed's search has its frame.
    const wanted = {
      LogSortBed: ["runMerge comparison", "runPartition comparison"],
      RoomFitBed: ["fitClassRooms placement", "fitClassRooms undo"]
    }[run.name] ||
        [];
    for (const where of wanted) {
      if (!walked.loggedBy[where])
        problems.push("no " + where + " in the log");
      else if (walked.shownBy[where] !== walked.loggedBy[where]) {
        problems.push(
            walked.shownBy[where] + " frames of " + where + ", " + walked.loggedBy[where] +
            " marks in the log");
      }
    }
    const counted = wanted.map((w) => walked.shownBy[w] + " " + w).join(", ");
    const ops = Object.entries(walked.byOperation).map(([op, n]) => n + " " + op).join(", ");
    verdict(
        label, problems,
        walked.frames + " frames: " + walked.printed + " printed, " + walked.inner + " inner (" +
            ops + "); " + Object.keys(walked.sources).length + " source lines checked" +
            (counted ? "; " + counted : ""));
    await page.evaluate(() => testbed.showStep(Math.floor(testbed.frameCount() / 2)));
    await page.screenshot({path: path.join(shotDir, run.name + (verbose ? "-v" : "") + ".png")});
  }
}

// Five records through the bubble sort: the counters of its printed table, worked out by hand. In
// name order the records are Idaho, Iowa, Maine, Ohio, Utah; the bubble sort's four passes compare
// 4 + 3 + 2 + 1 = 10 pairs and swap once per pair out of order: (Ohio, Iowa), (Ohio, Maine),
// (Ohio, Idaho), (Iowa, Idaho), (Utah, Maine), (Utah, Idaho), (Maine, Idaho), 7 swaps.
async function fiveRecordBubble(page, errors) {
  errors.length = 0;
  await page.select("#program", "SquareSortBed");
  await page.click("#reset");
  await page.evaluate(() => {
    testbed.clearFiles();
    const area = testbed.addFile("StateData.csv", []).querySelector("textarea");
    area.value =
        "State,Population,Growth,Majority\nOhio,11799448,0.023,R\nIowa,3190369,0.047,R\nUtah,3271616,0.182,R\n" +
        "Maine,1362359,0.026,D\nIdaho,1839106,0.171,R\n";
    area.dispatchEvent(new Event("input"));
  });
  const got = await runInPage(page, 30);
  const shown = await page.evaluate(() => {
    const timeline = testbed.state.timeline;
    for (let i = 0; i < timeline.length(); i++) {
      const k = timeline.order[i];
      if (k < 0 && /bubble sort/.test(timeline.steps[-k - 1].title)) {
        testbed.showStep(i);
        const read = (op) => {
          const row = document.querySelector("#counters tr[data-operation=\"" + op + "\"] .since");
          return row ? Number(row.textContent) : -1;
        };
        return {
          comparisons: read("comparison"),
          swaps: read("swap"),
          names: testbed.describe().bars.map((b) => b.name).join(",")
        };
      }
    }
    return null;
  });
  const problems = got.problems.concat(errors);
  if (!shown)
    problems.push("no picture of the bubble sort's table");
  else {
    if (shown.comparisons !== 10)
      problems.push(shown.comparisons + " comparisons shown, 10 worked out");
    if (shown.swaps !== 7) problems.push(shown.swaps + " swaps shown, 7 worked out");
    if (shown.names !== "Idaho,Iowa,Maine,Ohio,Utah")
      problems.push("the table drawn is " + shown.names);
  }
  verdict(
      "SquareSortBed: five records through the bubble sort, counters by hand", problems,
      shown ? shown.comparisons + " comparisons, " + shown.swaps + " swaps" : "");
}

// Play runs the frames forward and Pause stops them; the keys step, jump and toggle; the named
// controls are there.
async function playback(page, errors) {
  errors.length = 0;
  const problems = [];
  await page.select("#program", "SquareSortBed");
  await page.click("#reset");
  await runInPage(page, 60);
  const named = await page.evaluate(() => {
    const names = Array.from(document.querySelectorAll("button"))
                      .map((b) => b.getAttribute("aria-label") || b.textContent.trim());
    return ["Play", "Pause", "Step back", "Step forward", "First step", "Last step"].filter(
        (n) => !names.includes(n));
  });
  if (named.length) problems.push("no button named " + named.join(", "));
  const regions = await page.evaluate(
      () => ["Source", "Counters"].filter(
          (n) => !document.querySelector("[aria-label=\"" + n + "\"]")));
  if (regions.length) problems.push("no region labelled " + regions.join(", "));
  await page.evaluate(() => {
    testbed.showStep(0);
    document.getElementById("speed").value = 50;
    document.getElementById("speed").dispatchEvent(new Event("input"));
  });
  await page.click("#play");
  await new Promise((resolve) => setTimeout(resolve, 400));
  const playing =
      await page.evaluate(() => ({frame: testbed.state.frame, on: document.body.dataset.playing}));
  await page.click("#pause");
  const paused = await page.evaluate(() => testbed.state.frame);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const still = await page.evaluate(() => testbed.state.frame);
  if (!(playing.frame > 0 && playing.on === "1")) problems.push("Play did not move the frames");
  if (still !== paused) problems.push("Pause did not stop them");
  await page.evaluate(() => document.activeElement.blur());
  const keys = [];
  for (const [key, expect] of [
           ["Home", () => 0], ["ArrowRight", () => 1], ["ArrowLeft", () => 0],
           ["End", (n) => n - 1]]) {
    await page.keyboard.press(key);
    const at = await page.evaluate(() => [testbed.state.frame, testbed.frameCount()]);
    if (at[0] !== expect(at[1])) keys.push(key + " went to step " + (at[0] + 1));
  }
  await page.keyboard.press("Home");
  await page.keyboard.press("Space");
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.keyboard.press("Space");
  const spaced = await page.evaluate(() => [testbed.state.frame, document.body.dataset.playing]);
  if (!(spaced[0] > 0 && spaced[1] === "")) keys.push("Space did not play and pause");
  problems.push(...keys);
  const jumped = await page.evaluate(() => {
    const range = document.getElementById("timeline");
    range.value = Math.floor(Number(range.max) / 2);
    range.dispatchEvent(new Event("input"));
    return [testbed.state.frame, Math.floor(Number(range.max) / 2)];
  });
  if (jumped[0] !== jumped[1])
    problems.push("the timeline did not jump to step " + (jumped[1] + 1));
  await page.click("#prev");
  const back = await page.evaluate(() => testbed.state.frame);
  if (back !== jumped[1] - 1) problems.push("Step back did not go back one step");
  await page.click("#next");
  const forward = await page.evaluate(() => testbed.state.frame);
  if (forward !== jumped[1]) problems.push("Step forward did not go forward one step");
  problems.push(...errors);
  verdict(
      "playback: Play, Pause, Step back, Step forward, timeline, keys", problems,
      "played to step " + (playing.frame + 1) + " in 0.4 s");
}

// A run with more inner steps than the page keeps (the page told to keep 500): the first ones are
// kept and the page says so.
async function cutRun(page, url, errors) {
  errors.length = 0;
  await page.goto(url + "?program=SquareSortBed&maxMarks=500", {waitUntil: "load"});
  await page.click("#reset");
  const got = await runInPage(page, 60);
  const note = await page.evaluate(
      () =>
          [document.getElementById("notes").textContent,
           document.getElementById("notes").dataset.cut]);
  const problems = got.problems.concat(errors);
  if (got.marks !== 500) problems.push(got.marks + " inner steps kept, not the first 500");
  if (note[1] !== "1" || !/only the first 500/.test(note[0]))
    problems.push("the page does not say the steps were cut: " + note[0]);
  verdict("a run cut to its first 500 inner steps says so", problems, note[0]);
  await page.goto(url, {waitUntil: "load"});
}

const SIZES = [[1600, 900], [1366, 768], [390, 844]];

// The problems check() finds at each window size (each named by its size); back at 1600×900 after.
async function atEverySize(page, check) {
  const problems = [];
  for (const [width, height] of SIZES) {
    await page.setViewport({width: width, height: height});
    problems.push(...(await check()).map((p) => width + "×" + height + " " + p));
  }
  await page.setViewport({width: 1600, height: 900});
  return problems;
}

// A hash table of 1,000 bins (larger than HashBed's own, as Explore's "bins 1000" makes), drawn as
// its first, middle and last step would show it: every drawn element inside the panel at each
// size.
async function thousandBins(page, errors) {
  errors.length = 0;
  const bins = (fill) => Array.from({length: 1000}, (_, i) => fill(i));
  const name = (i) => "State " + String(i).padStart(4, "0") + " of a long name";
  const steps = [
    {name: "empty", model: {bins: bins(() => ({state: "empty", name: ""}))}, focus: null},
    {
      name: "half full, a probe",
      model: {
        bins: bins((i) => (i % 2 ? {state: "used", name: name(i)} : {state: "empty", name: ""}))
      },
      focus: {bins: [499], kind: "probe", note: "probe bin 500 for " + name(499)}
    },
    {
      name: "full, a removal at the last bin",
      model: {
        bins: bins((i) => ({state: i % 7 === 0 || i === 999 ? "removed" : "used", name: name(i)}))
      },
      focus: {bins: [999], kind: "removal", note: "bin 1000: " + name(999) + " removed"}
    },
  ];
  await page.select("#program", "HashBed");
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
  const problems = await atEverySize(page, () => layout.modelsInside(page, "HashBed", steps));
  const drawn = await page.evaluate(() => document.querySelectorAll("#picture g.bin").length);
  if (drawn !== 1000) problems.push(drawn + " bins drawn, not 1,000");
  problems.push(...errors);
  await page.evaluate(() => testbed.showStep(0));
  verdict("a hash table of 1,000 bins fits its panel at every size", problems, drawn + " bins");
}

// 1,000 records through LogSortBed's sorts, and 1,000 keys into the tree, heap and hash table:
// recorded and played without a long task (none over 200 ms, from the Run click to a second and
// a half of playing at 10,000 steps a second), the run's first frame within a second of the click.
const LARGE_TASK_MS = 200;
const LARGE_FIRST_MS = 1000;

async function largeRuns(page, errors) {
  const names =
      Array.from({length: 1000}, (_, i) => "S" + String((i * 7919) % 1000).padStart(4, "0"));
  const runs = [
    {
      program: "LogSortBed",
      file: "StateData.csv",
      text: "State,Population,Growth,Majority\n" +
          names.map((n, i) => n + "," + (1000 + ((i * 37) % 997)) + ",0.0" + (i % 10) + ",R")
              .join("\n") +
          "\n",
      fits: true
    },
    {
      program: "BstBed",
      file: "StateTempData.csv",
      text: "State,Avg,Low,High\n" + names.map((n) => n + ",1,2,3").join("\n") + "\n"
    },
    // Sorted keys: a tree as deep as the list, fitted to its panel at the first, middle and last
    // step.
    {
      program: "BstBed",
      file: "StateTempData.csv",
      text:
          "State,Avg,Low,High\n" + names.slice().sort().map((n) => n + ",1,2,3").join("\n") + "\n",
      fits: true
    },
    {
      program: "HashBed",
      file: "inData.csv",
      text: names.map((n) => n + ",1,2,3").join("\n") + "\n"
    },
    {
      program: "HeapBed",
      file: "StudentData.txt",
      text: names.map((n, i) => n + " Student;" + (1000 + i) + ";M;3.5").join("\n") + "\n"
    },
  ];
  for (const r of runs) {
    errors.length = 0;
    await page.select("#program", r.program);
    await page.click("#reset");
    await page.evaluate((r) => {
      testbed.clearFiles();
      const area = testbed.addFile(r.file, []).querySelector("textarea");
      area.value = r.text;
      area.dispatchEvent(new Event("input"));
      window.longestTask = 0;
      if (!window.taskObserver) {
        window.taskObserver = new PerformanceObserver((list) => {
          for (const e of list.getEntries())
            window.longestTask = Math.max(window.longestTask, e.duration);
        });
        window.taskObserver.observe({type: "longtask", buffered: false});
      }
      // When the Run click reaches the page, and each first step shown after it (with its count).
      window.runClicked = 0;
      window.runFirsts = [];
      if (!window.runClicks) {
        window.runClicks = true;
        document.getElementById("run").addEventListener("click", () => {
          window.runClicked = performance.now();
          window.runFirsts = [];
        }, {capture: true});
        const label = document.getElementById("step-label");
        new MutationObserver(() => {
          const m = /^step 1 of ([\d,]+)/.exec(label.textContent);
          if (m) window.runFirsts.push([performance.now(), Number(m[1].replace(/,/g, ""))]);
        }).observe(label, {childList: true, characterData: true, subtree: true});
      }
    }, r);
    const started = Date.now();
    const got = await runInPage(page, 180);
    const firstMs = await page.evaluate(() => {
      const first = window.runFirsts.find((f) => f[1] === testbed.frameCount());
      return first ? first[0] - window.runClicked : null;
    });
    await page.evaluate(() => {
      document.getElementById("speed").value = 100;
      document.getElementById("speed").dispatchEvent(new Event("input"));
      document.getElementById("play").click();
    });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const seen = await page.evaluate(() => {
      document.getElementById("pause").click();
      return {frame: testbed.state.frame, longest: window.longestTask};
    });
    const problems = got.problems.concat(errors);
    if (r.fits) problems.push(...await atEverySize(page, () => layout.pictureInside(page)));
    if (got.marks === 0) problems.push("no inner steps recorded");
    if (seen.frame === 0) problems.push("playing did not move");
    if (seen.longest > LARGE_TASK_MS)
      problems.push("a task of " + Math.round(seen.longest) + " ms froze the page");
    if (firstMs === null) problems.push("the run's first step was never shown");
    if (firstMs > LARGE_FIRST_MS)
      problems.push("the first frame came " + Math.round(firstMs) + " ms after the click");
    verdict(
        r.program + ": 1,000 records" + (r.fits && r.program === "BstBed" ? " in order" : "") +
            " recorded and played" + (r.fits ? ", the picture fitted at every size" : ""),
        problems,
        got.marks.toLocaleString("en") + " inner steps, " + got.frames.toLocaleString("en") +
            " frames in " + ((Date.now() - started) / 1000).toFixed(1) + " s; first frame " +
            Math.round(firstMs) + " ms after the click; longest task " + Math.round(seen.longest) +
            " ms; played to step " + (seen.frame + 1));
  }
}

// A long run (BstBed on 40,000 names in order: a tree as deep as the list) is stopped by the Stop
// button, and the next run works.
async function checkStop(page) {
  await page.select("#program", "BstBed");
  const names =
      Array.from({length: 40000}, (_, i) => "S" + String(i).padStart(6, "0") + ",1,2,3").join("\n");
  await page.evaluate((text) => {
    testbed.clearFiles();
    const area = testbed.addFile("StateTempData.csv", []).querySelector("textarea");
    area.value = "State,Avg,Low,High\n" + text + "\n";
    area.dispatchEvent(new Event("input"));
    document.body.dataset.run = "";
  }, names);
  await page.click("#run");
  await new Promise((resolve) => setTimeout(resolve, 500));
  const running = await page.evaluate(() => document.body.dataset.run);
  await page.click("#stop");
  const stopped = await page.evaluate(
      () => document.body.dataset.run + " / " + document.getElementById("status").textContent);
  await page.click("#reset");
  const after = await runInPage(page, 60);
  const problems = [];
  if (running !== "running") problems.push("not running after 0.5 s: " + running);
  if (stopped !== "stopped / Stopped.") problems.push("after Stop: " + stopped);
  if (after.state !== "done" || after.stdout.length === 0)
    problems.push("the next run: " + after.state);
  verdict("stop: a long run stopped, the next run works", problems, "");
}

// A copied link opens the same run at the same step, a name written as markup in its data is drawn
// as those characters with nothing run, a damaged or too long link opens the sample run and says
// why; the picture is saved as SVG and PNG.
async function shareLinks(page, url, errors) {
  errors.length = 0;
  const problems = [];
  const dialogs = [];
  page.on("dialog", async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  const markup = "<img src=x onerror=alert(1)>";
  await page.select("#program", "HashBed");
  await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 60000});
  await page.evaluate((markup) => {
    testbed.clearFiles();
    const names = [markup].concat(Array.from({length: 30}, (_, i) => "S" + (i * 37) % 100));
    const area = testbed.addFile("inData.csv", []).querySelector("textarea");
    area.value = names.map((n) => n + ",1,2,3").join("\n") + "\n";
    area.dispatchEvent(new Event("input"));
    // A file whose exact bytes are no text's: CR LF, a lone CR, a byte that is not UTF-8.
    testbed.addFile("notes.txt", [0x61, 0x0d, 0x0a, 0xc5, 0x0d, 0x62, 0x0a]);
  }, markup);
  await runInPage(page, 60);
  const seen = () => page.evaluate(
      () => ({
        run: document.body.dataset.run,
        trace: Array.from(document.querySelectorAll("#trace .line"))
                   .map((l) => l.textContent)
                   .join("\n"),
        frame: testbed.state.frame,
        label: document.getElementById("step-label").textContent,
        title: document.getElementById("step-title").textContent,
        imgs: document.querySelectorAll("img").length,
        texts: Array.from(document.querySelectorAll("#picture text")).map((t) => t.textContent),
        message: document.getElementById("link-message").textContent,
        files: Array.from(document.querySelectorAll("#files .file")).map((box) => {
          const file = box.getFile();
          return file.path + ": " + Array.from(file.bytes).join(",");
        })
      }));
  // The step where the marked-up name is drawn.
  await page.evaluate((markup) => {
    for (let i = testbed.frameCount() - 1; i >= 0; i--) {
      testbed.showStep(i);
      if (Array.from(document.querySelectorAll("#picture text"))
              .some((t) => t.textContent.includes(markup.slice(0, 8))))
        return;
    }
  }, markup);
  await page.click("#copy-link");
  const before = await seen();
  const link = await page.evaluate(() => document.getElementById("link").value);
  if (!/#run=/.test(link)) problems.push("no link made: " + link);
  if (before.frame === 0) problems.push("the name is drawn at no step");
  const exported = await page.evaluate(async () => {
    const svg = testbed.pictureSvg();
    const parsed = new DOMParser().parseFromString(svg, "image/svg+xml");
    const png = await testbed.picturePng();
    return {
      svg: svg.length,
      wellFormed: !parsed.querySelector("parsererror") && parsed.documentElement.tagName === "svg",
      texts: Array.from(parsed.querySelectorAll("text")).map((t) => t.textContent),
      png: png.slice(0, 4),
      pngSize: png.length
    };
  });
  if (!exported.wellFormed || !exported.texts.some((t) => t.includes("<img")))
    problems.push("the SVG saved is not the picture (" + exported.svg + " characters)");
  if (exported.png.join(",") !== "137,80,78,71" || exported.pngSize < 1000)
    problems.push(
        "the PNG saved is not a PNG: " + exported.png + ", " + exported.pngSize + " bytes");
  const open = async (address) => {
    await page.goto("about:blank");
    await page.goto(address, {waitUntil: "load"});
    await page.waitForFunction(
        () => ["done", "failed"].includes(document.body.dataset.run),
        {timeout: 60000, polling: 50});
    return seen();
  };
  const after = await open(link);
  if (after.trace !== before.trace) problems.push("the link's run printed another trace");
  if (JSON.stringify(after.files) !== JSON.stringify(before.files))
    problems.push(
        "the link's files are not the run's, byte for byte: " +
        JSON.stringify(after.files).slice(0, 200));
  if (after.frame !== before.frame || after.label !== before.label)
    problems.push("the link opens at " + after.label + ", not " + before.label);
  if (!after.texts.some((t) => t.includes(markup.slice(0, 8))))
    problems.push("the name is not drawn as text after the link");
  if (after.imgs || before.imgs || dialogs.length)
    problems.push(after.imgs + " img elements, dialogs: " + dialogs.join(", "));
  for (const [what, address] of [["damaged", url + "#run=e30%3C%3E"], [
         "too long",
         url + "#run=" +
             "A".repeat(70000)
       ]]) {
    const got = await open(address);
    if (got.run !== "done" || !/could not be opened/.test(got.message) || got.frame !== 0)
      problems.push("a " + what + " link: " + got.run + ", " + JSON.stringify(got.message));
  }
  problems.push(...errors);
  verdict(
      "share: a copied link opens the same run and step, markup in it stays text; SVG and PNG",
      problems,
      after.label + "; SVG " + exported.svg + " characters, PNG " + exported.pngSize + " bytes");
}

// Offline once loaded: the service worker holds the page after the sample run, so that with the
// network gone (the server drops every connection, and the page is set offline) a reload opens
// ready with the sample run and its first picture, and a program run before going offline runs
// again. Back online, a new build (build.js changed) replaces the store of the old one.
async function worksOffline(page, url, server, errors) {
  errors.length = 0;
  const problems = [];
  const finished = () => page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
  const seen = () => page.evaluate(() => ({
                                     run: document.body.dataset.run,
                                     lines: document.querySelectorAll("#trace .line").length,
                                     trace: Array.from(document.querySelectorAll("#trace .line"))
                                                .map((l) => l.textContent)
                                                .join("\n"),
                                     frames: testbed.frameCount(),
                                     label: document.getElementById("step-label").textContent,
                                     picture: !!document.querySelector("#picture svg g"),
                                     controlled: !!navigator.serviceWorker.controller
                                   }));
  const stores = () => page.evaluate(() => caches.keys());
  const address = url + "?program=HashBed";
  await page.goto(address, {waitUntil: "load"});
  await finished();
  if (!(await page.evaluate(() => testbed.offlineReady())))
    problems.push("the service worker did not start");
  const online = await seen();
  // Another program, run while online.
  await page.select("#program", "BstBed");
  await finished();
  const bst = await seen();
  await page.evaluate(() => testbed.offlineReady());
  const before = await stores();
  server.offline = true;
  server.refused = 0;
  await page.setOfflineMode(true);
  let offline = null, bstOffline = null;
  try {
    await page.goto(address, {waitUntil: "load"});
    await finished();
    offline = await seen();
    await page.select("#program", "BstBed");
    await finished();
    bstOffline = await seen();
  } catch (e) {
    problems.push("offline: " + e.message.split("\n")[0]);
  } finally {
    await page.setOfflineMode(false);
    server.offline = false;
  }
  if (offline) {
    if (offline.run !== "done") problems.push("offline, the sample run: " + offline.run);
    if (offline.trace !== online.trace)
      problems.push("offline, the sample run printed another trace");
    if (!offline.picture || offline.frames !== online.frames || !/^step 1 of/.test(offline.label))
      problems.push("offline, not at the first picture: " + offline.label);
    if (!offline.controlled) problems.push("offline, the page is not the service worker's");
  }
  if (bstOffline && (bstOffline.run !== "done" || bstOffline.trace !== bst.trace))
    problems.push(
        "offline, BstBed: " + bstOffline.run + ", its trace " +
        (bstOffline.trace === bst.trace ? "the same" : "another"));
  // A new build: its store replaces the old one.
  const oldStores = before.join(", ");
  server.overrides["/build.js"] = "self.TESTBED_BUILD = \"test-next-build\";\n";
  let after = [];
  try {
    await page.goto(address, {waitUntil: "load"});
    await finished();
    await page.waitForFunction(
        async () => (await caches.keys()).join() === "testbed-test-next-build", {timeout: 20000});
  } catch (e) {
    problems.push("a new build: " + e.message.split("\n")[0]);
  } finally {
    after = await stores();
    delete server.overrides["/build.js"];
  }
  if (before.length !== 1 || !/^testbed-[0-9a-f]{16}$/.test(before[0]))
    problems.push("the store before: " + oldStores);
  if (after.join() !== "testbed-test-next-build") problems.push("after a new build: " + after);
  // The real build again, for what follows.
  await page.goto(url, {waitUntil: "load"});
  await finished();
  problems.push(...errors);
  verdict(
      "offline: the page reopens ready from the service worker's store; a new build replaces it",
      problems,
      (offline ? offline.lines + " trace lines offline, " + offline.label : "no offline page") +
          "; " + server.refused + " requests refused offline; stores " + oldStores + " → " +
          after.join(", "));
}

async function main() {
  const made = writeMissingTables(root, siteDir);
  if (made.length)
    console.log("(wrote " + made.join(" and ") + " into the site, which lacked them)");
  const server = await serve(siteDir);
  const url = "http://127.0.0.1:" + server.address().port + "/index.html";
  const profile = fs.mkdtempSync("/tmp/web-test-profile-");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-dev-shm-usage",
      // No name resolves but the page's own address: the page must work with the network cut off.
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"
    ],
  });
  // Every address the page asks for, but its own, its inline data and its workers' blobs.
  const foreign = [];
  const errors = [];
  let skipped = 0;
  const totals = {};
  const started = Date.now();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1600, height: 900});
    page.on("pageerror", (e) => errors.push("page error: " + e.message));
    page.on("console", (m) => {
      if (m.type() === "error") errors.push("console error: " + m.text());
    });
    page.on("request", (request) => {
      if (!/^(http:\/\/127\.0\.0\.1[:/]|data:|blob:)/.test(request.url()))
        foreign.push(request.url());
    });
    await page.goto(url, {waitUntil: "load"});
    // WEB_TEST_ONLY=large,stop (say) runs only those parts, while working on them.
    const only = (process.env.WEB_TEST_ONLY || "").split(",").filter((x) => x !== "");
    const part = (name) => only.length === 0 || only.includes(name);
    if (part("ready")) await opensReady(page, url, errors);
    // The picture checks, in the page, for walking the frames there: the shared checks and every
    // program's part.
    await page.addScriptTag(
        {content: checks.pageScript() + "\nPictureChecks.OPERATIONS = testbed.operations;"});
    fs.mkdirSync(shotDir, {recursive: true});
    if (part("zoom")) await zoomControls(page, errors);
    if (part("layout")) await layoutChecks(page, errors, [[1600, 900], [1366, 768], [390, 844]]);
    if (part("dark")) await darkTheme(page, errors);
    if (part("speaks")) await speaks(page, errors);
    if (part("samples")) await sampleRuns(page, errors, totals);
    if (part("bubble")) await fiveRecordBubble(page, errors);
    if (part("playback")) await playback(page, errors);
    if (part("golden")) skipped = await goldenCases(page, errors);
    if (part("cut")) await cutRun(page, url, errors);
    await page.addScriptTag(
        {content: checks.pageScript() + "\nPictureChecks.OPERATIONS = testbed.operations;"});
    if (!short && part("large")) await largeRuns(page, errors);
    if (part("stop")) await checkStop(page);
    if (part("share")) await shareLinks(page, url, errors);
    if (part("bins")) await thousandBins(page, errors);
    await exploreTests(
        page, errors, verdict, (name) => part(name) && !(short && name === "explore-large"),
        shotDir);
    await learnerTests(
        page, url, errors, verdict, part, shotDir, Array.from(new Set(RUNS.map((r) => r.name))));
    await recordTests(page, errors, verdict, part, root, shotDir, short);
    await legibleTests(page, errors, verdict, part);
    await practiceTests(page, url, errors, verdict, part, shotDir, short);
    if (part("offline")) await worksOffline(page, url, server, errors);
    verdict(
        "the page fetched nothing from outside 127.0.0.1",
        foreign.length ? ["it fetched " + foreign.slice(0, 5).join(", ")] : []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(
      passed + " passed, " + failed + " failed, " + skipped +
      " golden cases left to the native runner (generated input, check.sh, native_only" +
      (short ? ", or --short" : "") + ") in " + Math.round((Date.now() - started) / 1000) + " s");
  process.exit(failed === 0 && passed > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
