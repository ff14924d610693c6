// The page: picks a program, edits its input, runs it in a worker and shows the trace beside the
// frames of the run (frames.js): the picture its bed draws (beds/), the C++ source line of each
// inner step and the counters of the operations so far.
"use strict";

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const decoder = new TextDecoder("utf-8");

// The programs and their sample runs (programs.js, from tools/programs.tsv): one entry per program,
// its first run; a second run whose arguments add -v gives the program its -v switch.
function readPrograms(table) {
  const programs = {};
  // A field is a list, or words separated by blanks or commas ("-" or nothing: none).
  const words = (value) => (Array.isArray(value) ? value : String(value || "").split(/[ ,]+/))
                               .filter((w) => w !== "" && w !== "-");
  for (const run of table) {
    const args = words(run.args);
    if (programs[run.name]) {
      if (args.includes("-v")) programs[run.name].verbose = true;
      continue;
    }
    programs[run.name] = {
      about: run.about,
      files: words(run.inputs),
      stdin: run.answers && run.answers !== "-" ? run.answers : "",
      args: args,
      verbose: false
    };
  }
  return programs;
}

const PROGRAMS = readPrograms(typeof PROGRAMS_TABLE !== "undefined" ? PROGRAMS_TABLE : []);
// The most inner steps a run keeps (the worker's own limit unless the address sets a lower one,
// as the tests do with ?maxMarks=N).
const MAX_MARKS = Number(new URLSearchParams(location.search).get("maxMarks")) || 0;
const REDUCED_MOTION =
    window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches;

// The names the counters give the operations.
const COUNTER_NAMES = {
  comparison: "comparisons",
  swap: "swaps",
  move: "moves (shifts)",
  placement: "placements",
  undo: "undos",
  try: "tries",
  pivot: "pivots",
  call: "recursive calls",
  resize: "resizes",
  probe: "probes",
  rotation: "rotations",
  recolor: "recolourings",
  case: "cases",
  visit: "visits",
  copy: "copies",
  link: "links",
  push: "pushes",
  pop: "pops",
  enqueue: "enqueues",
  dequeue: "dequeues",
  iterator: "iterator moves",
  write: "cells written",
  read: "cells read",
  removal: "removals",
  cell: "cells taken",
  "set-aside": "runs set aside",
  restore: "records put back"
};

const TRACE_BLOCK = 100;  // trace lines per block

const state = {
  worker: null,
  timer: null,
  timeline: null,
  frame: 0,
  lines: [],
  lit: [],          // trace lines highlighted now
  shownSource: "",  // the file and lines the source region shows
  sourceItems: [],
  current: null,  // the source line marked current
  lastRun: null,  // { program, stdout (bytes), status, files, log }
  downloads: [],  // object URLs to release on the next run
  build: 0,       // the number of the frames being built (a newer run drops an older build)
  runs: 0,        // the number of the latest run (an older run's result is dropped)
  view: null,     // the picture's zoom and centre (Zoom); fitted to its panel at first
  lastJob: null,  // the inputs of the latest run (for its link)
  goTo: 0,        // the step the latest run opens at (a link's)
  box: null,      // the drawing's whole extent, as last measured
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
  area.setAttribute("aria-label", "file contents");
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
  area.addEventListener("input", () => {
    box.rawBytes = null;
    note.textContent = "";
  });
  box.append(nameInput, remove, note, area);
  box.getFile = () =>
      ({path: nameInput.value, bytes: box.rawBytes ? box.rawBytes : encoder.encode(area.value)});
  $("files").append(box);
  return box;
}

function loadSample() {
  const name = $("program").value;
  const info = PROGRAMS[name];
  if (!info) return;
  $("about").textContent = info.about;
  $("files").replaceChildren();
  for (const path of info.files) addFileEditor(path, latin1Bytes(SAMPLE_DATA[path] || ""));
  $("stdin").value = info.stdin ? SAMPLE_DATA[info.stdin] || "" : "";
  $("stdin-box").hidden = !info.stdin;
  $("args-box").hidden = !info.args.length && !info.verbose;
  $("verbose-box").hidden = !info.verbose;
  $("args").value = info.args.join("\n");
  $("verbose").checked = false;
  $("seed").value = "2026";
}

function currentArgs() {
  const text = $("args").value;
  return text === "" ? [] : text.replace(/\n$/, "").split("\n");
}

// The -v switch adds or drops the argument -v.
function setVerbose(on) {
  const args = currentArgs().filter((a) => a !== "-v");
  if (on) args.push("-v");
  $("args").value = args.join("\n");
}

function buildJob() {
  const program = $("program").value;
  const env = {};
  if ($("seed").value !== "") env.TESTBED_SEED = $("seed").value;
  const files =
      Array.from($("files").children).map((box) => box.getFile()).filter((f) => f.path !== "");
  return {
    program: program,
    args: $("args-box").hidden ? [] : currentArgs(),
    env: env,
    files: files,
    stdin: $("stdin-box").hidden ? new Uint8Array(0) : encoder.encode($("stdin").value),
    maxMarks: MAX_MARKS
  };
}

// Run stays enabled while a run goes on: pressing it again starts over with the inputs as they are.
function setRunning(running) {
  $("stop").disabled = !running;
}

function stopRun(message) {
  if (state.worker) state.worker.terminate();
  state.worker = null;
  clearInterval(state.timer);
  setRunning(false);
  $("status").textContent = message;
}

// Runs the program on the inputs shown, showing the given step (the first if none) when done.
function run(step) {
  const job = buildJob();
  const id = ++state.runs;
  state.lastJob = job;
  state.goTo = Number.isInteger(step) ? step : 0;
  stopRun("");
  player.pause();
  state.lastRun = null;
  for (const url of state.downloads) URL.revokeObjectURL(url);
  state.downloads = [];
  $("written").replaceChildren();
  showTrace(new Uint8Array(0), job.program, null);
  const started = performance.now();
  const worker = new Worker("runner.js");
  state.worker = worker;
  setRunning(true);
  document.body.dataset.run = "running";
  state.timer = setInterval(() => {
    $("status").textContent =
        "Running… " + ((performance.now() - started) / 1000).toFixed(1) + " s";
  }, 200);
  worker.onmessage = (event) => {
    const result = event.data;
    if (id !== state.runs) return;
    stopRun(
        "Ended with status " + result.status + " in " +
        ((performance.now() - started) / 1000).toFixed(2) + " s" +
        (result.note ? " (" + result.note + ")" : ""));
    finishRun(job, result, id);
  };
  // A run stopped while its worker still loads may report the load cut short: only the latest
  // run's errors count.
  worker.onerror = (event) => {
    if (id !== state.runs) return;
    stopRun("The run failed: " + event.message);
    document.body.dataset.run = "failed";
  };
  worker.postMessage(job);
}

function downloadLink(label, fileName, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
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

async function finishRun(job, result, id) {
  state.lastRun = {
    program: job.program,
    stdout: result.stdout,
    status: result.status,
    files: result.files,
    log: result.log
  };
  const written = $("written");
  written.append(downloadLink("Save the trace", job.program + "-trace.txt", result.stdout));
  written.lastChild.id = "trace-download";
  for (const file of result.files) {
    const input = job.files.find((f) => f.path === file.path);
    if (input && sameBytes(input.bytes, file.bytes)) continue;
    const link = downloadLink(
        "Download " + file.path + " (" + file.bytes.length + " bytes, written by the run)",
        file.path, file.bytes);
    link.className = "written-file";
    written.append(link);
  }
  await showTrace(result.stdout, job.program, result.log);
  if (id !== state.runs) return;
  if (state.goTo) showFrame(state.goTo);
  document.body.dataset.run = "done";
}

// Shows the trace, one element a line, and builds the run's frames (in slices, the page staying
// responsive), then shows the first.
async function showTrace(bytes, program, log) {
  const build = ++state.build;
  const text = decoder.decode(bytes);
  const lines = text.split("\n");
  const pane = $("trace");
  // Lines in blocks of a hundred that the browser lays out only when they come into view: a trace
  // of ten thousand lines would otherwise take half a second to lay out.
  const frag = document.createDocumentFragment();
  let block = null;
  state.lines = lines.map((line, i) => {
    if (i % TRACE_BLOCK === 0) {
      block = document.createElement("div");
      block.className = "block";
      frag.append(block);
    }
    const el = document.createElement("span");
    el.className = "line";
    el.textContent = line;
    block.append(el);
    return el;
  });
  state.lit = [];
  pane.replaceChildren(frag);
  state.timeline = null;
  state.view = null;
  $("problems").replaceChildren();
  $("notes").textContent = "";
  if (bytes.length) {
    const timeline = new Frames.Timeline(Beds[program], bytes, lines, log);
    $("notes").textContent = "Preparing " + timeline.length().toLocaleString("en") + " steps…";
    await timeline.build(() => new Promise((resolve) => setTimeout(resolve, 0)));
    if (build !== state.build) return;
    state.timeline = timeline;
    showNotes(timeline, log);
    showProblems(timeline.problems);
  }
  showFrame(0);
}

function showNotes(timeline, log) {
  const notes = [];
  notes.push(
      timeline.steps.length + " printed step(s), " + timeline.marks.toLocaleString("en") +
      " inner step(s)");
  if (log && (log.cut || log.programLimit !== null)) {
    notes.push(
        "the run took more steps than the page keeps: only the first " +
        timeline.marks.toLocaleString("en") + " inner steps are shown");
  }
  $("notes").textContent = notes.join("; ");
  $("notes").dataset.cut = log && (log.cut || log.programLimit !== null) ? "1" : "";
}

// Differences between a replayed picture and a full state: shown on the page and, for the tests,
// logged as errors.
function showProblems(problems) {
  const box = $("problems");
  box.replaceChildren();
  for (const p of problems.slice(0, 5)) {
    const line = document.createElement("div");
    line.textContent = p.text;
    box.append(line);
    console.error(p.text);
  }
  if (problems.length > 5)
    box.append(document.createTextNode("… and " + (problems.length - 5) + " more"));
}

function frameCount() {
  return state.timeline ? state.timeline.length() : 0;
}

function showFrame(index) {
  const timeline = state.timeline;
  const count = frameCount();
  for (const el of state.lit) el.classList.remove("current");
  state.lit = [];
  $("timeline").max = Math.max(0, count - 1);
  if (count === 0) {
    state.frame = 0;
    $("timeline").value = 0;
    $("step-label").textContent = "no pictures";
    $("step-title").textContent = "";
    $("picture").replaceChildren();
    showSource(null);
    showCounters(null);
    return;
  }
  index = Math.max(0, Math.min(count - 1, index));
  state.frame = index;
  $("timeline").value = index;
  const frame = timeline.frame(index);
  $("step-label").textContent = "step " + (index + 1).toLocaleString("en") + " of " +
      count.toLocaleString("en") +
      (frame.kind === "mark"      ? " (inner step)" :
           frame.kind === "state" ? " (after the operation)" :
                                    " (printed)");
  // An inner step is titled by what its bed says of it (positions as the picture numbers them).
  const title = frame.focus && frame.focus.note ? frame.focus.note : frame.title;
  $("step-title").textContent = title;
  drawPicture(timeline.bed, frame, $("step-label").textContent + ": " + title);
  announce($("step-label").textContent + ": " + title);
  showSource(frame.site);
  showCounters(frame);
  for (let i = frame.first; i <= frame.last && i < state.lines.length; i++) {
    state.lines[i].classList.add("current");
    state.lit.push(state.lines[i]);
  }
  scheduleScrolls();
}

// The trace, the picture and the source scrolled to what the frame marks, once per display frame
// (reading the layout right after changing it would lay the page out again at every step).
function scheduleScrolls() {
  if (state.scrollRequest) return;
  state.scrollRequest = requestAnimationFrame(() => {
    state.scrollRequest = 0;
    const first = state.lit[0];
    const pane = $("trace");
    if (first) {
      const top = first.offsetTop - pane.offsetTop;
      if (top < pane.scrollTop || top > pane.scrollTop + pane.clientHeight - 40) {
        pane.scrollTop = Math.max(0, top - 40);
      }
    }
    const item = state.current;
    const list = $("source-lines");
    if (item) {
      const top = item.offsetTop;
      if (top < list.scrollTop || top + item.offsetHeight > list.scrollTop + list.clientHeight) {
        list.scrollTop = Math.max(0, top - list.clientHeight / 2);
      }
    }
  });
}

// The region, in drawing units, of the current step's marked elements (null if none).
function hotRegion(svg) {
  const hot = svg.querySelectorAll("[data-hot]");
  const matrix = svg.getScreenCTM();
  if (!hot.length || !matrix) return null;
  const inverse = matrix.inverse();
  const point = svg.createSVGPoint();
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const el of hot) {
    const r = el.getBoundingClientRect();
    for (const [x, y] of [[r.left, r.top], [r.right, r.bottom]]) {
      point.x = x;
      point.y = y;
      const p = point.matrixTransform(inverse);
      x0 = Math.min(x0, p.x);
      y0 = Math.min(y0, p.y);
      x1 = Math.max(x1, p.x);
      y1 = Math.max(y1, p.y);
    }
  }
  return {x: x0, y: y0, width: x1 - x0, height: y1 - y0};
}

// The picture's viewBox set from the view: the whole drawing fitted to the panel, or the zoomed
// window onto it (moved to the current step's nodes when they are out of it).
function applyView(reveal) {
  const svg = $("picture").querySelector("svg");
  if (!svg || !state.box) return;
  const view = state.view || Zoom.fit();
  if (reveal && view.scale > 1) state.view = Zoom.reveal(state.box, view, hotRegion(svg));
  const v = Zoom.viewBox(state.box, state.view || view);
  svg.setAttribute("viewBox", [v.x, v.y, v.width, v.height].map((n) => +n.toFixed(2)).join(" "));
  const zoomed = state.view && state.view.scale > 1;
  $("zoom-out").disabled = !zoomed;
  $("zoom-fit").disabled = !zoomed;
  $("picture").dataset.zoom = zoomed ? state.view.scale.toFixed(2) : "fit";
}

function setView(view) {
  state.view = view;
  applyView(false);
}

// Wheel and buttons zoom, keys (+, -, 0; Shift with the arrows pans) and dragging pan.
function initZoom() {
  const box = $("picture");
  const view = () => state.view || Zoom.fit();
  $("zoom-in").onclick = () => setView(Zoom.zoom(view(), 1.5));
  $("zoom-out").onclick = () => setView(Zoom.zoom(view(), 1 / 1.5));
  $("zoom-fit").onclick = () => setView(Zoom.fit());
  // The point under the pointer, as fractions of the whole drawing.
  const at = (event) => {
    const svg = box.querySelector("svg");
    const matrix = svg && svg.getScreenCTM();
    if (!matrix || !state.box) return [undefined, undefined];
    const point = svg.createSVGPoint();
    point.x = event.clientX;
    point.y = event.clientY;
    const p = point.matrixTransform(matrix.inverse());
    return [(p.x - state.box.x) / state.box.width, (p.y - state.box.y) / state.box.height];
  };
  box.addEventListener("wheel", (event) => {
    if (!box.querySelector("svg")) return;
    event.preventDefault();
    const [px, py] = at(event);
    setView(Zoom.zoom(view(), Math.pow(1.0015, -event.deltaY), px, py));
  }, {passive: false});
  // One pointer drags a zoomed picture; two (fingers) pinch, zooming about their midpoint.
  const pointers = new Map();
  let drag = null;
  let pinch = 0;  // the fingers' last distance apart
  const spread = () => {
    const [a, b] = Array.from(pointers.values());
    return {
      d: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
      mid: {clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2}
    };
  };
  box.addEventListener("pointerdown", (event) => {
    pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
    try {
      box.setPointerCapture(event.pointerId);
    } catch (e) {
      // a pointer the browser no longer knows: nothing to capture
    }
    drag = null;
    pinch = 0;
    if (pointers.size === 2)
      pinch = spread().d;
    else if (pointers.size === 1 && view().scale > 1)
      drag = {x: event.clientX, y: event.clientY};
  });
  box.addEventListener("pointermove", (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
    if (pinch && pointers.size === 2) {
      const now = spread();
      const [px, py] = at(now.mid);
      if (now.d > 0) setView(Zoom.zoom(view(), now.d / pinch, px, py));
      pinch = now.d;
    } else if (drag) {
      const dx = (drag.x - event.clientX) / box.clientWidth;
      const dy = (drag.y - event.clientY) / box.clientHeight;
      drag = {x: event.clientX, y: event.clientY};
      setView(Zoom.pan(view(), dx, dy));
    }
  });
  const lift = (event) => {
    pointers.delete(event.pointerId);
    drag = null;
    pinch = 0;
  };
  box.addEventListener("pointerup", lift);
  box.addEventListener("pointercancel", lift);
}

// The zoom keys, wherever the focus is but in a text field: true if the key was one.
function zoomKey(event) {
  const view = state.view || Zoom.fit();
  const pans =
      {ArrowRight: [0.25, 0], ArrowLeft: [-0.25, 0], ArrowDown: [0, 0.25], ArrowUp: [0, -0.25]};
  if (event.key === "+" || event.key === "=") {
    setView(Zoom.zoom(view, 1.5));
  } else if (event.key === "-") {
    setView(Zoom.zoom(view, 1 / 1.5));
  } else if (event.key === "0") {
    setView(Zoom.fit());
  } else if (event.shiftKey && event.key in pans) {
    setView(Zoom.pan(view, pans[event.key][0], pans[event.key][1]));
  } else {
    return false;
  }
  return true;
}

// The step said to a screen reader once stepping rests for a moment (not at every step played).
function announce(text) {
  clearTimeout(state.announceTimer);
  if (document.body.dataset.playing) return;
  state.announceTimer = setTimeout(() => {
    $("announce").textContent = text;
  }, 300);
}

// A frame drawn by its bed: its model with the step's marks, else the structure around it (null
// when there is nothing to draw).
function frameSvg(bed, frame) {
  if (bed && frame.model) return bed.view(frame.model, frame.focus, frame.context);
  if (bed && frame.context) return bed.view(frame.context, null, frame.context);
  return null;
}

// The picture of a frame, an image described by its step.
function drawPicture(bed, frame, description) {
  const box = $("picture");
  const svg = frameSvg(bed, frame);
  if (!svg) {
    box.replaceChildren();
    return;
  }
  svg.dataset.frame = frame.kind;
  svg.setAttribute("preserveAspectRatio", "xMidYMid meet");
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", description);
  box.replaceChildren(svg);
  // The drawing's whole extent: its declared size and whatever is drawn past it (a long label).
  const declared = svg.viewBox.baseVal;
  let drawn = null;
  try {
    drawn = svg.getBBox();
  } catch (e) {
    drawn = null;
  }
  state.box = Zoom.contentBox(
      {x: declared.x, y: declared.y, width: declared.width, height: declared.height}, drawn);
  applyView(true);
}

// The function that holds the mark's line, from the sources the build embedded, its line marked
// current and kept in view.
function showSource(site) {
  const list = $("source-lines");
  if (state.current) {
    state.current.removeAttribute("aria-current");
    state.current = null;
  }
  const sources = typeof SOURCES !== "undefined" ? SOURCES : {};
  if (!site || sources[site.file] === undefined) {
    if (!site) return;
    $("source-where").textContent = site.file + ":" + site.line + " (source not in this build)";
    list.replaceChildren();
    state.shownSource = "";
    return;
  }
  const text = sources[site.file];
  const key = site.file + ":" + site.func;
  let range = state.sourceRange;
  if (state.shownSource !== key || !range || site.line < range.first || site.line > range.last) {
    range = Source.functionAround(text, site.line, site.func);
    const all = text.split("\n");
    const frag = document.createDocumentFragment();
    state.sourceItems = [];
    for (let n = range.first; n <= range.last; n++) {
      const item = document.createElement("li");
      item.dataset.line = n;
      item.textContent = all[n - 1];
      frag.append(item);
      state.sourceItems[n] = item;
    }
    list.replaceChildren(frag);
    state.shownSource = key;
    state.sourceRange = range;
  }
  $("source-where").textContent = site.file + ", " + site.func + ", line " + site.line;
  const item = state.sourceItems[site.line];
  if (item) {
    item.setAttribute("aria-current", "true");
    state.current = item;
  }
}

// The operations this run's marks make, counted since the last printed step and over the run.
function showCounters(frame) {
  const body = $("counter-rows");
  const timeline = state.timeline;
  if (!frame || !timeline || !timeline.log) {
    body.replaceChildren();
    return;
  }
  const made = new Set(timeline.log.sites.filter((s) => s).map((s) => s.operation));
  body.replaceChildren(...counterRows(frame, (op) => made.has(op)));
}

// The Counters table's rows for a frame: one for each operation shown(op, index) keeps, its count
// since the last step (or over this operation) and its total.
function counterRows(frame, shown) {
  const rows = [];
  Trace.OPERATIONS.forEach((op, i) => {
    if (!shown(op, i)) return;
    const row = document.createElement("tr");
    row.dataset.operation = op;
    const name = document.createElement("th");
    name.scope = "row";
    name.textContent = COUNTER_NAMES[op] || op;
    const since = document.createElement("td");
    since.className = "since";
    since.textContent = frame.sinceStep[i];
    const total = document.createElement("td");
    total.className = "total";
    total.textContent = frame.counts[i];
    row.append(name, since, total);
    rows.push(row);
  });
  return rows;
}

const player = new Playback.Player({
  count: frameCount,
  current: () => state.frame,
  show: showFrame,
  speed: () => $("speed").value,
  changed: (playing) => {
    $("play").disabled = playing;
    $("pause").disabled = !playing;
    document.body.dataset.playing = playing ? "1" : "";
  },
});

function init() {
  const select = $("program");
  for (const name of Object.keys(PROGRAMS)) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    select.append(option);
  }
  // A program chosen opens with its sample run.
  select.onchange = () => {
    loadSample();
    run();
  };
  $("reset").onclick = loadSample;
  $("add-file").onclick = () => addFileEditor("", new Uint8Array(0)).querySelector(".name").focus();
  $("load-file").onchange = async (event) => {
    for (const file of event.target.files)
      addFileEditor(file.name, new Uint8Array(await file.arrayBuffer()));
    event.target.value = "";
  };
  $("verbose").onchange = () => setVerbose($("verbose").checked);
  $("run").onclick = run;
  $("stop").onclick = () => {
    stopRun("Stopped.");
    document.body.dataset.run = "stopped";
  };
  $("first").onclick = () => showFrame(0);
  $("prev").onclick = () => showFrame(state.frame - 1);
  $("next").onclick = () => showFrame(state.frame + 1);
  $("last").onclick = () => showFrame(frameCount() - 1);
  $("play").onclick = () => player.play();
  $("pause").onclick = () => player.pause();
  $("timeline").oninput = () => showFrame(Number($("timeline").value));
  if (REDUCED_MOTION) $("speed").value = 0;
  const showSpeed = () => {
    $("speed-label").textContent = Playback.rateLabel($("speed").value);
    $("speed").setAttribute("aria-valuetext", Playback.rateLabel($("speed").value));
  };
  $("speed").oninput = showSpeed;
  showSpeed();
  document.addEventListener("keydown", (event) => {
    const tag = event.target.tagName;
    if (tag === "TEXTAREA" || tag === "SELECT" ||
        (tag === "INPUT" && event.target.type !== "range") ||
        (tag === "BUTTON" && event.key === " ")) {
      return;
    }
    const moves = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1};
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (zoomKey(event)) {
      // zoomed or panned
    } else if (event.key in moves) {
      player.pause();
      showFrame(state.frame + moves[event.key]);
    } else if (event.key === "Home") {
      showFrame(0);
    } else if (event.key === "End") {
      showFrame(frameCount() - 1);
    } else if (event.key === " ") {
      player.toggle();
    } else {
      return;
    }
    event.preventDefault();
  });
  const wanted = new URLSearchParams(location.search).get("program");
  if (wanted && PROGRAMS[wanted]) select.value = wanted;
  initZoom();
  initShare();
  if (!openLink()) {
    loadSample();
    showFrame(0);
    run();
  }
}

// ----- share and export ------------------------------------------------------------------------

// The address of the latest run's inputs at the step shown.
function linkNow() {
  if ($("mode").value === "explore" && typeof Explore !== "undefined") {
    return location.href.replace(/#.*/, "") +
        Share.encodeExplore({program: Explore.program, script: Explore.script, step: state.frame});
  }
  const job = state.lastJob;
  if (!job) return "";
  const hash = Share.encode({
    program: job.program,
    files: job.files.map((f) => {
      // A file whose bytes a text would not give back exactly travels as its bytes.
      const text = decoder.decode(f.bytes);
      return sameBytes(encoder.encode(text), f.bytes) ? {path: f.path, text: text} :
                                                        {path: f.path, bytes: f.bytes};
    }),
    stdin: decoder.decode(job.stdin),
    args: job.args,
    seed: job.env.TESTBED_SEED || "",
    step: state.frame
  });
  return location.href.replace(/#.*/, "") + hash;
}

// The inputs of a link put in the form and run; a link that cannot be used opens the sample run
// and says why.
function openLink() {
  const shared = Share.decode(location.hash);
  if (!shared) return false;
  let why = shared.error;
  if (shared.run && !PROGRAMS[shared.run.program]) why = "the link names no program of this page";
  if (why) {
    $("link-message").textContent =
        "This link could not be opened (" + why + "); the sample run is shown instead.";
    return false;
  }
  const r = shared.run;
  $("program").value = r.program;
  loadSample();
  $("files").replaceChildren();
  for (const f of r.files) addFileEditor(f.path, f.bytes || encoder.encode(f.text));
  $("stdin").value = r.stdin;
  $("args").value = r.args.join("\n");
  $("verbose").checked = r.args.includes("-v");
  $("seed").value = r.seed;
  run(r.step);
  return true;
}

function saveBlob(blob, fileName) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// The picture shown, as an SVG file's text (the window now on screen, at its drawing size).
function pictureSvg() {
  const svg = $("picture").querySelector("svg");
  if (!svg) return "";
  const copy = svg.cloneNode(true);
  const box = svg.viewBox.baseVal;
  copy.setAttribute("width", Math.round(box.width));
  copy.setAttribute("height", Math.round(box.height));
  return new XMLSerializer().serializeToString(copy);
}

// The picture shown, as a PNG (twice its drawing size, on white).
async function picturePng() {
  const text = pictureSvg();
  if (!text) return null;
  const url = URL.createObjectURL(new Blob([text], {type: "image/svg+xml"}));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const scale = Math.min(2, 8192 / Math.max(image.width, image.height));
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(image.width * scale));
    canvas.height = Math.max(1, Math.round(image.height * scale));
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
  } finally {
    URL.revokeObjectURL(url);
  }
}

function pictureName(extension) {
  return $("program").value + "-step-" + (state.frame + 1) + "." + extension;
}

function initShare() {
  $("copy-link").onclick = () => {
    const link = linkNow();
    $("link").value = link;
    if (!link) return;
    history.replaceState(null, "", link.replace(/^[^#]*/, ""));
    if (navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
    $("link-message").textContent = "Link to this " +
        ($("mode").value === "explore" ? "session" : "run") + " at step " + (state.frame + 1) +
        " copied.";
  };
  $("save-svg").onclick = () => {
    const text = pictureSvg();
    if (text) saveBlob(new Blob([text], {type: "image/svg+xml"}), pictureName("svg"));
  };
  $("save-png").onclick = async () => {
    const png = await picturePng();
    if (png) saveBlob(png, pictureName("png"));
  };
}

// For the browser tests: the last run's exact bytes, its frames and what each one shows.
window.testbed = {
  state: state,
  programs: PROGRAMS,
  addFile: (path, bytes) => addFileEditor(path, Uint8Array.from(bytes)),
  clearFiles: () => $("files").replaceChildren(),
  showStep: showFrame,
  fit: () => setView(Zoom.fit()),
  link: linkNow,
  pictureSvg: pictureSvg,
  picturePng: async () => {
    const png = await picturePng();
    return png ? Array.from(new Uint8Array(await png.arrayBuffer())) : [];
  },
  frameCount: frameCount,
  describe: () => Svg.describe(document.querySelector("#picture svg")),
};
// For the browser tests: a bed's model drawn as a step would draw it (a table larger than the
// programs make, say).
window.testbed.drawModel = (program, model, focus) =>
    drawPicture(Beds[program], {kind: "model", model: model, focus: focus}, program + " picture");

init();
