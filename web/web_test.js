// Runs the golden cases in the web page with headless Chromium and checks the page's trace byte for
// byte against each case's expected output, and every picture against the trace lines of its step.
//
//   node web_test.js REPO_ROOT SITE_DIR SCREENSHOT_DIR
//
// Cases that generate their input (setup.sh), check a large output (check.sh) or need the host
// system (native_only) are left to the native golden runner. Exits 0 when everything matches.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");
const checks = require("./picture_checks.js");

const [root, siteDir, shotDir] = process.argv.slice(2).map((p) => path.resolve(p));
const FOLDERS = {
  CipherBed: "cipher_bed", SquareSortBed: "square_sort_bed", LogSortBed: "log_sort_bed",
  RoomFitBed: "room_fit_bed", ArrayListBed: "array_list_bed", LinkedListBed: "linked_list_bed",
  BstBed: "bst_bed", RbTreeBed: "rb_tree_bed", HeapBed: "heap_bed", HashBed: "hash_bed",
};
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };

// A static server for the site on 127.0.0.1 (an ephemeral port).
function serve(dir) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, rel.endsWith("/") ? rel + "index.html" : rel);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function listFiles(dir, prefix = "") {
  let found = [];
  for (const name of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    if (fs.statSync(full).isDirectory()) found = found.concat(listFiles(full, prefix + name + "/"));
    else found.push({ path: prefix + name, bytes: Array.from(fs.readFileSync(full)) });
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
  const seedLine = env ? env.toString().split("\n").find((l) => l.startsWith("TESTBED_SEED=")) : null;
  return {
    name: path.basename(dir),
    files: fs.existsSync(path.join(dir, "input")) ? listFiles(path.join(dir, "input")) : [],
    stdin: readIf(path.join(dir, "stdin")),
    args: args === null ? [] : args.toString().replace(/\n$/, "").split("\n"),
    seed: seedLine ? seedLine.slice("TESTBED_SEED=".length) : "",
    expected: fs.readFileSync(path.join(dir, "expected_stdout")),
    status: Number((readIf(path.join(dir, "expected_status")) || "0").toString().trim()),
    expectedFiles: fs.existsSync(path.join(dir, "expected_files")) ?
      listFiles(path.join(dir, "expected_files")) : [],
    timeout: Number((readIf(path.join(dir, "timeout")) || "30").toString().trim()),
  };
}

// Fills the page's inputs the way a user would: file editors, typed answers, arguments, seed.
async function fillPage(page, program, c) {
  await page.select("#program", program);
  await page.evaluate((c) => {
    const encoder = new TextEncoder();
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
    void encoder;
  }, {
    files: c.files.map((f) => ({ path: f.path, bytes: f.bytes, typeable: typeable(f.bytes) })),
    stdin: c.stdin ? c.stdin.toString("utf8") : "",
    args: c.args,
    seed: c.seed,
  });
}

async function runInPage(page, limitSeconds) {
  await page.evaluate(() => { document.body.dataset.run = ""; });
  await page.click("#run");
  await page.waitForFunction(() => ["done", "failed"].includes(document.body.dataset.run),
    { timeout: limitSeconds * 1000, polling: 50 });
  return page.evaluate(() => {
    const run = testbed.state.lastRun;
    const shown = Array.from(document.querySelectorAll("#trace .line")).map((l) => l.textContent).join("\n");
    return {
      state: document.body.dataset.run,
      stdout: run ? Array.from(run.stdout) : [],
      status: run ? run.status : -1,
      files: run ? run.files.map((f) => ({ path: f.path, bytes: Array.from(f.bytes) })) : [],
      shown: shown,
      steps: testbed.state.steps.length,
    };
  });
}

// Steps through every picture with the arrow key and checks each one against its trace lines.
async function checkPictures(page, program) {
  if (!checks[program]) return { steps: 0, problems: [] };
  await page.evaluate(() => { testbed.showStep(0); document.activeElement.blur(); });
  const count = await page.evaluate(() => testbed.state.steps.length);
  const problems = [];
  for (let i = 0; i < count; i++) {
    if (i > 0) await page.keyboard.press("ArrowRight");
    const seen = await page.evaluate(() => ({
      step: testbed.state.step,
      lines: Array.from(document.querySelectorAll("#trace .current")).map((l) => l.textContent),
      picture: Viz.describe(document.querySelector("#picture svg")),
    }));
    if (seen.step !== i) {
      problems.push("the arrow key did not move to step " + (i + 1));
      break;
    }
    const problem = checks[program](seen.lines, seen.picture);
    if (problem) problems.push("step " + (i + 1) + ": " + problem);
  }
  return { steps: count, problems: problems };
}

async function main() {
  const server = await serve(siteDir);
  const url = "http://127.0.0.1:" + server.address().port + "/index.html";
  const profile = fs.mkdtempSync("/tmp/web-test-profile-");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-dev-shm-usage",
      // No name resolves but the page's own address: the page must work with the network cut off.
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"],
  });
  // Every address the page asks for, but its own, its inline data and its workers' blobs.
  const foreign = [];
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  let pictureSteps = 0;
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1600, height: 900 });
    page.on("pageerror", (e) => console.log("page error: " + e.message));
    page.on("request", (request) => {
      if (!/^(http:\/\/127\.0\.0\.1[:/]|data:|blob:)/.test(request.url())) foreign.push(request.url());
    });
    await page.goto(url, { waitUntil: "load" });
    fs.mkdirSync(shotDir, { recursive: true });
    for (const [program, folder] of Object.entries(FOLDERS)) {
      const goldenDir = path.join(root, folder, "tests", "golden");
      for (const name of fs.readdirSync(goldenDir).sort()) {
        const dir = path.join(goldenDir, name);
        // native_only: the case needs the host system (a device such as /dev/full, /proc).
        if (fs.existsSync(path.join(dir, "setup.sh")) || fs.existsSync(path.join(dir, "check.sh")) ||
          fs.existsSync(path.join(dir, "native_only")) ||
          !fs.existsSync(path.join(dir, "expected_stdout"))) {
          skipped++;
          continue;
        }
        const c = loadCase(dir);
        const label = program + "." + name;
        const problems = [];
        if (c.stdin && !typeable(c.stdin)) {
          console.log("SKIP " + label + ": its typed answers cannot be typed into a text area");
          skipped++;
          continue;
        }
        await fillPage(page, program, c);
        const started = Date.now();
        let got;
        try {
          got = await runInPage(page, c.timeout);
        } catch (error) {
          await page.click("#stop");
          problems.push("no result within " + c.timeout + " s");
        }
        if (got && got.state !== "done") problems.push("the run did not finish: " + got.state);
        if (got) {
          const actual = Buffer.from(got.stdout);
          if (!actual.equals(c.expected)) {
            let at = 0;
            while (at < actual.length && actual[at] === c.expected[at]) at++;
            problems.push("trace differs at byte " + at + ": expected " +
              JSON.stringify(c.expected.slice(at, at + 40).toString("latin1")) + ", got " +
              JSON.stringify(actual.slice(at, at + 40).toString("latin1")));
          }
          if (got.shown !== c.expected.toString("utf8")) problems.push("the trace pane shows other text");
          if (got.status !== c.status) problems.push("status " + got.status + ", expected " + c.status);
          for (const f of c.expectedFiles) {
            const written = got.files.find((w) => w.path === f.path);
            if (!written) problems.push("the run wrote no " + f.path);
            else if (!Buffer.from(written.bytes).equals(Buffer.from(f.bytes))) {
              problems.push("the written " + f.path + " differs");
            }
          }
          const pictures = await checkPictures(page, program);
          pictureSteps += pictures.steps;
          problems.push(...pictures.problems);
        }
        const seconds = ((Date.now() - started) / 1000).toFixed(1);
        if (problems.length === 0) {
          passed++;
          console.log("PASS " + label + " (" + seconds + " s" +
            (got && checks[program] ? ", " + got.steps + " pictures checked" : "") + ")");
        } else {
          failed++;
          console.log("FAIL " + label + ": " + problems.slice(0, 5).join("; "));
        }
      }
      await screenshot(page, program);
    }
    if (await checkStop(page)) passed++;
    else failed++;
    if (foreign.length === 0) {
      passed++;
      console.log("PASS the page fetched nothing from outside 127.0.0.1");
    } else {
      failed++;
      console.log("FAIL the page fetched from outside 127.0.0.1: " + foreign.slice(0, 5).join(", "));
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(passed + " passed, " + failed + " failed, " + skipped +
    " left to the native runner (generated input, check.sh, or native_only); " + pictureSteps + " pictures checked");
  process.exit(failed === 0 && passed > 0 ? 0 : 1);
}

// A long run (BstBed on 40,000 names in order: a tree as deep as the list) is stopped by the Stop
// button, and the next run works.
async function checkStop(page) {
  await page.select("#program", "BstBed");
  const names = Array.from({ length: 40000 }, (_, i) => "S" + String(i).padStart(6, "0") + ",1,2,3").join("\n");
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
  const stopped = await page.evaluate(() => document.body.dataset.run + " / " + document.getElementById("status").textContent);
  await page.click("#reset");
  const after = await runInPage(page, 30);
  const ok = running === "running" && stopped === "stopped / Stopped." && after.state === "done" && after.stdout.length > 0;
  console.log((ok ? "PASS" : "FAIL") + " stop: running after 0.5 s: " + running + "; after Stop: " + stopped +
    "; the next run: " + after.state);
  return ok;
}

// The page on the program's sample data, stepped to the middle of the run.
async function screenshot(page, program) {
  await page.select("#program", program);
  await page.click("#reset");
  if (program === "HeapBed") await page.click("#verbose");
  await runInPage(page, 60);
  await page.evaluate(() => testbed.showStep(Math.floor(testbed.state.steps.length / 2)));
  await page.screenshot({ path: path.join(shotDir, program + ".png") });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
