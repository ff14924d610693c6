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
import {pictureWindow} from "./zoom_ui.js";

// Each operation's counter, and what its mark means (observe/Observe_Marks.h, through marks.js).
const COUNTERS = new Map(Trace.MARKS.map((mark) => [mark.name, mark]));

// Shows the trace, one element a line, and the run's first frame; the rest of its marks are
// checked in slices meanwhile, the page staying responsive (resolves when they all are).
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
    state.timeline = timeline;
    $("notes").textContent =
        timeline.length().toLocaleString("en") + " steps (checking them against the C++ states…)";
    showFrame(0);
    await timeline.build(
        () => new Promise((resolve) => setTimeout(() => resolve(build === state.build))), true);
    if (build !== state.build) return;
    showNotes(timeline, log);
    showProblems(timeline.problems);
    return;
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
  const max = String(Math.max(0, count - 1));
  if ($("timeline").max !== max) $("timeline").max = max;
  if (count === 0) {
    lightLines(0, -1);
    state.frame = 0;
    $("timeline").value = 0;
    $("step-label").textContent = "no pictures";
    $("step-title").textContent = "";
    pictureWindow.clear();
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
  lightLines(frame.first, frame.last);
  scheduleScrolls();
}

// The trace's lines first to last marked current, the others not: only the lines whose mark
// changes are touched (the steps of one printed step light the same lines, a traversal's
// thousand of them).
function lightLines(first, last) {
  const lit = [];
  for (let i = Math.max(0, first); i <= last && i < state.lines.length; i++)
    lit.push(state.lines[i]);
  const now = new Set(lit);
  const before = new Set(state.lit);
  for (const el of state.lit)
    if (!now.has(el)) el.classList.remove("current");
  for (const el of lit)
    if (!before.has(el)) el.classList.add("current");
  state.lit = lit;
}

// Where a trace line starts, from the top of the pane's content: measured against the pane (a
// block of lines is a containing block of its own), from its block's place and the lines before
// it there, each one line high (a block out of view is not laid out inside, so its lines have no
// place of their own yet).
function lineTop(line, pane) {
  const base = pane.getBoundingClientRect().top - pane.scrollTop;
  const block = line.parentNode;
  if (!block || !block.classList || !block.classList.contains("block"))
    return line.getBoundingClientRect().top - base;
  const before = Array.prototype.indexOf.call(block.children, line);
  const height = parseFloat(getComputedStyle(line).lineHeight) || line.offsetHeight;
  return block.getBoundingClientRect().top - base + before * height;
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
      const top = lineTop(first, pane);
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
// when there is nothing to draw). Given the picture shown before (previous), a bed may change that
// one in place into the frame's and return it (a step that moves its marks, or places a node).
export function frameSvg(bed, frame, previous) {
  if (bed && frame.model) return bed.view(frame.model, frame.focus, frame.context, previous);
  if (bed && frame.context) return bed.view(frame.context, null, frame.context, previous);
  return null;
}

// A picture made an image described by its step, drawn whole in its window (`kind`, the frame's,
// for the tests). Each attribute is set only when it changes: a picture drawn again in place is
// laid out again, text and all, when its preserveAspectRatio is set, even to the same value.
export function describePicture(svg, description, kind) {
  const attributes = {
    "data-frame": kind,
    preserveAspectRatio: "xMidYMid meet",
    role: "img",
    "aria-label": description
  };
  for (const [name, value] of Object.entries(attributes))
    if (value !== undefined && svg.getAttribute(name) !== value) svg.setAttribute(name, value);
}

// The picture of a frame, an image described by its step.
export function drawPicture(bed, frame, description) {
  const svg = frameSvg(bed, frame, pictureWindow.svg());
  if (!svg) {
    pictureWindow.clear();
    return;
  }
  describePicture(svg, description, frame.kind);
  // Measured, fitted to its panel at a readable size, the step's marked elements in view.
  pictureWindow.show(svg);
}

// The function that holds the mark's line, from the sources the build embedded: the statement the
// mark names marked current and kept in view, the mark's own line beside it, every mark line
// dimmed (or hidden by "Hide mark lines"). A printed step names no line: the pane is emptied.
function showSource(site) {
  const list = $("source-lines");
  if (state.current) {
    state.current.removeAttribute("aria-current");
    state.current = null;
  }
  if (state.currentMark) {
    state.currentMark.classList.remove("at-mark");
    state.currentMark = null;
  }
  const sources = settings.sources;
  if (!site || sources[site.file] === undefined) {
    list.replaceChildren();
    state.shownSource = "";
    $("source-where").textContent = site ?
        site.file + ":" + site.line + " (source not in this build)" :
        "(a printed step: its lines are in the Trace)";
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
      if (Source.isMarkLine(all[n - 1])) item.className = "mark";
      frag.append(item);
      state.sourceItems[n] = item;
    }
    list.replaceChildren(frag);
    state.shownSource = key;
    state.sourceRange = range;
  }
  const named = Source.namedLine(text, site.line, range.last);
  $("source-where").textContent = site.file + ", " + site.func + ", line " + named;
  const item = state.sourceItems[named];
  if (item) {
    item.setAttribute("aria-current", "true");
    state.current = item;
  }
  const mark = named !== site.line ? state.sourceItems[site.line] : null;
  if (mark) {
    mark.classList.add("at-mark");
    state.currentMark = mark;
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
  showMeanings(Trace.OPERATIONS.filter((op) => made.has(op)));
}

// "What each counter counts": each counter the table shows, with its mark's meaning (the C++'s one
// list of the marks), written again only when the run's counters change.
function showMeanings(operations) {
  const key = operations.join(" ");
  if (state.meanings === key) return;
  state.meanings = key;
  const list = $("counter-meanings");
  list.replaceChildren(...operations.flatMap((op) => {
    const mark = COUNTERS.get(op);
    const term = document.createElement("dt");
    term.textContent = mark.counter;
    const meaning = document.createElement("dd");
    meaning.textContent = mark.meaning;
    return [term, meaning];
  }));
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

// Play and Pause, one enabled at a time: the keyboard's focus goes from the one pressed to the
// other, so Enter or Space again undoes what it did (a disabled button would drop the focus).
export function keepFocus(play, pause, playing) {
  const had = document.activeElement;
  play.disabled = playing;
  pause.disabled = !playing;
  if (playing && had === play) pause.focus();
  if (!playing && had === pause) play.focus();
}

export const player = new Playback.Player({
  count: frameCount,
  current: () => state.frame,
  show: showFrame,
  speed: () => $("speed").value,
  changed: (playing) => {
    keepFocus($("play"), $("pause"), playing);
    document.body.dataset.playing = playing ? "1" : "";
  },
});
