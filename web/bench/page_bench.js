// The page's speed in headless Chromium (the browser tests' puppeteer-core and Debian's chromium),
// each figure beside its goal in the same run:
//   - load to first picture: from the navigation's start to the first picture of each program's
//     sample run (the page opens with it done), a fresh browser context each time (no cache, no
//     service worker); goal 500 ms;
//   - stepping a 1,000-node picture: BstBed run on 1,000 records, stepped with the Right arrow
//     over the frames whose tree holds all 1,000 nodes; each step drawn and painted before the
//     next (one per display frame at best: 60 a second on the 60 Hz display headless Chromium
//     runs), and as fast as the page takes the keys; goal 60 steps a second;
//   - Explore's and Run's long operations: 1,000 generated keys (and 1,000-record runs), from the
//     Enter (or the Run click) the page receives: the first frame of the operation, every step
//     checked, and the longest task of the page's thread (PerformanceObserver's longtask entries,
//     from the Enter to a second of playing after the check); goals 1,000 ms and 200 ms.
// Medians of ROUNDS rounds (5 by default), with the slowest round. The load average before and
// after says whether the machine was quiet.
//
//   node web/bench/page_bench.js SITE_DIR [--rounds N] [--json FILE] [--only load,stepping,long]
//
// (make web-bench builds the site and runs it: docs/PERFORMANCE.md, "The page".)
import fs from "node:fs";
import http from "node:http";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";

import {readPrograms} from "../tests/support/programs.js";

// The browser tests' driver, installed in web/tests/ (npm ci there: tools/web_bench.sh).
const require = createRequire(path.join(import.meta.dirname, "..", "tests", "package.json"));
const puppeteer = require("puppeteer-core");

const root = path.join(import.meta.dirname, "..", "..");
const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const at = argv.indexOf(name);
  return at >= 0 ? argv[at + 1] : fallback;
};
const siteDir = path.resolve(argv[0] || path.join(root, "build-web", "site"));
const ROUNDS = Math.max(1, Number(option("--rounds", 5)));
const JSON_FILE = option("--json", "");
// --only load,stepping,long: those measures alone (all three by default).
const ONLY = option("--only", "load,stepping,long").split(",");

const GOALS = {
  firstPictureMs: 500,
  stepsPerSecond: 60,
  taskMs: 200,
  firstFrameMs: 1000
};
const HOOKS = path.join(root, "web", "tests", "browser", "testbed_hooks.js");
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css"
};

// The site on 127.0.0.1 (an ephemeral port), as a static server serves it.
function serve(dir) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, rel.endsWith("/") ? rel + "index.html" : rel);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream"});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const max = (xs) => Math.max(...xs);

// The tests' hook (window.testbed), added to a loaded page: it imports the page's own modules.
async function addHooks(page) {
  await page.addScriptTag({type: "module", content: fs.readFileSync(HOOKS, "utf8")});
  await page.waitForFunction(() => window.testbed !== undefined);
}

async function newPage(context) {
  const page = await context.newPage();
  await page.setViewport({width: 1600, height: 900});
  page.on("pageerror", (e) => console.error("page error: " + e.message));
  return page;
}

// ----- load to first picture ------------------------------------------------------------------

// The time from the navigation's start to the first picture (an svg in #picture) of the program's
// sample run, and to the run shown whole (data-run "done").
async function firstPicture(browser, url, program) {
  const context = await browser.createBrowserContext();
  try {
    const page = await newPage(context);
    await page.evaluateOnNewDocument(() => {
      window.benchPicture = 0;
      window.benchDone = 0;
      new MutationObserver(() => {
        const now = performance.now();
        if (!window.benchPicture && document.querySelector("#picture svg"))
          window.benchPicture = now;
        if (!window.benchDone && document.body && document.body.dataset.run === "done")
          window.benchDone = now;
      }).observe(document, {subtree: true, childList: true, attributes: true});
    });
    await page.goto(url + "?program=" + program, {waitUntil: "load"});
    await page.waitForFunction(() => window.benchDone > 0, {timeout: 60000, polling: 10});
    return await page.evaluate(() => ({picture: window.benchPicture, done: window.benchDone}));
  } finally {
    await context.close();
  }
}

// ----- stepping a 1,000-node picture ------------------------------------------------------------

const NAMES =
    Array.from({length: 1000}, (_, i) => "S" + String((i * 7919) % 1000).padStart(4, "0"));

async function runRecords(page, program, file, text) {
  await page.select("#program", program);
  await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 60000});
  await page.evaluate((file, text) => {
    testbed.clearFiles();
    const area = testbed.addFile(file, []).querySelector("textarea");
    area.value = text;
    area.dispatchEvent(new Event("input"));
    document.body.dataset.run = "";
    document.getElementById("run").click();
  }, file, text);
  await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 120000});
}

// BstBed on 1,000 records in the order of NAMES (a tree of all 1,000 nodes after the inserts),
// stepped with the Right arrow: the frames just before the last, which draw all of them (the
// closing traversal: only the marks move), or (`inserts`) the 120 frames from the 900th record's
// placement on, the searches and placements of the last hundred records (each placement a tree
// of its own, drawn anew).
async function stepping(page, inserts) {
  await runRecords(
      page, "BstBed", "StateTempData.csv",
      "State,Avg,Low,High\n" + NAMES.map((n) => n + ",1,2,3").join("\n") + "\n");
  return page.evaluate(async (steps, inserts) => {
    const nodes = () => document.querySelectorAll("#picture g.node").length;
    const right = () => document.dispatchEvent(
        new KeyboardEvent("keydown", {key: "ArrowRight", bubbles: true, cancelable: true}));
    const paint = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const task = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(0);
    });
    // The window of frames: the last step is the run's end, every frame in it drawing 1,000
    // nodes; or from the frame that first draws 900 nodes.
    let from = testbed.frameCount() - 1 - steps;
    if (inserts) {
      let low = 0, high = testbed.frameCount() - 1;
      while (low < high) {
        const mid = (low + high) >> 1;
        testbed.showStep(mid);
        if (nodes() >= 900)
          high = mid;
        else
          low = mid + 1;
      }
      from = low;
    }
    const counts = [];
    for (let f = from; f <= from + steps; f++) {
      testbed.showStep(f);
      counts.push(nodes());
    }
    // Each step drawn and painted before the next: one step a display frame at best.
    testbed.showStep(from);
    await paint();
    let t = performance.now();
    for (let i = 0; i < steps; i++) {
      right();
      await paint();
    }
    const painted = (steps / (performance.now() - t)) * 1000;
    const reached = testbed.state.frame;
    // As fast as the page takes the keys, a task each (the browser paints when it is due).
    testbed.showStep(from);
    await paint();
    t = performance.now();
    for (let i = 0; i < steps; i++) {
      right();
      await task();
    }
    const keyed = (steps / (performance.now() - t)) * 1000;
    return {
      painted: painted,
      keyed: keyed,
      fewest: Math.min(...counts),
      most: Math.max(...counts),
      moved: reached - from
    };
  }, 120, inserts);
}

// ----- long operations
// ----------------------------------------------------------------------------

// Watches the page's thread from the next Enter or Run click on: long tasks, and the first step
// of what follows shown (with its count of steps).
async function watch(page) {
  await page.evaluate(() => {
    window.benchTasks = [];
    window.benchStart = 0;
    window.benchFirsts = [];
    if (window.benchObserver) return;
    window.benchObserver = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.benchTasks.push(e.duration);
    });
    window.benchObserver.observe({type: "longtask", buffered: false});
    const start = (event) => {
      if (!window.benchStart && (event.type === "click" || event.key === "Enter"))
        window.benchStart = performance.now();
    };
    document.addEventListener("keydown", start, {capture: true});
    document.getElementById("run").addEventListener("click", start, {capture: true});
    const label = document.getElementById("step-label");
    new MutationObserver(() => {
      const m = /^step 1 of ([\d,]+)/.exec(label.textContent);
      if (m) window.benchFirsts.push([performance.now(), Number(m[1].replace(/,/g, ""))]);
    }).observe(label, {childList: true, characterData: true, subtree: true});
  });
}

// What the watch saw: the first frame of the count of steps shown now, settled (every step
// checked) at `settled`.
async function watched(page, settled) {
  await new Promise((resolve) => setTimeout(resolve, 1000));  // a second of playing
  return page.evaluate((settled) => {
    const count = testbed.frameCount();
    const first = window.benchFirsts.find((f) => f[1] === count);
    return {
      steps: count,
      firstMs: first ? first[0] - window.benchStart : NaN,
      settledMs: settled - window.benchStart,
      taskMs: Math.max(0, ...window.benchTasks)
    };
  }, settled);
}

async function exploreCase(page, program, before, line) {
  await page.select("#mode", "explore");
  await page.select("#program", program);
  const ready = (n) => page.waitForFunction(
      (n) => testbed.explore.ready() && testbed.explore.operations().length >= n,
      {timeout: 120000, polling: 10}, n);
  await page.evaluate((seed) => testbed.explore.start(seed, []), 7);
  await ready(1);
  for (let i = 0; i < before.length; i++) {
    await page.evaluate((l) => testbed.explore.run(l), before[i]);
    await ready(2 + i);
  }
  await page.evaluate((l) => {
    const field = document.getElementById("explore-line");
    field.value = l;
  }, line);
  await watch(page);
  await page.focus("#explore-line");
  await page.keyboard.press("Enter");
  await ready(2 + before.length);
  const settled = await page.evaluate(() => performance.now());
  return watched(page, settled);
}

async function runCase(page, program, file, label, text) {
  await page.select("#mode", "run");
  await page.select("#program", program);
  await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 60000});
  await page.evaluate((file, text) => {
    testbed.clearFiles();
    const area = testbed.addFile(file, []).querySelector("textarea");
    area.value = text;
    area.dispatchEvent(new Event("input"));
    document.body.dataset.run = "";
  }, file, text);
  await watch(page);
  await page.click("#run");
  await page.waitForFunction(
      () => document.body.dataset.run === "done", {timeout: 120000, polling: 10});
  const settled = await page.evaluate(() => performance.now());
  return watched(page, settled);
}

const EXPLORE_CASES = [
  ["BstBed", [], "generate 1000 sorted 7"],
  ["BstBed", ["generate 1000 sorted 7"], "generate 1000 sorted 7"],
  ["BstBed", [], "generate 1000 random 7"],
  ["RbTreeBed", [], "generate 1000 random 7"],
  ["HashBed", ["bins 2000"], "generate 1000 random 7"],
  ["LogSortBed", ["generate 1000 random 7"], "merge"],
];

const RUN_CASES = [
  [
    "LogSortBed", "StateData.csv", "1,000 records",
    "State,Population,Growth,Majority\n" +
        NAMES.map((n, i) => n + "," + (1000 + ((i * 37) % 997)) + ",0.0" + (i % 10) + ",R")
            .join("\n") +
        "\n"
  ],
  [
    "BstBed", "StateTempData.csv", "1,000 records",
    "State,Avg,Low,High\n" + NAMES.map((n) => n + ",1,2,3").join("\n") + "\n"
  ],
  [
    "BstBed", "StateTempData.csv", "1,000 records in order",
    "State,Avg,Low,High\n" + NAMES.slice().sort().map((n) => n + ",1,2,3").join("\n") + "\n"
  ],
  ["HashBed", "inData.csv", "1,000 records", NAMES.map((n) => n + ",1,2,3").join("\n") + "\n"],
];

// ----- the report -------------------------------------------------------------------------------

const fixed = (x, digits) => (Number.isFinite(x) ? x.toFixed(digits || 0) : "none");
// A task's length: PerformanceObserver reports only tasks of 50 ms and more.
const task = (ms) => (ms > 0 ? fixed(ms) : "<50");
const mark = (ok) => (ok ? "met" : "NOT met");

async function main() {
  const server = await serve(siteDir);
  const url = "http://127.0.0.1:" + server.address().port + "/index.html";
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"]
  });
  const loadBefore = os.loadavg();
  const report = {
    machine: {
      cpu: os.cpus()[0].model,
      cores: os.cpus().length,
      loadBefore: loadBefore,
      browser: await browser.version(),
      site: siteDir,
      rounds: ROUNDS
    },
    goals: GOALS,
    firstPicture: [],
    stepping: null,
    explore: [],
    run: []
  };
  console.log(
      "machine: " + report.machine.cpu + ", " + report.machine.cores + " cores; " +
      report.machine.browser + "; load average " + loadBefore.map((x) => x.toFixed(2)).join(" ") +
      "; " + ROUNDS + " rounds");
  try {
    // Load to first picture, each program in turn, round after round.
    const programs = [...new Set(readPrograms(root).map((p) => p.name))];
    const seen = new Map(programs.map((p) => [p, []]));
    for (let r = 0; r < ROUNDS && ONLY.includes("load"); r++)
      for (const program of programs)
        seen.get(program).push(await firstPicture(browser, url, program));
    console.log(
        "\nload to first picture (goal " + GOALS.firstPictureMs + " ms), median / slowest:");
    for (const program of ONLY.includes("load") ? programs : []) {
      const got = seen.get(program);
      const picture = got.map((g) => (g.picture ? g.picture : NaN));
      const done = got.map((g) => g.done);
      const row = {
        program: program,
        pictureMs: median(picture),
        slowestMs: max(picture),
        doneMs: median(done)
      };
      report.firstPicture.push(row);
      console.log(
          "  " + program.padEnd(14) + fixed(row.pictureMs).padStart(6) + " / " +
          fixed(row.slowestMs).padStart(5) + " ms (run shown whole " + fixed(row.doneMs) +
          " ms)  " + mark(row.pictureMs <= GOALS.firstPictureMs));
    }

    const page = await newPage(browser.defaultBrowserContext());
    await page.goto(url, {waitUntil: "load"});
    await addHooks(page);
    await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 60000});

    // Stepping a 1,000-node picture: the closing traversal, then the last hundred insertions; each
    // round beside the display's own rate, measured in the same page just before.
    report.stepping = [];
    for (const inserts of ONLY.includes("stepping") ? [false, true] : []) {
      const steps = [];
      for (let r = 0; r < ROUNDS; r++) {
        const display = await page.evaluate(async () => {
          const paint = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
          await paint();
          const t = performance.now();
          for (let i = 0; i < 120; i++) await paint();
          return 120 / (performance.now() - t) * 1000;
        });
        steps.push(Object.assign({display: display}, await stepping(page, inserts)));
      }
      const st = {
        what: inserts ? "the last hundred insertions" : "the closing traversal",
        paintedPerSecond: median(steps.map((s) => s.painted)),
        slowestPainted: Math.min(...steps.map((s) => s.painted)),
        displayPerSecond: median(steps.map((s) => s.display)),
        ofDisplay: median(steps.map((s) => s.painted / s.display)),
        keyedPerSecond: median(steps.map((s) => s.keyed)),
        nodes: [Math.min(...steps.map((s) => s.fewest)), max(steps.map((s) => s.most))],
        moved: Math.min(...steps.map((s) => s.moved))
      };
      report.stepping.push(st);
      console.log(
          "\nstepping a " + st.nodes[0] + "- to " + st.nodes[1] + "-node picture, " + st.what +
          " (BstBed, 1,000 records; goal " + GOALS.stepsPerSecond + " steps/s):\n" +
          "  each step painted before the next " + fixed(st.paintedPerSecond, 1) +
          " steps/s (slowest round " + fixed(st.slowestPainted, 1) + "; the display " +
          fixed(st.displayPerSecond, 1) + " frames/s, steps/frames " + fixed(st.ofDisplay, 3) +
          ")  " + mark(st.paintedPerSecond >= GOALS.stepsPerSecond * 0.98) + "\n" +
          "  as fast as the page takes the keys " + fixed(st.keyedPerSecond, 1) + " steps/s" +
          (st.moved < 120 ? "  (only " + st.moved + " of 120 steps taken)" : ""));
    }

    // Long operations in Explore, then in Run.
    const long = async (label, cases, measure, into) => {
      console.log(
          "\n" + label + " (goals: first frame " + GOALS.firstFrameMs + " ms, no task over " +
          GOALS.taskMs + " ms), median / slowest:");
      for (const c of cases) {
        const got = [];
        for (let r = 0; r < ROUNDS; r++) got.push(await measure(page, ...c));
        const row = {
          what: c[0] + ": " + (measure === exploreCase ? [...c[1], c[2]].join(", ") : c[2]),
          steps: got[0].steps,
          firstMs: median(got.map((g) => g.firstMs)),
          slowestFirstMs: max(got.map((g) => g.firstMs)),
          settledMs: median(got.map((g) => g.settledMs)),
          taskMs: median(got.map((g) => g.taskMs)),
          longestTaskMs: max(got.map((g) => g.taskMs))
        };
        into.push(row);
        console.log(
            "  " + row.what.padEnd(52) + row.steps.toLocaleString("en").padStart(8) +
            " steps; first frame " + fixed(row.firstMs) + " / " + fixed(row.slowestFirstMs) +
            " ms; checked " + fixed(row.settledMs) + " ms; longest task " + task(row.taskMs) +
            " / " + task(row.longestTaskMs) + " ms  " +
            mark(row.slowestFirstMs <= GOALS.firstFrameMs && row.longestTaskMs <= GOALS.taskMs));
      }
    };
    if (ONLY.includes("long")) {
      await long("Explore, 1,000 generated keys", EXPLORE_CASES, exploreCase, report.explore);
      await page.select("#mode", "run");
      await long("Run, 1,000-record runs", RUN_CASES, runCase, report.run);
    }
  } finally {
    await browser.close();
    server.close();
  }
  report.machine.loadAfter = os.loadavg();
  console.log(
      "\nload average after: " + report.machine.loadAfter.map((x) => x.toFixed(2)).join(" "));
  if (JSON_FILE) fs.writeFileSync(JSON_FILE, JSON.stringify(report, null, 2) + "\n");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
