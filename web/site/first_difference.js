// Where two recorded runs of one case first part: the first printed step (as the program's bed
// cuts the trace, the same steps the Run mode shows) whose printed lines differ, or whose
// structures as the C++ reported them differ (the state reports within the step, compared as
// they were written), or, past the last step, how the runs ended. The structures are compared
// through the bed: its replay reads each report into a model (fromState, fromPrinted), names the
// first difference between two models (differ) and marks every element of one model that differs
// from the other (differing); nothing here knows a structure. The page's Compare of recorded runs
// and the grader (grader/first_difference.js, under node) use this one module.
import Beds from "./beds.js";
import Frames from "./frames.js";
import {endedText} from "./recorded_run.js";
import Trace from "./trace.js";

const decoder = new TextDecoder("utf-8");

// One side of a comparison: a run's trace cut into printed steps (its Timeline, not yet
// replayed), with the state reports each step holds (by their number in the run's log). A run
// whose bed finds no printed step (a run that crashed before its first) is one step of all its
// lines.
export function sideOf(program, stdout, log, ended) {
  const bed = Beds[program] || null;
  const lines = decoder.decode(stdout).split("\n");
  const timeline = new Frames.Timeline(bed, stdout, lines, log);
  const steps = timeline.steps.length ?
      timeline.steps :
      [{first: 0, last: lines.length - 1, title: "The whole output", model: null}];
  const ends = timeline.steps.length ? Array.from(timeline.stepEnds) : [stdout.length];
  // The states of each step: those reported from the end of the step before on, before its own
  // end (the last step takes the rest), as the Timeline orders them among the printed steps.
  const stepStates = steps.map(() => []);
  let k = 0;
  timeline.states.forEach((s, i) => {
    while (k < steps.length - 1 && s.offset >= ends[k]) k++;
    stepStates[k].push(i);
  });
  return {
    program: program,
    bed: bed,
    lines: lines,
    timeline: timeline,
    steps: steps,
    ends: ends,
    states: timeline.states,
    stepStates: stepStates,
    logged: !!log,
    ended: ended
  };
}

// A recorded run (recorded_run.js's) as a side.
export function sideOfRun(run, maxMarks) {
  const log = run.log === "" ? null : Trace.parseLog(run.log, maxMarks || 0);
  return sideOf(run.program, run.stdout, log, run.ended);
}

export function stepCount(a, b) {
  return Math.max(a.steps.length, b.steps.length);
}

function sameEnd(a, b) {
  return a.signal === b.signal && a.status === b.status;
}

// The first line of step k that differs between the two sides: [left line, right line] (each an
// index into its side's lines, or null where that side has no such line), or null.
function differingLines(a, b, k) {
  const sa = a.steps[k];
  const sb = b.steps[k];
  if (!sa || !sb) return [sa ? sa.first : null, sb ? sb.first : null];
  const na = sa.last - sa.first + 1;
  const nb = sb.last - sb.first + 1;
  for (let i = 0; i < Math.max(na, nb); i++) {
    const la = i < na ? a.lines[sa.first + i] : undefined;
    const lb = i < nb ? b.lines[sb.first + i] : undefined;
    if (la !== lb) return [i < na ? sa.first + i : null, i < nb ? sb.first + i : null];
  }
  return null;
}

// The model the bed reads from a state report.
function stateModel(side, state) {
  const replay = side.bed && side.bed.replay;
  if (!replay || !replay.fromState || !state) return null;
  return replay.fromState(state, null);
}

// The structures of step k compared. The two runs' state reports are paired by their number in
// the log (the same driver reports at the same points), and the first pair that differs, or of
// which one side has none, among those either side reports within step k, is read into models
// and marked. When every such pair agrees (or a side records no log) and the printed lines
// differ, the two printed structures are, where the bed reads one from the trace. Null when
// neither differs.
function differingStructures(a, b, k, linesDiffer) {
  if (a.logged && b.logged) {
    const numbers = Array.from(new Set((a.stepStates[k] || []).concat(b.stepStates[k] || [])))
                        .sort((x, y) => x - y);
    for (const i of numbers) {
      const x = a.states[i] || null;
      const y = b.states[i] || null;
      if (x && y && x.kind === y.kind && x.text === y.text) continue;
      return compared(a, x, b, y, "state");
    }
  }
  const replay = a.bed && a.bed.replay;
  const pa = a.steps[k];
  const pb = b.steps[k];
  if (!linesDiffer || !replay || !replay.fromPrinted || !pa || !pb || !pa.model || !pb.model)
    return null;
  const ma = replay.fromPrinted(pa.model);
  const mb = replay.fromPrinted(pb.model);
  if (!ma || !mb) return null;
  return described(a, "printed", "printed", [ma, mb], [null, null]);
}

// Two state reports (either may be missing) read into models; reports of two kinds are set side
// by side unmarked.
function compared(a, x, b, y, source) {
  const models = [stateModel(a, x), stateModel(b, y)];
  if (x && y && x.kind !== y.kind) {
    return {
      kind: x.kind + "/" + y.kind,
      source: source,
      text: "the left run reports its " + x.kind + " where the right reports its " + y.kind,
      models: models,
      states: [x, y],
      focus: [null, null]
    };
  }
  return described(a, (x || y).kind, source, models, [x, y]);
}

// Two models of one kind, each marked where it differs from the other (the bed's differing),
// and the first difference in the bed's words: the right model's against the left's (or the
// left's, where the right has nothing to mark), or the bed's differ (the right model against the
// left as against the one it should be).
function described(a, kind, source, models, states) {
  const replay = (a.bed && a.bed.replay) || {};
  const [left, right] = models;
  const focus = [
    left && replay.differing ? replay.differing(left, right) : null,
    right && replay.differing ? replay.differing(right, left) : null
  ];
  let text = focus[1] && focus[1].first ? "the right run's " + kind + ": " + focus[1].first :
      focus[0] && focus[0].first        ? "the left run's " + kind + ": " + focus[0].first :
                                          "";
  if (!text && left && right && replay.differ) text = replay.differ(right, left, true);
  if (!states[0] && states[1]) text = "only the right run reports its " + kind;
  if (states[0] && !states[1]) text = "only the left run reports its " + kind;
  if (!text) text = "the two " + kind + " reports differ";
  return {kind: kind, source: source, text: text, models: models, states: states, focus: focus};
}

// How the two sides differ at compare step k (a side past its last step held at its last), or
// null where they agree: {step, lines: [left, right], structure, ended}, ended being a sentence
// at the last step when the runs ended differently.
export function differenceAt(a, b, k) {
  const count = stepCount(a, b);
  const lines = differingLines(a, b, k);
  const structure = differingStructures(a, b, k, lines !== null);
  const ended = k === count - 1 && !sameEnd(a.ended || {}, b.ended || {}) ?
      "the left run ended with " + endedText(a.ended) + ", the right with " + endedText(b.ended) :
      "";
  if (!lines && !structure && !ended) return null;
  return {step: k, count: count, lines: lines, structure: structure, ended: ended};
}

// The first compare step at which the two sides differ, or null when they never do.
export function firstDifference(a, b) {
  const count = stepCount(a, b);
  for (let k = 0; k < count; k++) {
    const found = differenceAt(a, b, k);
    if (found) return found;
  }
  return null;
}

const FirstDifference = {
  sideOf: sideOf,
  sideOfRun: sideOfRun,
  stepCount: stepCount,
  differenceAt: differenceAt,
  firstDifference: firstDifference
};
export default FirstDifference;
