// The run shown: the trace pane (the printed lines of the current step highlighted), the picture
// its bed draws, the "Source" region and the "Counters" region, for the frame the player is at.

import Beds from "./beds.js";
import {$} from "./dom.js";
import Frames from "./frames.js";
import {decoder} from "./inputs.js";
import {settings, state, TRACE_BLOCK} from "./page_state.js";
import Playback from "./player.js";
import Source from "./source.js";
import Trace from "./trace.js";
import Zoom from "./zoom.js";
import {applyView} from "./zoom_ui.js";

// Each operation's counter, and what its mark means (observe/Observe_Marks.h, through marks.js).
const COUNTERS = new Map(Trace.MARKS.map((mark) => [mark.name, mark]));

// Shows the trace, one element a line, and builds the run's frames (in slices, the page staying
// responsive), then shows the first.
export async function showTrace(bytes, program, log) {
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
export function showProblems(problems) {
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

export function frameCount() {
  return state.timeline ? state.timeline.length() : 0;
}

export function showFrame(index) {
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
      // Measured against the pane itself: a line's offsetParent is its block (a block of lines
      // laid out only when in view is a containing block of its own).
      const top =
          first.getBoundingClientRect().top - pane.getBoundingClientRect().top + pane.scrollTop;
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
export function frameSvg(bed, frame) {
  if (bed && frame.model) return bed.view(frame.model, frame.focus, frame.context);
  if (bed && frame.context) return bed.view(frame.context, null, frame.context);
  return null;
}

// The picture of a frame, an image described by its step.
export function drawPicture(bed, frame, description) {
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
  const sources = settings.sources;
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
export function counterRows(frame, shown) {
  const rows = [];
  Trace.OPERATIONS.forEach((op, i) => {
    if (!shown(op, i)) return;
    const row = document.createElement("tr");
    row.dataset.operation = op;
    const name = document.createElement("th");
    name.scope = "row";
    const mark = COUNTERS.get(op);
    name.textContent = mark.counter;
    name.title = mark.meaning;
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

export const player = new Playback.Player({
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
