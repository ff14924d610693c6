// Compare: two Explore sessions side by side, each in its own worker, given the same input and
// stepped together by one player (step i of each, held at its last step when it has fewer). The
// pairs: the binary search tree against the red-black tree on the same typed letters (generated
// keys differ, and the page says so), two sorts on the same table, the array list against the
// linked list on the same list operations.

import {$} from "./dom.js";
import {exploreSeedField, exploreZeros, operationFrames} from "./explore.js";
import ExploreOps from "./explore_ops.js";
import {settings} from "./page_state.js";
import Playback from "./player.js";
import {Session} from "./session.js";
import Share from "./share.js";
import {counterRows, describePicture, frameSvg, keepFocus} from "./view.js";
import {sideWindow} from "./zoom_ui.js";

// The sorts, by the program that holds them.
const COMPARE_SORTS = [
  ["bubble", "SquareSortBed"], ["insertion", "SquareSortBed"], ["selection", "SquareSortBed"],
  ["merge", "LogSortBed"], ["quick", "LogSortBed"]
];

// One side: a session of one program in its own worker.

function CompareSide(name) {
  this.name = name;  // "Left" or "Right"
  this.program = "";
  this.session = new Session();
  this.seed = 0;
  this.totals = exploreZeros();
  this.frames = null;
  this.answer = "";
  this.states = [];
  this.ops = [];
}

CompareSide.prototype.close = function() {
  this.session.close();
};

CompareSide.prototype.start = async function(program, seed) {
  this.program = program;
  this.seed = seed >>> 0;
  this.session.open(program);
  this.totals = exploreZeros();
  this.frames = null;
  this.ops = [];
  const result = await this.session.ask({
    type: "start",
    program: program,
    seed: this.seed,
    fresh: (ExploreOps.PROGRAMS[program] || {}).fresh || []
  });
  await this.take({line: "seed " + this.seed, answer: "", start: true}, result);
};

CompareSide.prototype.run = async function(line) {
  const result = await this.session.ask({type: "run", line: line});
  await this.take({line: line, answer: result.answer || ""}, result);
};

CompareSide.prototype.take = async function(op, result) {
  if (result.error) {
    this.answer = "error: " + result.error;
    return;
  }
  const frames = await operationFrames(
      this.program, result, op, this.seed, 0, 0, this.totals, op.start ? null : this.frames);
  this.totals = this.totals.map((c, k) => c + frames.made[k]);
  this.frames = frames;
  this.answer = op.answer;
  this.states = result.states;
  this.ops.push({line: op.line, answer: op.answer, made: frames.made});
};

CompareSide.prototype.length = function() {
  return this.frames ? this.frames.length() : 0;
};

export const Compare = {
  left: new CompareSide("Left"),
  right: new CompareSide("Right"),
  step: 0,
  queue: Promise.resolve(),
  busy: 0,
  generation: 0,
  note: "",
  lines: []  // the lines run since the sessions started, [left, right] each (for a link)
};

export function compareCount() {
  return Math.max(Compare.left.length(), Compare.right.length());
}

// Runs a job after the ones before it, the page marked busy meanwhile.
export function compareQueue(job) {
  Compare.busy++;
  document.body.dataset.compare = "busy";
  const done = Compare.queue.then(job, job);
  Compare.queue = done.then(() => {}, () => {});
  return done.finally(() => {
    if (--Compare.busy === 0) document.body.dataset.compare = "ready";
  });
}

// The programs of the pair chosen: [left, right].
function comparePrograms() {
  const pair = $("compare-pair").value;
  if (pair === "trees") return ["BstBed", "RbTreeBed"];
  if (pair === "lists") return ["ArrayListBed", "LinkedListBed"];
  const holder = (sort) => (COMPARE_SORTS.find((s) => s[0] === sort) || [null, "LogSortBed"])[1];
  return [holder($("compare-left-sort").value), holder($("compare-right-sort").value)];
}

// New sessions of the pair, then each side's lines run.
export function compareStart() {
  const generation = ++Compare.generation;
  const [left, right] = comparePrograms();
  const seed = exploreSeedField();
  Compare.note = "";
  return compareQueue(async () => {
    if (generation !== Compare.generation) return;
    Compare.lines = [];
    await Promise.all([Compare.left.start(left, seed), Compare.right.start(right, seed)]);
    compareShown(generation);
  });
}

// One operation on both sides (each its own line), both shown from their first step.
export function compareRun(leftLine, rightLine) {
  const generation = Compare.generation;
  return compareQueue(async () => {
    if (generation !== Compare.generation) return;
    Compare.lines.push([leftLine, rightLine]);
    await Promise.all([Compare.left.run(leftLine), Compare.right.run(rightLine)]);
    compareShown(generation);
  });
}

function compareShown(generation) {
  if (generation !== Compare.generation) return;
  comparePlayer.pause();
  // Each operation opens at a readable size, as Run's and Explore's do.
  sideWindow("left").reset();
  sideWindow("right").reset();
  showCompareStep(0);
  if (!settings.reducedMotion && compareCount() > 1)
    comparePlayer.play();
  else
    showCompareStep(compareCount() - 1);
}

function drawSide(side, index) {
  const prefix = side.name.toLowerCase();
  $("compare-" + prefix + "-title").textContent = side.program;
  const answer = $("compare-" + prefix + "-answer");
  answer.textContent = side.answer;
  answer.dataset.refused = ExploreOps.refused(side.answer) ? "1" : "";
  if (!side.frames) {
    sideWindow(prefix).clear();
    $("compare-" + prefix + "-counters").replaceChildren();
    return;
  }
  const at = Math.max(0, Math.min(side.length() - 1, index));
  const frame = side.frames.frame(at);
  const svg = frameSvg(side.frames.bed, frame, sideWindow(prefix).svg());
  const title = frame.focus && frame.focus.note ? frame.focus.note : frame.title;
  $("compare-" + prefix + "-step").textContent = "step " + (at + 1) + " of " + side.length() +
      (frame.kind === "mark"      ? " (inner step)" :
           frame.kind === "state" ? " (after)" :
                                    "") +
      ": " + title;
  if (svg) {
    describePicture(svg, side.program + ", step " + (at + 1) + ": " + title);
    sideWindow(prefix).show(svg);
  } else {
    sideWindow(prefix).clear();
  }
  $("compare-" + prefix + "-counters")
      .replaceChildren(...counterRows(frame, (op, k) => frame.counts[k] || frame.sinceStep[k]));
}

export function showCompareStep(index) {
  const count = compareCount();
  Compare.step = Math.max(0, Math.min(Math.max(0, count - 1), index));
  $("compare-timeline").max = Math.max(0, count - 1);
  $("compare-timeline").value = Compare.step;
  $("compare-step-label").textContent =
      count ? "step " + (Compare.step + 1) + " of " + count : "no pictures";
  drawSide(Compare.left, Compare.step);
  drawSide(Compare.right, Compare.step);
  $("compare-note").textContent = Compare.note;
}

export const comparePlayer = new Playback.Player({
  count: compareCount,
  current: () => Compare.step,
  show: showCompareStep,
  speed: () => $("speed").value,
  changed: (playing) => keepFocus($("compare-play"), $("compare-pause"), playing)
});

// The pair's buttons: each runs its line on both sides (a sort, each side's own sort).
export function compareControls() {
  const pair = $("compare-pair").value;
  $("compare-sorts").hidden = pair !== "sorts";
  $("compare-generate").hidden = pair === "lists";
  const key = () => $("compare-key").value.trim();
  const both = (command) => () => {
    const line = key() ? command + " " + key() : command;
    return compareRun(line, line);
  };
  const plain = (command) => () => compareRun(command, command);
  let buttons = [];
  if (pair === "trees") {
    buttons = [
      // The typed letters go into both trees, one insertion each: the search tree's records are
      // named by the red-black tree's letters.
      ["Insert", () => compareLetters(key())], ["Inorder", plain("inorder")],
      ["Preorder", plain("preorder")], ["Postorder", plain("postorder")], ["Clear", plain("clear")]
    ];
  } else if (pair === "sorts") {
    buttons = [
      ["Add", both("add")],
      ["Sort", () => compareRun($("compare-left-sort").value, $("compare-right-sort").value)],
      ["Show", plain("show")], ["Clear", plain("clear")]
    ];
  } else {
    buttons = ExploreOps.PROGRAMS.ArrayListBed.operations.map((o) => [o[0], () => {
                                                                const line = ExploreOps.commandLine(
                                                                    o, key());
                                                                return compareRun(line, line);
                                                              }]);
  }
  const box = $("compare-ops");
  box.replaceChildren();
  for (const [name, action] of buttons) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = name;
    button.onclick = action;
    box.append(button);
  }
}

// Each letter of the typed key inserted into both trees (anything else is left out, and said).
function compareLetters(typed) {
  const letters = typed.replace(/[^A-Za-z]/g, "");
  Compare.note = letters === typed ? "" :
      letters                      ? "Only letters go into both trees: " + letters + "." :
                                     "Type letters: each goes into both trees.";
  $("compare-note").textContent = Compare.note;
  let done = Promise.resolve();
  for (const letter of letters)
    done = compareRun("insert " + letter + " 0 0 0", "insert " + letter);
  return done;
}

function compareGenerate() {
  const line = ExploreOps.generateLine(
      $("compare-size").value, $("compare-kind").value, $("compare-input-seed").value);
  const done = compareRun(line, line);
  return done.then(() => {
    if ($("compare-pair").value === "trees") {
      const letters = (Compare.right.answer.split("\n").find((l) => /^Letters:/.test(l)) || "");
      Compare.note = "The two programs generate different keys: RbTreeBed letters (" +
          letters.replace(/^Letters:\s*/, "") + "), BstBed records named K and five digits.";
      $("compare-note").textContent = Compare.note;
    }
  });
}

export function initCompare() {
  for (const id of ["compare-left-sort", "compare-right-sort"]) {
    for (const [sort, program] of COMPARE_SORTS) {
      const option = document.createElement("option");
      option.value = sort;
      option.textContent = sort + " (" + program + ")";
      $(id).append(option);
    }
  }
  $("compare-left-sort").value = "insertion";
  $("compare-right-sort").value = "quick";
  for (const [name] of ExploreOps.KINDS) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    $("compare-kind").append(option);
  }
  $("compare-pair").onchange = () => {
    compareControls();
    compareStart();
  };
  $("compare-left-sort").onchange = compareStart;
  $("compare-right-sort").onchange = compareStart;
  $("compare-generate-button").onclick = compareGenerate;
  $("compare-first").onclick = () => showCompareStep(0);
  $("compare-prev").onclick = () => showCompareStep(Compare.step - 1);
  $("compare-next").onclick = () => showCompareStep(Compare.step + 1);
  $("compare-last").onclick = () => showCompareStep(compareCount() - 1);
  $("compare-play").onclick = () => comparePlayer.play();
  $("compare-pause").onclick = () => comparePlayer.pause();
  $("compare-timeline").oninput = () => showCompareStep(Number($("compare-timeline").value));
  $("compare-copy-link").onclick = () => {
    const link = compareLink();
    $("compare-link").value = link;
    history.replaceState(null, "", link.replace(/^[^#]*/, ""));
    if (navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
    $("compare-link-message").textContent =
        "Link to this comparison at step " + (Compare.step + 1) + " copied.";
  };
}

// The address of this comparison: its pair and sorts, the seed, the lines run and the step shown.
function compareLink() {
  return location.href.replace(/#.*/, "") + Share.encodeCompare({
    pair: $("compare-pair").value,
    sorts: [$("compare-left-sort").value, $("compare-right-sort").value],
    seed: Compare.left.seed,
    lines: Compare.lines,
    step: Compare.step
  });
}
