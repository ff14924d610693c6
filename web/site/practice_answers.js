// Practice's questions and their answers, read from a run's own steps. A question about an inner
// step asks for the elements of the picture before it that the step's mark names: the positions,
// keys, places or cells its arguments give, matched against what the bed wrote on each drawn
// element (Svg.answerable). A question about a printed step asks for the line the program printed
// next, among a few other lines of the same trace. What is right is always what the C++ marked or
// printed: nothing here compares keys, sorts or walks a structure. Runs in the page and under node.
import {MARKS} from "./marks.js";

// The kind of question about a printed step (every other kind is a mark's name).
const PRINTED = "printed";

// For each mark a learner can be asked about: the arguments that name what it touches on the
// picture (one target each) and the question put. An argument is read by its kind in marks.js (a
// position, a key, or either by its value: a number a position, a text a key), unless the entry
// says how: "places" (a cell's place in the order the cells were taken) or "cell" (a matrix cell
// by its row and column, two arguments).
const TOUCHES = {
  comparison: {targets: ["first", "second"], ask: "Which two does it compare?"},
  swap: {targets: ["first", "second"], ask: "Which two records does it exchange?"},
  move: {targets: ["from", "to"], ask: "Which record is copied, and where to?"},
  replace: {targets: ["from", "to"], ask: "Which node's record is copied, and into which node?"},
  placement: {targets: ["position"], ask: "Where is the record written?"},
  attach: {targets: ["parent"], ask: "Under which node does the new node hang?"},
  undo: {targets: ["position"], ask: "Which placement is taken back?"},
  try: {targets: ["position"], ask: "Where is the key tried?"},
  pivot: {targets: ["position"], ask: "Which record is the pivot?"},
  call: {targets: ["low", "high"], ask: "Which range does the call take (its first and last)?"},
  probe: {targets: ["bin"], ask: "Which bin is probed?"},
  children: {targets: ["position"], ask: "Whose children are looked at?"},
  rotation: {targets: ["key"], ask: "Which node rotates down?"},
  recolor: {targets: ["key"], ask: "Which node is given a colour?"},
  visit: {targets: ["key"], ask: "Which node or item is visited?"},
  copy: {targets: ["key"], ask: "Which node is copied?"},
  link:
      {targets: ["from", "to"], ask: "Which link is set: the node it leaves, the one it reaches?"},
  pop: {targets: ["position"], ask: "Which item is popped?"},
  dequeue: {targets: ["position"], ask: "Which item is taken from the queue?"},
  iterator: {targets: ["position"], ask: "Where does the iterator move?"},
  write: {targets: [{args: ["place"], as: "places"}], ask: "Which cell is written?"},
  read: {targets: [{args: ["place"], as: "places"}], ask: "Which cell is read?"},
  removal: {targets: ["position"], ask: "Which record is taken out?"},
  cell: {targets: [{args: ["row", "column"], as: "cell"}], ask: "Which cell is taken next?"},
  "set-aside": {targets: ["low", "high"], ask: "Which run is set aside (its first and last)?"},
  restore: {targets: ["position"], ask: "Where is the record put back?"},
};

// The marks never asked about, and why: what they name is not an element of the picture before
// them.
const NOT_ASKED = {
  resize: "a capacity, not an element",
  case: "a few words; its subject alone does not say the case",
  push: "the key pushed is not on the picture yet",
  enqueue: "the key enqueued is not on the picture yet",
};

const BY_NAME = new Map(MARKS.map((mark) => [mark.name, mark]));

// A kind's label, as the counters name it ("swaps"), and what the step does.
function label(kind) {
  if (kind === PRINTED) return "printed lines";
  const mark = BY_NAME.get(kind);
  return mark ? mark.counter : kind;
}

function meaning(kind) {
  if (kind === PRINTED) return "A line the program prints.";
  const mark = BY_NAME.get(kind);
  return mark ? mark.meaning : "";
}

// The targets a mark's values name: [{as, value}], one for each argument that names something
// (none: an empty link, a root's parent).
function targetsOf(operation, values) {
  const touches = TOUCHES[operation];
  const mark = BY_NAME.get(operation);
  if (!touches || !mark) return [];
  const out = [];
  for (const target of touches.targets) {
    const args = typeof target === "string" ? [target] : target.args;
    const at = args.map((name) => mark.arguments.findIndex((a) => a.name === name));
    const got = at.map((i) => values[i]);
    if (got.some((v) => v === null || v === undefined)) continue;
    if (typeof target !== "string") {
      out.push({as: target.as, value: target.as === "cell" ? got.join(",") : got[0]});
      continue;
    }
    const kind = mark.arguments[at[0]].kind;
    const as =
        kind === "position or key" ? (typeof got[0] === "number" ? "position" : "key") : kind;
    out.push({as: as, value: as === "key" ? String(got[0]) : got[0]});
  }
  return out;
}

// Whether a drawn element's identity is what a target names.
function matches(identity, target) {
  if (target.as === "places") return !!identity.places && identity.places.includes(target.value);
  return identity[target.as] !== undefined && identity[target.as] === target.value;
}

// An identity's one name among the picture's elements (two drawn elements of one position, the
// heap's node and its array's cell, are one answer).
function identityId(identity) {
  return JSON.stringify(["position", "key", "places", "cell"].map(
      (name) => (identity[name] === undefined ? null : identity[name])));
}

// The answers a picture offers: each identity once, with the name its first element is said by,
// from the elements Svg.pickable reads ({identity, name}).
function choicesOf(elements) {
  const seen = new Map();
  for (const element of elements) {
    const id = identityId(element.identity);
    if (!seen.has(id)) seen.set(id, {id: id, identity: element.identity, name: element.name});
  }
  return Array.from(seen.values());
}

// The question an inner step makes on the picture before it (choices, from choicesOf): the
// targets its mark names among the choices (each the ids that are what it names), the ids of the
// answer, how many the learner picks, the question put; null when the mark names nothing drawn.
function markQuestion(operation, values, choices) {
  const touches = TOUCHES[operation];
  if (!touches) return null;
  const targets = [];
  for (const target of targetsOf(operation, values)) {
    const ids = choices.filter((c) => matches(c.identity, target)).map((c) => c.id);
    if (ids.length) targets.push(ids);
  }
  if (!targets.length) return null;
  const answer = Array.from(new Set(targets.flat()));
  // Two targets that one element answers (a key compared with itself) take one pick.
  const shared = targets.length === 2 && targets[0].some((id) => targets[1].includes(id));
  return {
    kind: operation,
    values: values,
    targets: targets,
    answer: answer,
    count: shared ? 1 : targets.length,
    ask: touches.ask
  };
}

// Whether the ids picked answer the question: each target picked, nothing else, as many picks as
// the question asks for.
function gradeMarks(question, picked) {
  const chosen = Array.from(new Set(picked));
  const right = chosen.length === question.count &&
      chosen.every((id) => question.answer.includes(id)) &&
      question.targets.every((ids) => ids.some((id) => chosen.includes(id)));
  return {right: right, answer: question.answer};
}

// ----- printed steps -----------------------------------------------------------------------

// A number from a text and a salt, for choosing the same lines for the same question every time
// (FNV-1a).
function hash(text, salt) {
  let h = (2166136261 ^ salt) >>> 0;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h >>> 0;
}

// The question a printed step makes: the first line with some text from `from` (the first line
// not yet shown) up to `last` (the step's last line), among up to `others` other lines of the same
// trace, each its own text once blanks are run together (lines that begin like it first). The same
// lines, salt and step give the same choices in the same order. null when the step prints nothing
// new.
function printedQuestion(lines, from, last, salt, others) {
  let at = -1;
  for (let i = Math.max(0, from); i <= last && i < lines.length; i++) {
    if (lines[i].trim() !== "") {
      at = i;
      break;
    }
  }
  if (at < 0) return null;
  const answer = lines[at];
  // Lines told apart by their blanks alone are one choice (they are said alike).
  const said = (line) => line.replace(/\s+/g, " ").trim();
  const head = said(answer).split(" ")[0];
  const seen = new Set([said(answer)]);
  const alike = [];
  const rest = [];
  for (const line of lines) {
    if (line.trim() === "" || seen.has(said(line))) continue;
    seen.add(said(line));
    (said(line).split(" ")[0] === head ? alike : rest).push(line);
  }
  const order = (list) => list.map((line) => [hash(line, salt), line])
                              .sort((a, b) => a[0] - b[0] || (a[1] < b[1] ? -1 : 1))
                              .map((x) => x[1]);
  const wanted = others === undefined ? 3 : others;
  const picked = order(alike).concat(order(rest)).slice(0, wanted);
  const choices = order(picked.concat([answer]));
  return {kind: PRINTED, line: at, answer: answer, choices: choices, ask: "Which line comes next?"};
}

function gradePrinted(question, picked) {
  return {right: picked === question.answer, answer: [question.answer]};
}

function grade(question, picked) {
  return question.kind === PRINTED ? gradePrinted(question, picked) : gradeMarks(question, picked);
}

// How many lines of the trace are printed once frame f is shown: those before the line a mark is
// printed on, all of a printed step's, or as the frame says (a session's operation, its answer).
function revealedLines(frame) {
  if (!frame) return 0;
  if (typeof frame.reveal === "number") return frame.reveal;
  return frame.kind === "mark" ? frame.line : frame.last + 1;
}

// ----- the steps of a run --------------------------------------------------------------------


// The kind a step would be asked as, or "" when it cannot be asked at all.
function askedAs(step) {
  if (step.kind === PRINTED) return PRINTED;
  if (step.kind !== "mark" || !TOUCHES[step.operation]) return "";
  return targetsOf(step.operation, step.values).length ? step.operation : "";
}

// The frames of a run that could be asked about, by kind, each list in order (the first frame
// has no picture before it).
function framesByKind(timeline) {
  const byKind = new Map();
  for (let f = 1; f < timeline.length(); f++) {
    // (a run's or a session's frames say what each is: step(f))
    const kind = askedAs(timeline.step(f));
    if (!kind) continue;
    if (!byKind.has(kind)) byKind.set(kind, []);
    byKind.get(kind).push(f);
  }
  return byKind;
}

// The kinds worth offering, with how many steps of each the run holds: the printed steps, and
// each kind of inner step of which one of a few steps spread over the run (up to `tries`) names
// something on the picture before it (choicesAt(f): the choices of the picture before frame f).
// A kind whose every step names what is not drawn yet (a record placed past the last) is not.
function offered(byKind, choicesAt, tries, stepOf) {
  const out = new Map();
  for (const [kind, frames] of byKind) {
    if (kind === PRINTED) {
      out.set(kind, frames.length);
      continue;
    }
    const count = Math.min(frames.length, tries);
    for (let i = 0; i < count; i++) {
      const f = frames[Math.floor((i * frames.length) / count)];
      const step = stepOf(f);
      if (markQuestion(step.operation, step.values, choicesAt(f))) {
        out.set(kind, frames.length);
        break;
      }
    }
  }
  return out;
}

// The frames to ask about, in order: those after `start` of the kinds given.
function plan(byKind, kinds, start) {
  const out = [];
  for (const kind of new Set(kinds))
    for (const f of byKind.get(kind) || [])
      if (f > start) out.push(f);
  return out.sort((a, b) => a - b);
}

// ----- the score, the summary and the results --------------------------------------------------

// The score of an exercise: each question counts once, by its first answer.
function score(results) {
  let right = 0;
  let streak = 0;
  let best = 0;
  for (const r of results) {
    if (r.right) {
      right++;
      streak++;
      best = Math.max(best, streak);
    } else {
      streak = 0;
    }
  }
  return {right: right, asked: results.length, streak: streak, best: best};
}

// Each kind asked, how often and how often missed, the most missed first.
function summary(results) {
  const kinds = new Map();
  for (const r of results) {
    const k = kinds.get(r.kind) || {kind: r.kind, label: label(r.kind), asked: 0, wrong: 0};
    k.asked++;
    if (!r.right) k.wrong++;
    kinds.set(r.kind, k);
  }
  const byKind = Array.from(kinds.values())
                     .sort(
                         (a, b) => b.wrong - a.wrong || b.wrong / b.asked - a.wrong / a.asked ||
                             (a.label < b.label ? -1 : 1));
  return Object.assign(score(results), {byKind: byKind, missed: byKind.filter((k) => k.wrong)});
}

// The sentence of what a step did, with its values and where the C++ marks it.
function explain(kind, values, site, sourceLine) {
  const said = kind === PRINTED ?
      "" :
      kind + " " + values.map((v) => (v === null ? "none" : v)).join(", ") + ": ";
  const where = site ? " (" + site.file + ", line " + site.line +
          (sourceLine !== undefined && sourceLine !== null ? ": " + sourceLine.trim() : "") + ")" :
                       "";
  return said + meaning(kind) + where;
}

// The results as JSON (the exercise and each answer) and as CSV (one answer a line).
function resultsJson(exercise, results) {
  return JSON.stringify(
      {
        format: "testbed-practice-results",
        version: 1,
        exercise: exercise,
        score: score(results),
        answers: results
      },
      null, 2);
}

function csvField(value) {
  const text = Array.isArray(value) ? value.join(" | ") : String(value);
  return /[",\n\r]/.test(text) ? "\"" + text.replace(/"/g, "\"\"") + "\"" : text;
}

const CSV_COLUMNS = ["question", "step", "kind", "right", "tries", "chosen", "expected"];

function resultsCsv(results) {
  const rows = [CSV_COLUMNS.join(",")];
  results.forEach((r, i) => {
    rows.push([i + 1, r.step, label(r.kind), r.right ? "yes" : "no", r.tries, r.chosen, r.expected]
                  .map(csvField)
                  .join(","));
  });
  return rows.join("\n") + "\n";
}

const PracticeAnswers = {
  PRINTED: PRINTED,
  TOUCHES: TOUCHES,
  NOT_ASKED: NOT_ASKED,
  label: label,
  meaning: meaning,
  targetsOf: targetsOf,
  choicesOf: choicesOf,
  markQuestion: markQuestion,
  printedQuestion: printedQuestion,
  grade: grade,
  revealedLines: revealedLines,
  askedAs: askedAs,
  framesByKind: framesByKind,
  offered: offered,
  plan: plan,
  score: score,
  summary: summary,
  explain: explain,
  resultsJson: resultsJson,
  resultsCsv: resultsCsv
};
export default PracticeAnswers;
