// The frames of a run, in the order they happened: one per mark of the observation log (an inner
// step) and one per printed step of the trace. A mark's frame shows the model the program's bed
// replays from the marks since the last full state: the model is never stored per frame but
// rebuilt from the nearest checkpoint, so a run of millions of marks stays a few arrays. At every
// full state (a "state" line, or a structure the trace prints) the replayed model is checked
// against it and any difference is kept as a problem. Runs in the page and under node.
import Trace from "./trace.js";

const CHECKPOINT_EVERY = 2048;  // marks between two kept models
const STRIDE = 256;             // marks replayed between two looks at the clock
const SLICE_MS = 20;            // the longest one slice of the replay keeps the page's thread
const LOOKAHEAD = 4096;         // marks replayed ahead at most to settle a choice

const clone =
    typeof structuredClone === "function" ? structuredClone : (x) => JSON.parse(JSON.stringify(x));

// Everything the page shows of a run, from its trace (bytes, lines), its log (parsed, or null)
// and its bed. build() replays the whole log once, in slices that give the page its thread back,
// to check it and to keep the checkpoints; frame(i) describes any frame at any time, even while
// that replay is still under way: a frame it has not reached yet takes it on that far first (see
// buildPast), so a frame shows the same whenever it is asked for.
function Timeline(bed, bytes, lines, log) {
  this.bed = bed;
  this.lines = lines;
  this.log = log;
  this.starts = Trace.lineStarts(bytes);
  this.states = log ? Trace.placeStates(this.starts, log.states) : [];
  this.steps = bed ? bed.steps(lines, this.states) : [];
  this.marks = log ? log.count : 0;
  this.problems = [];
  this.operations =
      log ? log.sites.map((s) => (s ? Trace.OPERATIONS.indexOf(s.operation) : -1)) : [];
  // A mark that the list of marks lacks has no counter: the page says so, naming it and its place
  // in the source, rather than leave it out of the counts unremarked.
  for (const site of log ? log.sites : []) {
    if (site && this.operations[site.id] < 0) {
      this.problems.push({
        step: -1,
        state: -1,
        text: "A mark the page does not know, \"" + site.operation + "\" (" + site.file +
            ", line " + site.line + "), is shown but not counted"
      });
    }
  }
  // frames: >= 0 a mark, < 0 the printed step -(value + 1); in the order of the output.
  const order = new Int32Array(this.marks + this.steps.length);
  // A printed step ends where the text of its last line ends (a blank last line is printed by
  // what comes after it).
  this.stepEnds = this.steps.map(
      (s) => this.starts[s.last] + new TextEncoder().encode(lines[s.last] || "").length);
  let m = 0;
  let at = 0;
  for (let k = 0; k < this.steps.length; k++) {
    while (m < this.marks && log.markOffset[m] < this.stepEnds[k]) order[at++] = m++;
    order[at++] = -(k + 1);
  }
  while (m < this.marks) order[at++] = m++;
  this.order = order;
  // For each printed step, how many marks came before it.
  this.marksBefore = new Int32Array(this.steps.length);
  for (let f = 0, k = 0, seen = 0; f < order.length; f++) {
    if (order[f] >= 0)
      seen++;
    else
      this.marksBefore[k++] = seen;
  }
  // Past the marks a cut log kept, states and printed steps cannot be checked.
  this.cutAt = log && (log.cut || log.programLimit !== null) ? log.count : Infinity;
  this.checkpoints = [];
  this.choices = new Map();  // mark -> the way taken where a mark leaves a choice
  this.cache = null;
  this.replay = bed && bed.replay && log ? bed.replay : null;
  this.building = null;           // the checking replay, as far as it has gone (null: not started)
  this.built = !this.replay;      // whether it has met every mark, state and printed step
  this.clock = () => Date.now();  // what the slices are timed by
}

Timeline.prototype.length = function() {
  return this.order.length;
};

// What frame f is, straight from the log, without replaying it: {kind: "mark", operation, values,
// site} or {kind: "printed"}.
Timeline.prototype.step = function(f) {
  const entry = this.order[f];
  if (entry < 0) return {kind: "printed"};
  const site = this.log.sites[this.log.markSite[entry]];
  return {
    kind: "mark",
    operation: site ? site.operation : "",
    values: Trace.markValues(this.log, entry),
    site: site || null
  };
};

// The printed step in force at a line: the one whose lines hold it (or the last before it).
Timeline.prototype.stepAtLine = function(line) {
  let low = 0;
  let high = this.steps.length - 1;
  let found = -1;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (this.steps[mid].first <= line) {
      found = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found;
};

Timeline.prototype.contextFor = function(line) {
  const k = Math.max(0, this.stepAtLine(line));
  return this.steps[k] ? this.steps[k].model : null;
};

// The printed model to read names and values from at a mark: the printed step the mark leads to
// (the table a sort's marks end in), or the last one.
Timeline.prototype.contextAt = function(m) {
  let low = 0;
  let high = this.steps.length - 1;
  let found = this.steps.length - 1;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (this.marksBefore[mid] > m) {
      found = mid;
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return found >= 0 ? this.steps[found].model : null;
};

// The replay state: the model of each kind of structure the C++ reports (a program may report
// two tables), the kind the marks now change, the next mark, state and printed step to meet, and
// the counts of each operation so far.
function startState() {
  return {
    models: {},
    active: null,
    mark: 0,
    state: 0,
    step: 0,
    counts: new Array(Trace.OPERATIONS.length).fill(0)
  };
}

function copyState(s) {
  return {
    models: clone(s.models),
    active: s.active,
    mark: s.mark,
    state: s.state,
    step: s.step,
    counts: s.counts.slice()
  };
}

// The model the marks change now (null before the first full state).
function activeModel(s) {
  return s.active === null ? null : s.models[s.active];
}

// Takes the replay up to just before mark `until`: every printed step and state that comes before
// it, then the marks. A state is checked against the model of its kind (or, for the first state,
// against the model the marks built from nothing or from a printed structure), replaces it and
// makes that kind the one the marks change; a printed structure is checked against the model the
// marks change, or starts one when there is none yet. Returns the focus of the last mark applied.
Timeline.prototype.advance = function(s, until, check) {
  const replay = this.replay;
  let focus = null;
  while (true) {
    // The printed steps and states due before the next mark, in the order of the output.
    while (true) {
      const stepDue = s.step < this.steps.length && this.marksBefore[s.step] <= s.mark;
      const stateDue = s.state < this.states.length && this.states[s.state].at <= s.mark;
      if (!stepDue && !stateDue) break;
      if (s.deadline && this.clock() > s.deadline) return focus;
      if (stepDue && (!stateDue || this.stepEnds[s.step] <= this.states[s.state].offset)) {
        this.meetPrinted(s, check);
      } else {
        this.meetState(s, check);
      }
    }
    if (s.mark >= until || s.mark >= this.marks) return focus;
    const m = s.mark;
    const op = this.operations[this.log.markSite[m]];
    if (op >= 0) s.counts[op]++;
    if (!activeModel(s) && replay.empty) {
      s.models.initial = replay.empty();
      s.active = "initial";
    }
    const model = activeModel(s);
    if (model) {
      const name = this.log.sites[this.log.markSite[m]].operation;
      const values = Trace.markValues(this.log, m);
      if (check && replay.choices && !this.choices.has(m) &&
          replay.choices(model, name, values) > 1) {
        this.choose(s, m, replay.choices(model, name, values));
      }
      focus = replay.apply(model, name, values, this.choices.get(m) || 0);
    } else {
      focus = null;
    }
    s.mark++;
    if (s.mark >= until) return focus;
  }
};

// A mark that leaves the page a choice (a new leaf whose side the mark does not give): each way is
// replayed on a copy up to the next full structure the C++ reports, and the first that leads to it
// is kept for this mark.
Timeline.prototype.choose = function(s, m, count) {
  for (let c = 0; c < count; c++) {
    const t = copyState(s);
    this.choices.set(m, c);
    const op = this.log.sites[this.log.markSite[m]].operation;
    this.replay.apply(activeModel(t), op, Trace.markValues(this.log, m), c);
    t.mark++;
    if (this.differenceAhead(t) === "") return;
  }
  this.choices.set(m, 0);
};

// Replays a copy up to the next full structure it can be checked against and returns the
// difference there ("" when it agrees, or when nothing comes to check within LOOKAHEAD marks).
Timeline.prototype.differenceAhead = function(t) {
  const replay = this.replay;
  for (let n = 0; n < LOOKAHEAD; n++) {
    const stepDue = t.step < this.steps.length && this.marksBefore[t.step] <= t.mark;
    const stateDue = t.state < this.states.length && this.states[t.state].at <= t.mark;
    if (stepDue && (!stateDue || this.stepEnds[t.step] <= this.states[t.state].offset)) {
      const printed = replay.fromPrinted ? replay.fromPrinted(this.steps[t.step].model) : null;
      if (printed && activeModel(t)) return replay.differ(activeModel(t), printed, false);
      t.step++;
      continue;
    }
    if (stateDue) {
      const state = this.states[t.state];
      const model = t.models[state.kind] || this.initialFor(t, state.kind);
      if (model)
        return replay.differ(model, replay.fromState(state, this.contextFor(state.line)), true);
      t.state++;
      continue;
    }
    if (t.mark >= this.marks || !activeModel(t)) return "";
    const op = this.log.sites[this.log.markSite[t.mark]].operation;
    replay.apply(
        activeModel(t), op, Trace.markValues(this.log, t.mark), this.choices.get(t.mark) || 0);
    t.mark++;
  }
  return "";
};

// The model the marks built before any state (from nothing, or from a printed structure), when
// the bed says the first state of this kind is that structure.
Timeline.prototype.initialFor = function(s, kind) {
  return s.active === "initial" && this.replay.startsAs === kind ? s.models.initial : null;
};

Timeline.prototype.meetPrinted = function(s, check) {
  const replay = this.replay;
  const printed = replay.fromPrinted ? replay.fromPrinted(this.steps[s.step].model) : null;
  if (printed) {
    const model = activeModel(s);
    if (!model) {
      s.models.initial = printed;
      s.active = "initial";
    } else if (check && replay.differ && s.mark < this.cutAt) {
      this.report(s.step, -1, replay.differ(model, printed, false));
    }
  }
  s.step++;
};

Timeline.prototype.meetState = function(s, check) {
  const replay = this.replay;
  const state = this.states[s.state];
  const full = replay.fromState(state, this.contextFor(state.line));
  if (full) {
    const model = s.models[state.kind] || this.initialFor(s, state.kind);
    if (check && model && replay.differ && s.mark < this.cutAt) {
      this.report(-1, s.state, replay.differ(model, full, true));
    }
    s.models[state.kind] = full;
    s.active = state.kind;
  }
  s.state++;
};

Timeline.prototype.report = function(step, state, problem) {
  if (!problem) return;
  const where = step >= 0 ? "the printed step at line " + (this.steps[step].first + 1) :
                            "the C++ state at line " + (this.states[state].line + 1);
  this.problems.push({
    step: step,
    state: state,
    text: "The replayed picture differs from " + where + ": " + problem
  });
};

// Replays the whole log once, checking every full state and keeping a checkpoint every
// CHECKPOINT_EVERY marks. Works in slices of SLICE_MS; yieldTo (a function returning a promise,
// or null) gives the thread back between them (and before the first, when later is true: the
// first frame is drawn in a task of its own), and ends the replay when its promise resolves to
// false (the frames are no longer wanted). Frames can be asked for all along.
Timeline.prototype.build = async function(yieldTo, later) {
  if (later && yieldTo && !this.built && (await yieldTo()) === false) return this;
  this.startBuild();
  while (!this.built) {
    this.buildFor(this.clock() + SLICE_MS);
    if (!this.built && yieldTo && (await yieldTo()) === false) break;
  }
  return this;
};

// The checking replay at its start: nothing met yet, the first checkpoint kept.
Timeline.prototype.startBuild = function() {
  if (this.building || !this.replay) return;
  this.building = startState();
  this.checkpoints = [copyState(this.building)];
  this.built = !this.due(this.building) && this.marks === 0;
};

// The checking replay taken on, a stride at a time, until the clock passes the deadline (the
// replay stops between two marks or two states: a run may report a thousand states between two
// marks) or the replay is done.
Timeline.prototype.buildFor = function(deadline) {
  const s = this.building;
  s.deadline = deadline;
  do {
    this.buildStride();
  } while (!this.built && this.clock() < deadline);
};

// The checking replay taken past mark m, however long that takes: a frame asked for ahead of it
// waits for it, so that it shows what the finished replay shows (the choices it makes on the way
// included).
Timeline.prototype.buildPast = function(m) {
  if (this.built) return;
  this.startBuild();
  const s = this.building;
  const deadline = s.deadline;
  s.deadline = 0;
  while (!this.built && s.mark <= m) this.buildStride();
  s.deadline = deadline;
};

// One stride of the checking replay: up to STRIDE marks on, or to the next checkpoint, which is
// kept there; past the last mark, what is still due after it.
Timeline.prototype.buildStride = function() {
  const s = this.building;
  const boundary = (Math.floor(s.mark / CHECKPOINT_EVERY) + 1) * CHECKPOINT_EVERY;
  this.advance(s, Math.min(this.marks, s.mark + STRIDE, boundary), true);
  if (s.mark === this.checkpoints.length * CHECKPOINT_EVERY && s.mark < this.marks) {
    this.checkpoints.push(copyState(s));
  }
  if (s.mark >= this.marks) this.advance(s, this.marks + 1, true);
  if (s.mark >= this.marks && !this.due(s)) this.built = true;
};

// Whether a printed step or a state is still to be met before the next mark.
Timeline.prototype.due = function(s) {
  return (s.step < this.steps.length && this.marksBefore[s.step] <= s.mark) ||
      (s.state < this.states.length && this.states[s.state].at <= s.mark);
};

// The replay state just after mark m (its model, the focus of mark m): the cached one when it is
// a little behind, else a copy of the checkpoint before m, taken forward.
Timeline.prototype.atMark = function(m) {
  this.buildPast(m);
  let s = this.cache;
  if (!s || s.mark > m + 1 || m + 1 - s.mark >= CHECKPOINT_EVERY ||
      (s.mark === m + 1 && s.focusOf !== m)) {
    s = copyState(
        this.checkpoints[Math.min(this.checkpoints.length - 1, Math.floor(m / CHECKPOINT_EVERY))]);
  }
  if (s.mark <= m) {
    s.focus = this.advance(s, m + 1, false);
    s.focusOf = m;
  }
  this.cache = s;
  return s;
};

// What frame f shows: its kind, title, the printed lines to highlight, the model and focus to
// draw (null model: nothing replayed yet), the source site of a mark, and the counts so far and
// since the last printed step.
Timeline.prototype.frame = function(f) {
  const entry = this.order[f];
  if (entry < 0) {
    const k = -entry - 1;
    const step = this.steps[k];
    const marks = this.marksBefore[k];
    return {
      kind: "printed",
      index: k,
      title: step.title,
      first: step.first,
      last: step.last,
      model: step.model,
      focus: null,
      context: step.model,
      marks: marks,
      site: null,
      counts: this.counts(marks),
      sinceStep: this.countsBetween(k > 0 ? this.marksBefore[k - 1] : 0, marks)
    };
  }
  const m = entry;
  const line = Trace.lineAt(this.starts, this.log.markOffset[m]);
  const k = this.stepAtLine(line);
  const site = this.log.sites[this.log.markSite[m]] || null;
  const values = Trace.markValues(this.log, m);
  let model = null;
  let focus = null;
  let active = null;  // the kind of structure the marks change
  if (this.replay) {
    const s = this.atMark(m);
    model = activeModel(s);
    focus = s.focus;
    active = s.active === "initial" ? this.replay.startsAs || "initial" : s.active;
  }
  const previous = this.previousStepMarks(m);
  const title = (site ? site.operation : "mark") + " " +
      values.map((v) => (v === null ? "none" : v)).join(", ");
  return {
    kind: "mark",
    active: active,
    index: m,
    title: title,
    first: k >= 0 ? this.steps[k].first : line,
    last: k >= 0 ? this.steps[k].last : line,
    line: line,
    model: model,
    focus: focus,
    context: this.contextAt(m),
    site: site,
    values: values,
    counts: this.counts(m + 1),
    sinceStep: this.countsBetween(previous, m + 1)
  };
};

// How many marks came before the printed step that precedes mark m.
Timeline.prototype.previousStepMarks = function(m) {
  let low = 0;
  let high = this.steps.length - 1;
  let found = 0;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (this.marksBefore[mid] <= m) {
      found = this.marksBefore[mid];
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found;
};

// The counts of each operation among the first n marks: from the checkpoint before n when there
// is one, counting the rest.
Timeline.prototype.counts = function(n) {
  if (!this.log) return new Array(Trace.OPERATIONS.length).fill(0);
  const k = Math.min(this.checkpoints.length - 1, Math.floor(n / CHECKPOINT_EVERY));
  const cp = k >= 0 ? this.checkpoints[k] : null;
  const counts =
      cp && cp.mark <= n ? cp.counts.slice() : new Array(Trace.OPERATIONS.length).fill(0);
  for (let i = cp && cp.mark <= n ? cp.mark : 0; i < n; i++) {
    const op = this.operations[this.log.markSite[i]];
    if (op >= 0) counts[op]++;
  }
  return counts;
};

Timeline.prototype.countsBetween = function(from, to) {
  const a = this.counts(from);
  return this.counts(to).map((c, i) => c - a[i]);
};

const Frames = {
  Timeline: Timeline,
  CHECKPOINT_EVERY: CHECKPOINT_EVERY,
  STRIDE: STRIDE,
  SLICE_MS: SLICE_MS
};
export default Frames;
