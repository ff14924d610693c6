// Two recorded runs of one case side by side (Compare, "Recorded runs side by side"): each side's
// printed step, its lines, its picture and its counters, the two stepped together by printed step
// (a side with fewer steps held at its last), and "First difference", which goes to the first
// step where the printed lines or the structures the C++ reported differ (first_difference.js):
// there the two differing lines are shown, and each picture is drawn from the structure its run
// reported with every node, bar, bin or cell that differs from the other's marked, as the bed
// compares the two models. Nothing is run: the page draws what the two files hold.

import {$} from "./dom.js";
import FirstDifference from "./first_difference.js";
import {aboutRun} from "./recorded_run.js";
import {counterRows, frameSvg} from "./view.js";
import Zoom from "./zoom.js";

export const Records = {
  sides: [],   // [left, right]: each a first_difference.js side, with its run and file's name
  step: 0,     // the printed step shown
  first: null  // the first difference (null: none)
};

const NAMES = ["left", "right"];

// The two runs' sides, their Timelines replayed (in slices, the page staying responsive) for the
// counters; answers the first difference.
export async function showRecordPair(runs, names, maxMarks) {
  const sides = runs.map((run, i) => {
    const side = FirstDifference.sideOfRun(run, maxMarks);
    side.run = run;
    side.fileName = names[i];
    return side;
  });
  for (const side of sides) {
    await side.timeline.build(() => new Promise((resolve) => setTimeout(resolve, 0)));
    // Each printed step's frame in its Timeline.
    side.frames = [];
    side.timeline.order.forEach((entry, f) => {
      if (entry < 0) side.frames[-entry - 1] = f;
    });
  }
  Records.sides = sides;
  Records.first = FirstDifference.firstDifference(sides[0], sides[1]);
  for (const [i, side] of sides.entries()) {
    const prefix = "records-" + NAMES[i];
    $(prefix + "-title").textContent =
        (i === 0 ? "Left: " : "Right: ") + side.run.program + ", " + side.run.build + " build";
    $(prefix + "-about").textContent = side.fileName + ": " + aboutRun(side.run);
  }
  const [a, b] = runs;
  const notes = [];
  if (a.caseName !== b.caseName)
    notes.push("The two runs are of different cases (" + a.caseName + ", " + b.caseName + ").");
  if (JSON.stringify(a.inputs) !== JSON.stringify(b.inputs))
    notes.push("Their inputs differ: the two runs are not of the same case.");
  $("records-note").textContent = notes.join(" ");
  showRecordStep(0);
  return Records.first;
}

export function recordStepCount() {
  return Records.sides.length ? FirstDifference.stepCount(Records.sides[0], Records.sides[1]) : 0;
}

export function showRecordStep(index) {
  const count = recordStepCount();
  if (!count) return;
  const k = Math.max(0, Math.min(count - 1, index));
  Records.step = k;
  const [a, b] = Records.sides;
  const difference = FirstDifference.differenceAt(a, b, k);
  $("records-timeline").max = count - 1;
  $("records-timeline").value = k;
  $("records-step-label").textContent = "printed step " + (k + 1) + " of " + count;
  Records.sides.forEach((side, i) => drawSide(side, i, k, difference));
  showDifference(k, difference);
}

export function showFirstDifference() {
  if (Records.first) {
    showRecordStep(Records.first.step);
  } else {
    showRecordStep(recordStepCount() - 1);
    $("records-difference")
        .replaceChildren(line(
            "summary",
            "The two runs do not differ: the same printed lines, the same structures and the same " +
                "end."));
  }
}

function drawSide(side, i, k, difference) {
  const prefix = "records-" + NAMES[i];
  const at = Math.min(k, side.steps.length - 1);
  const step = side.steps[at];
  const frame = side.frames[at] === undefined ? null : side.timeline.frame(side.frames[at]);
  $(prefix + "-step").textContent = "printed step " + (at + 1) + " of " + side.steps.length +
      (at < k ? " (its last)" : "") + ": " + step.title;
  // The step's lines, the one that differs marked.
  const shown = difference && difference.lines && at === k ? difference.lines[i] : null;
  const lines = [];
  for (let n = step.first; n <= step.last && n < side.lines.length; n++) {
    const el = document.createElement("span");
    el.className = "line";
    el.dataset.line = n + 1;
    el.textContent = side.lines[n];
    if (n === shown) el.dataset.differs = "1";
    lines.push(el);
  }
  const pane = $(prefix + "-lines");
  pane.replaceChildren(...lines);
  const marked = lines.find((el) => el.dataset.differs);
  pane.scrollTop = marked ? Math.max(0, marked.offsetTop - pane.offsetTop - 30) : 0;
  // The picture: where the structures differ, the one this run reported, marked where it differs
  // from the other's; else the step as the Run mode draws it.
  const structure = difference && difference.structure;
  let svg = null;
  if (structure && structure.models[i]) {
    svg = side.bed.view(structure.models[i], structure.focus[i], step.model);
    svg.dataset.differs = "1";
  } else if (frame) {
    svg = frameSvg(side.bed, frame);
  }
  const box = $(prefix + "-picture");
  if (svg) {
    svg.setAttribute("preserveAspectRatio", "xMidYMid meet");
    svg.setAttribute("role", "img");
    svg.setAttribute(
        "aria-label",
        side.run.program + " (" + side.run.build + "), printed step " + (at + 1) + ": " +
            (structure && structure.focus[i] ? structure.focus[i].note : step.title));
    box.replaceChildren(svg);
    fitToDrawing(svg);
  } else {
    box.replaceChildren();
  }
  $(prefix + "-counters")
      .replaceChildren(
          ...(frame ? counterRows(frame, (op, n) => frame.counts[n] || frame.sinceStep[n]) : []));
}

// The picture's window widened to all that is drawn (a long note), so nothing is cut.
function fitToDrawing(svg) {
  const declared = svg.viewBox.baseVal;
  let drawn = null;
  try {
    drawn = svg.getBBox();
  } catch (e) {
    drawn = null;
  }
  const box = Zoom.contentBox(
      {x: declared.x, y: declared.y, width: declared.width, height: declared.height}, drawn);
  svg.setAttribute("viewBox", [box.x, box.y, box.width, box.height].join(" "));
}

function line(kind, text) {
  const el = document.createElement("p");
  el.dataset.kind = kind;
  el.textContent = text;
  return el;
}

// The difference at step k in words: which step, the two differing lines (or that a side's step
// has none there), the structures and the ends.
function showDifference(k, difference) {
  const box = $("records-difference");
  if (!difference) {
    box.replaceChildren(line(
        "summary",
        "Printed step " + (k + 1) + ": the same printed lines and the same structures on both " +
            "sides."));
    return;
  }
  const first = Records.first && Records.first.step === k;
  const parts = [line(
      "summary",
      (first ? "First difference: printed step " : "Printed step ") + (k + 1) + " of " +
          difference.count + (first ? "." : " differs."))];
  if (difference.lines) {
    Records.sides.forEach((side, i) => {
      const n = difference.lines[i];
      const at = Math.min(k, side.steps.length - 1);
      const text = n === null ? "its step " + (at + 1) + " has no line there (it ends at line " +
              (side.steps[at].last + 1) + ")" :
                                "line " + (n + 1) + ": " + JSON.stringify(side.lines[n]);
      const el = line("line", (i === 0 ? "Left, " : "Right, ") + text);
      el.dataset.side = NAMES[i];
      if (n !== null) el.dataset.line = n + 1;
      parts.push(el);
    });
  }
  if (difference.structure)
    parts.push(line("structure", "The structures differ: " + difference.structure.text + "."));
  if (difference.ended) parts.push(line("ended", "The ends differ: " + difference.ended + "."));
  box.replaceChildren(...parts);
}

export function closeRecordPair() {
  Records.sides = [];
  Records.first = null;
  for (const name of NAMES) {
    for (const part of ["-lines", "-picture", "-counters"])
      $("records-" + name + part).replaceChildren();
  }
  $("records-difference").replaceChildren();
}

export function initRecordPair() {
  $("records-first").onclick = () => showRecordStep(0);
  $("records-prev").onclick = () => showRecordStep(Records.step - 1);
  $("records-next").onclick = () => showRecordStep(Records.step + 1);
  $("records-last").onclick = () => showRecordStep(recordStepCount() - 1);
  $("records-first-difference").onclick = showFirstDifference;
  $("records-timeline").oninput = () => showRecordStep(Number($("records-timeline").value));
}
