// Explore: one session of one program's structure, driven an operation at a time. The session
// lives in a worker (explore_worker.js) holding one long-lived module; each operation comes back
// with its answer, printed bytes and log, and its frames are built (frames.js) and shown through
// the page's picture, source, counters and player (view.js): the marks replayed on the structure
// the C++ reported before the operation, then the structure it reports after it.

import Beds from "./beds.js";
import {$} from "./dom.js";
import ExploreOps from "./explore_ops.js";
import Frames from "./frames.js";
import {settings, state, TRACE_BLOCK} from "./page_state.js";
import {Session} from "./session.js";
import Trace from "./trace.js";
import {player, showFrame, showProblems} from "./view.js";

export const Explore = {
  program: "",
  session: new Session(),  // the session's worker
  queue: Promise.resolve(),
  sessions: 0,    // sessions started
  generation: 0,  // the session's number (a newer session drops what an older one sends)
  seed: 0,
  ops: [],       // {line, answer, refused, states, first, count, made, total}
  totals: null,  // the counts of every operation over the session so far
  lines: [],     // the trace's line elements, over the whole session
  frames: null,  // the last operation's frames
  script: "",
  lastStates: [],  // the last operation's own state lines
  busy: 0,
  onChange: null,  // called after every operation (the controls update)
};

// A state as the C++ wrote its line (without the offset): "state KIND VALUES...".
export function stateLine(s) {
  return "state " + s.kind + (s.text === "" ? "" : " " + s.text);
}

export function exploreZeros() {
  return new Array(Trace.OPERATIONS.length).fill(0);
}

// Runs jobs one after another (an operation typed while another runs waits its turn).
function exploreQueue(job) {
  Explore.busy++;
  document.body.dataset.explore = "busy";
  const done = Explore.queue.then(job, job);
  Explore.queue = done.then(() => {}, () => {});
  return done.finally(() => {
    if (--Explore.busy === 0) document.body.dataset.explore = "ready";
  });
}

// A new session of the program with the seed, then the script's lines run in it (a replayed
// session); resolves when all have run and the last operation is shown.
export function exploreStart(program, seed, lines) {
  const generation = ++Explore.generation;
  if (program !== Explore.program) {
    Explore.program = program;
    Explore.session.open(program);
  }
  Explore.sessions++;
  return exploreQueue(async () => {
    if (generation !== Explore.generation) return;
    Explore.seed = seed >>> 0;
    Explore.ops = [];
    Explore.totals = exploreZeros();
    Explore.lines = [];
    Explore.frames = null;
    Explore.lastStates = [];
    $("trace").replaceChildren();
    const result = await Explore.session.ask({
      type: "start",
      program: program,
      seed: Explore.seed,
      fresh: (ExploreOps.PROGRAMS[program] || {}).fresh || []
    });
    if (generation !== Explore.generation) return;
    if (result.error) {
      exploreAnswer("error: " + result.error);
      return;
    }
    Explore.script = result.script;
    Explore.lastStates = result.states;
    await exploreShow({line: "seed " + Explore.seed, answer: "", start: true}, result, generation);
    for (const line of lines || []) {
      if (generation !== Explore.generation) return;
      await exploreOperation(line, generation);
    }
  });
}

// Runs one command line in the session.
export function exploreRun(line) {
  const generation = Explore.generation;
  return exploreQueue(() => exploreOperation(line, generation));
}

async function exploreOperation(line, generation) {
  const result = await Explore.session.ask({type: "run", line: line});
  if (generation !== Explore.generation) return;
  if (result.error) {
    exploreAnswer("error: " + result.error);
    return;
  }
  Explore.script = result.script;
  await exploreShow({line: line, answer: result.answer}, result, generation);
}

// The answer in the Answer region, marked when it is a refusal.
function exploreAnswer(text) {
  const box = $("explore-answer");
  box.textContent = text;
  box.dataset.refused = ExploreOps.refused(text) ? "1" : "";
}

// Appends an operation's block to the trace (its command, printed lines and answer) and returns
// the index of its first printed line among the session's lines.
function exploreTraceBlock(command, printed, answer) {
  const pane = $("trace");
  for (const old of pane.querySelectorAll(".last-op")) old.classList.remove("last-op");
  const op = document.createElement("div");
  op.className = "op last-op";
  const add = (text, className) => {
    const el = document.createElement("span");
    el.className = "line" + (className ? " " + className : "");
    el.textContent = text;
    Explore.lines.push(el);
    return el;
  };
  let block = null;
  const put = (el, i) => {
    if (i % TRACE_BLOCK === 0) {
      block = document.createElement("div");
      block.className = "block";
      op.append(block);
    }
    block.append(el);
  };
  let i = 0;
  put(add("> " + command, "command"), i++);
  const first = Explore.lines.length;
  for (const text of printed) put(add(text, ""), i++);
  if (answer !== "")
    for (const text of answer.split("\n")) put(add(text, "answer"), i++);
  pane.append(op);
  // The trace follows the session: the new operation's block scrolled into the pane's view (the
  // player then keeps its current lines in view).
  pane.scrollTop = Math.max(0, op.offsetTop - pane.offsetTop - 8);
  return first;
}

// The frames of one operation, as the page's player, picture and counters read them: the
// timeline's frames with their lines placed in the session's trace and the session's counts,
// then one frame of the structure the C++ reports after the operation.
function OperationFrames(timeline, after, lineBase, lineCount, before) {
  this.timeline = timeline;
  this.bed = timeline.bed;
  this.log = timeline.log;
  this.steps = timeline.steps;
  this.marks = timeline.marks;
  this.problems = timeline.problems;
  this.after = after;
  this.lineBase = lineBase;
  this.lineCount = lineCount;
  this.before = before;
  this.made = timeline.counts(timeline.marks);
}

// Checks the marks (Timeline.build: a slice whenever yieldTo's promise resolves, stopping when it
// resolves to false; the first at once, or after a yield when later is true).
OperationFrames.prototype.finish = function(yieldTo, later) {
  return this.timeline.build(yieldTo, later);
};

// Whether every mark has been checked.
OperationFrames.prototype.checked = function() {
  return this.timeline.built;
};

OperationFrames.prototype.length = function() {
  return this.timeline.length() + 1;
};

OperationFrames.prototype.frame = function(i) {
  const lastLine = this.lineBase + Math.max(0, this.lineCount - 1);
  const place = (n) => Math.min(lastLine, this.lineBase + Math.max(0, n));
  if (i < this.timeline.length()) {
    const f = this.timeline.frame(i);
    return Object.assign({}, f, {
      first: place(f.first),
      last: place(f.last),
      sinceStep: f.counts,
      counts: f.counts.map((c, k) => c + this.before[k])
    });
  }
  return {
    kind: "state",
    title: this.after.title,
    first: this.lineCount ? this.lineBase : this.lineBase - 1,
    last: this.lineCount ? lastLine : this.lineBase - 1,
    model: this.after.model,
    focus: null,
    context: this.after.model,
    site: null,
    values: [],
    counts: this.made.map((c, k) => c + this.before[k]),
    sinceStep: this.made.slice()
  };
};

// The state to draw after an operation: of the kind the operation changed (the last such), else
// of the kind it reported first, else the last reported before it.
function exploreAfterState(timeline, own) {
  const placed = timeline.states;
  const ownCount = own.length;
  const previous = placed.slice(0, placed.length - ownCount);
  const mine = placed.slice(placed.length - ownCount);
  const before = new Map(previous.map((s) => [s.kind, s.text]));
  let chosen = null;
  for (const s of mine)
    if (before.get(s.kind) !== s.text) chosen = s;
  if (!chosen) chosen = mine[0] || previous[previous.length - 1] || null;
  return chosen;
}

// Shows an operation's result: its block in the trace, its first frame at once (the frames are
// rebuilt from the marks as they are asked for), the answer and the counts; then the rest of its
// marks checked against the states the C++ reports, in slices that leave the page its thread,
// and any difference shown once they all are.
async function exploreShow(op, result, generation) {
  const text = new TextDecoder("utf-8").decode(result.bytes);
  const lines = text.split("\n");
  const printed = text.endsWith("\n") ? lines.slice(0, -1) : lines;
  const lineBase = exploreTraceBlock(op.line, op.start ? [] : printed, op.answer);
  const frames = operationFramesNow(
      Explore.program, result, op, Explore.seed, lineBase, printed.length, Explore.totals,
      op.start ? null : Explore.frames);
  Explore.totals = Explore.totals.map((c, k) => c + frames.made[k]);
  Explore.ops.push({
    line: op.line,
    answer: op.answer,
    refused: ExploreOps.refused(op.answer),
    states: result.states,
    first: lineBase,
    count: printed.length,
    made: frames.made
  });
  Explore.frames = frames;
  Explore.lastStates = result.states;
  exploreAnswer(op.answer);
  showExploreFrames(frames);
  if (Explore.onChange) Explore.onChange();
  // The check starts in a task of its own, after the one that drew the first frame.
  const wanted = () => generation === Explore.generation;
  await frames.finish(() => new Promise((resolve) => setTimeout(() => resolve(wanted()))), true);
  if (!wanted() || Explore.frames !== frames) return;
  showProblems(frames.problems);
  exploreNotes(frames);
}

// The frames of an operation whose marks are still being checked, to show at once: its marks
// replayed (a frame from the checkpoint before it), then the structure the C++ reports after it;
// a line that reports none (one that does not read) leaves the structure as the operation before
// it left it (previous: that operation's frames). finish() checks the rest.
export function operationFramesNow(
    program, result, op, seed, lineBase, lineCount, totals, previous) {
  const text = new TextDecoder("utf-8").decode(result.bytes);
  const bed = Beds[program];
  const timeline = new Frames.Timeline(bed, result.bytes, text.split("\n"), result.log);
  let afterState = exploreAfterState(timeline, result.states);
  let model = null;
  if (afterState && bed && bed.replay && bed.replay.fromState) {
    model = bed.replay.fromState(afterState, timeline.contextFor(afterState.line));
  } else if (!afterState && previous) {
    afterState = previous.after.state;
    model = previous.after.model;
  }
  const firstAnswer = op.answer.split("\n")[0];
  const after = {
    model: model,
    state: afterState,
    title: (op.start ? "New session, seed " + seed : "After " + op.line) +
        (firstAnswer ? " — " + firstAnswer : "")
  };
  return new OperationFrames(timeline, after, lineBase, lineCount, totals);
}

// An operation's frames, every mark checked (in slices that give the page its thread back).
export async function operationFrames(
    program, result, op, seed, lineBase, lineCount, totals, previous) {
  const frames =
      operationFramesNow(program, result, op, seed, lineBase, lineCount, totals, previous);
  await frames.finish(() => new Promise((resolve) => setTimeout(resolve, 0)));
  return frames;
}

// Counts by operation name: {operation: [this operation, session so far]} for the frame shown.
export function exploreCounters() {
  const out = {};
  const frames = Explore.frames;
  if (!frames) return out;
  const f = frames.frame(Math.min(state.frame, frames.length() - 1));
  Trace.OPERATIONS.forEach((name, k) => {
    if (f.sinceStep[k] || f.counts[k]) out[name] = [f.sinceStep[k], f.counts[k]];
  });
  return out;
}

// Shows an operation's frames in the page's player, from the first step, and plays them.
function showExploreFrames(frames) {
  player.pause();
  state.timeline = frames;
  for (const el of state.lit) el.classList.remove("current");
  state.lit = [];
  state.lines = Explore.lines;
  state.view = null;
  // What the check finds is shown when it is done.
  showProblems(frames.checked() ? frames.problems : []);
  exploreNotes(frames);
  showFrame(0);
  if (!settings.reducedMotion && frames.length() > 1)
    player.play();
  else
    showFrame(frames.length() - 1);
}

// The operation's inner steps, and whether they are still being checked.
function exploreNotes(frames) {
  $("notes").textContent = frames.marks.toLocaleString("en") + " inner step(s) in this operation" +
      (frames.checked() ? "" : " (checking them against the C++ states…)");
  $("notes").dataset.cut =
      frames.log && (frames.log.cut || frames.log.programLimit !== null) ? "1" : "";
}

export function exploreSeedField() {
  const value = Number($("explore-seed").value);
  return Number.isInteger(value) && value >= 0 && value <= 4294967295 ? value : 0;
}
