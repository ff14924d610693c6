// The page: picks a program, edits its input, runs it in a worker and shows the trace beside the
// pictures that viz.js draws from that trace.
"use strict";

// What each program reads: its sample files, its typed answers, its arguments, and which of the
// page's switches it has.
const PROGRAMS = {
  CipherBed: { about: "a text hidden in a square matrix along its anti-diagonals", files: [],
    stdin: "answers/CipherBed.txt", seed: true },
  SquareSortBed: { about: "find, remove, bubble, insertion and selection sorts on a table of states",
    files: ["StateData.csv"], stdin: "answers/SquareSortBed.txt" },
  LogSortBed: { about: "merge sort, quick sort and reversal on a growable table of states",
    files: ["StateData.csv"], stdin: "answers/LogSortBed.txt" },
  RoomFitBed: { about: "courses placed in rooms by recursive backtracking", files: ["InputFiles/in_6.txt"] },
  ArrayListBed: { about: "iterator, stack and queue over an array-backed list", files: ["StateData.csv"] },
  LinkedListBed: { about: "the same list layer over a linked list", files: ["StateData.csv"] },
  BstBed: { about: "an unbalanced binary search tree: traversals, copy, removals",
    files: ["StateTempData.csv"] },
  RbTreeBed: { about: "red-black insertion, every balancing step drawn", files: [] },
  HeapBed: { about: "a student max-heap with random priorities", files: ["StudentData.txt"],
    args: ["StudentData.txt"], verbose: true, seed: true },
  HashBed: { about: "a hash table of states: dump and status report", files: ["inData.csv"] },
};

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const decoder = new TextDecoder("utf-8");

const state = {
  worker: null,
  timer: null,
  steps: [],
  step: 0,
  lines: [],
  lastRun: null,     // { program, stdout (bytes), status, files }
  downloads: [],     // object URLs to release on the next run
};

// A byte string (each character one byte) from the sample data, as bytes.
function latin1Bytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 255;
  return bytes;
}

// One editable input file: its name, its text, and the exact bytes when it came from disk and has
// not been edited since (a text area turns CR LF into LF, so such bytes are kept aside).
function addFileEditor(name, bytes) {
  const box = document.createElement("div");
  box.className = "file";
  const nameInput = document.createElement("input");
  nameInput.type = "text";
  nameInput.className = "name";
  nameInput.value = name;
  nameInput.setAttribute("aria-label", "file name");
  const remove = document.createElement("button");
  remove.type = "button";
  remove.textContent = "Remove";
  remove.onclick = () => box.remove();
  const note = document.createElement("div");
  note.className = "note";
  const area = document.createElement("textarea");
  area.rows = 8;
  area.spellcheck = false;
  area.value = decoder.decode(bytes);
  box.rawBytes = null;
  const shown = encoder.encode(area.value.replace(/\r\n?/g, "\n"));
  if (shown.length !== bytes.length || shown.some((b, i) => b !== bytes[i])) {
    box.rawBytes = bytes;
    note.textContent = "Holds the file's exact bytes (" + bytes.length +
      "), line ends and all; editing the text replaces them.";
  }
  area.addEventListener("input", () => { box.rawBytes = null; note.textContent = ""; });
  box.append(nameInput, remove, note, area);
  box.getFile = () => ({ path: nameInput.value,
    bytes: box.rawBytes ? box.rawBytes : encoder.encode(area.value) });
  $("files").append(box);
  return box;
}

function sampleBytes(path) {
  return latin1Bytes(SAMPLE_DATA[path] || "");
}

function loadSample() {
  const name = $("program").value;
  const info = PROGRAMS[name];
  $("about").textContent = info.about;
  $("files").replaceChildren();
  for (const path of info.files) addFileEditor(path, sampleBytes(path));
  $("stdin").value = info.stdin ? SAMPLE_DATA[info.stdin] : "";
  $("stdin-box").hidden = !info.stdin;
  $("args-box").hidden = !info.args;
  $("args").value = (info.args || []).join("\n");
  $("verbose").checked = false;
  $("seed-box").hidden = !info.seed;
  $("seed").value = info.seed ? "2026" : "";
}

function currentArgs() {
  const text = $("args").value;
  if (text === "") return [];
  return text.replace(/\n$/, "").split("\n");
}

// The -v switch adds or drops the argument -v.
function setVerbose(on) {
  let args = currentArgs().filter((a) => a !== "-v");
  if (on) args.push("-v");
  $("args").value = args.join("\n");
}

function buildJob() {
  const program = $("program").value;
  const info = PROGRAMS[program];
  const env = {};
  if (info.seed && $("seed").value !== "") env.TESTBED_SEED = $("seed").value;
  const files = Array.from($("files").children).map((box) => box.getFile())
    .filter((f) => f.path !== "");
  return {
    program: program,
    args: info.args ? currentArgs() : [],
    env: env,
    files: files,
    stdin: info.stdin !== undefined ? encoder.encode($("stdin").value) : new Uint8Array(0),
  };
}

function setRunning(running) {
  $("run").disabled = running;
  $("stop").disabled = !running;
}

function stopRun(message) {
  if (state.worker) state.worker.terminate();
  state.worker = null;
  clearInterval(state.timer);
  setRunning(false);
  $("status").textContent = message;
}

function run() {
  const job = buildJob();
  stopRun("");
  state.lastRun = null;
  for (const url of state.downloads) URL.revokeObjectURL(url);
  state.downloads = [];
  $("written").replaceChildren();
  showTrace(new Uint8Array(0), job.program);
  const started = performance.now();
  const worker = new Worker("runner.js");
  state.worker = worker;
  setRunning(true);
  document.body.dataset.run = "running";
  state.timer = setInterval(() => {
    $("status").textContent = "Running… " + ((performance.now() - started) / 1000).toFixed(1) + " s";
  }, 200);
  worker.onmessage = (event) => {
    const result = event.data;
    stopRun("Ended with status " + result.status + " in " +
      ((performance.now() - started) / 1000).toFixed(2) + " s" + (result.note ? " (" + result.note + ")" : ""));
    finishRun(job, result);
  };
  worker.onerror = (event) => {
    stopRun("The run failed: " + event.message);
    document.body.dataset.run = "failed";
  };
  worker.postMessage(job);
}

function downloadLink(label, fileName, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  state.downloads.push(url);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName.replace(/.*\//, "");
  link.textContent = label;
  link.dataset.path = fileName;
  return link;
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

function finishRun(job, result) {
  state.lastRun = { program: job.program, stdout: result.stdout, status: result.status, files: result.files,
    reports: result.reports };
  showTrace(result.stdout, job.program, result.reports);
  const written = $("written");
  written.append(downloadLink("Save the trace", job.program + "-trace.txt", result.stdout));
  written.lastChild.id = "trace-download";
  for (const file of result.files) {
    const input = job.files.find((f) => f.path === file.path);
    if (input && sameBytes(input.bytes, file.bytes)) continue;
    const link = downloadLink("Download " + file.path + " (" + file.bytes.length + " bytes, written by the run)",
      file.path, file.bytes);
    link.className = "written-file";
    written.append(link);
  }
  document.body.dataset.run = "done";
}

// Shows the trace, one element a line, and works out the pictures' steps from it.
function showTrace(bytes, program, reports) {
  const text = decoder.decode(bytes);
  const lines = text.split("\n");
  const pane = $("trace");
  const frag = document.createDocumentFragment();
  state.lines = lines.map((line) => {
    const el = document.createElement("span");
    el.className = "line";
    el.textContent = line;
    frag.append(el);
    return el;
  });
  pane.replaceChildren(frag);
  let steps = [];
  try {
    steps = bytes.length ? Viz.steps(program, lines, Viz.placeReports(bytes, reports || [])) : [];
  } catch (error) {
    console.error(error);
    steps = [];
  }
  state.steps = steps;
  showStep(0);
}

function showStep(index) {
  const steps = state.steps;
  for (const el of document.querySelectorAll("#trace .current")) el.classList.remove("current");
  if (steps.length === 0) {
    $("step-label").textContent = "no pictures";
    $("step-title").textContent = "";
    $("picture").replaceChildren();
    return;
  }
  index = Math.max(0, Math.min(steps.length - 1, index));
  state.step = index;
  const step = steps[index];
  $("step-label").textContent = "step " + (index + 1) + " of " + steps.length;
  $("step-title").textContent = step.title;
  $("picture").innerHTML = step.svg();
  // A wide picture (a tree of fifty states) keeps a readable size and scrolls.
  const svg = $("picture").querySelector("svg");
  const natural = svg ? svg.viewBox.baseVal.width : 0;
  if (svg && natural * 0.7 > $("picture").clientWidth) {
    svg.style.minWidth = Math.round(natural * 0.7) + "px";
    const hot = svg.querySelector("[data-hot]");
    const box = $("picture");
    if (hot) {
      const r = hot.getBoundingClientRect();
      const b = box.getBoundingClientRect();
      box.scrollLeft += r.left + r.width / 2 - (b.left + b.width / 2);
    } else {
      box.scrollLeft = (box.scrollWidth - box.clientWidth) / 2;
    }
  }
  for (let i = step.first; i <= step.last && i < state.lines.length; i++) {
    state.lines[i].classList.add("current");
  }
  const first = state.lines[step.first];
  if (first) {
    const pane = $("trace");
    const top = first.offsetTop - pane.offsetTop;
    if (top < pane.scrollTop || top > pane.scrollTop + pane.clientHeight - 40) {
      pane.scrollTop = Math.max(0, top - 40);
    }
  }
}

function init() {
  const select = $("program");
  for (const name of Object.keys(PROGRAMS)) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    select.append(option);
  }
  select.onchange = () => { loadSample(); showTrace(new Uint8Array(0), select.value); };
  $("reset").onclick = loadSample;
  $("add-file").onclick = () => addFileEditor("", new Uint8Array(0)).querySelector(".name").focus();
  $("load-file").onchange = async (event) => {
    for (const file of event.target.files) {
      addFileEditor(file.name, new Uint8Array(await file.arrayBuffer()));
    }
    event.target.value = "";
  };
  $("verbose").onchange = () => setVerbose($("verbose").checked);
  $("run").onclick = run;
  $("stop").onclick = () => { stopRun("Stopped."); document.body.dataset.run = "stopped"; };
  $("first").onclick = () => showStep(0);
  $("prev").onclick = () => showStep(state.step - 1);
  $("next").onclick = () => showStep(state.step + 1);
  $("last").onclick = () => showStep(state.steps.length - 1);
  document.addEventListener("keydown", (event) => {
    const tag = event.target.tagName;
    if (tag === "TEXTAREA" || tag === "INPUT" || tag === "SELECT") return;
    const moves = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
    if (event.key in moves) showStep(state.step + moves[event.key]);
    else if (event.key === "Home") showStep(0);
    else if (event.key === "End") showStep(state.steps.length - 1);
    else return;
    event.preventDefault();
  });
  const wanted = new URLSearchParams(location.search).get("program");
  if (wanted && PROGRAMS[wanted]) select.value = wanted;
  loadSample();
  showStep(0);
}

// For the browser tests: the last run's exact bytes and the steps' models.
window.testbed = {
  state: state,
  programs: PROGRAMS,
  addFile: (path, bytes) => addFileEditor(path, Uint8Array.from(bytes)),
  clearFiles: () => $("files").replaceChildren(),
  showStep: showStep,
};

init();
