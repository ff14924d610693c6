// The Mode control and the Explore panel's controls: the Key field and a button per operation
// (explore_ops.js), a whole command line, generated inputs, the session's seed and its script.
// What the controls run goes to the session (explore.js); the page's picture, source, counters
// and player show its frames.

import {Compare, compareControls, comparePlayer, compareQueue, compareRun, compareStart, initCompare, showCompareStep} from "./compare.js";
import {$} from "./dom.js";
import {Explore, exploreRun, exploreSeedField, exploreStart} from "./explore.js";
import ExploreOps from "./explore_ops.js";
import {loadSample} from "./inputs.js";
import {state} from "./page_state.js";
import {enterPractice, leavePractice, practiceFromLink} from "./practice_ui.js";
import {PROGRAMS} from "./program_table.js";
import {run, stopRun} from "./run.js";
import Share from "./share.js";
import {player, showFrame} from "./view.js";

function exploreControls() {
  const program = $("program").value;
  const info = ExploreOps.PROGRAMS[program];
  const box = $("explore-ops");
  box.replaceChildren();
  if (!info) return;
  for (const operation of info.operations) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = operation[0];
    button.dataset.command = operation[1];
    button.onclick = () => exploreRun(ExploreOps.commandLine(operation, $("explore-key").value));
    box.append(button);
  }
  $("explore-hint").textContent = info.hint;
  $("explore-generate").hidden = !info.generate;
}

// The script's lines to replay: a first line `seed N` gives the session's seed.
function scriptLines(text) {
  const lines = String(text).split(/\r?\n/).filter((l) => l.trim() !== "");
  let seed = null;
  const m = lines.length ? /^\s*seed\s+(\d+)\s*$/.exec(lines[0]) : null;
  if (m) {
    seed = Number(m[1]);
    lines.shift();
  }
  return {seed: seed, lines: lines};
}

export function newExploreSession(lines, seed) {
  const s = seed === undefined || seed === null ? exploreSeedField() : seed;
  $("explore-seed").value = String(s);
  return exploreStart($("program").value, s, lines || []);
}

// Run, Explore, Compare or Practice: the panels each shows; entering Explore or Compare starts a
// session, entering Practice an exercise, entering Run runs the program. Opening recorded runs
// (records_ui.js), the page shows the mode's panels only: every run and session going is dropped,
// and nothing is run or started.
export function setMode(mode, opening) {
  $("mode").value = mode;
  document.body.dataset.mode = mode;
  const exploring = mode === "explore";
  const comparing = mode === "compare";
  const practising = mode === "practice";
  $("inputs").hidden = exploring || comparing || practising;
  $("practice").hidden = !practising;
  $("explore").hidden = !exploring;
  $("compare").hidden = !comparing;
  $("compare-view").hidden = !comparing;
  $("records-view").hidden = true;
  $("counter-since").textContent = exploring ? "this operation" : "this step";
  $("counter-total").textContent = exploring ? "session so far" : "run so far";
  player.pause();
  comparePlayer.pause();
  if (!practising) leavePractice();
  if (exploring || comparing || practising || opening) {
    // A run still going or being prepared is dropped.
    stopRun("");
    state.runs++;
    state.build++;
  }
  if (!comparing || opening) {
    Compare.generation++;
    Compare.left.close();
    Compare.right.close();
  }
  if (opening) {
    Explore.generation++;
    return Promise.resolve();
  }
  if (exploring) {
    exploreControls();
    return newExploreSession();
  }
  Explore.generation++;
  if (comparing) {
    compareControls();
    return compareStart();
  }
  if (practising) return enterPractice();
  run();
  return Promise.resolve();
}

function initExplore() {
  const kinds = $("explore-kind");
  for (const [name] of ExploreOps.KINDS) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    kinds.append(option);
  }
  $("mode").onchange = () => setMode($("mode").value);
  // Another program chosen while exploring starts a session of it.
  const runProgram = $("program").onchange;
  $("program").onchange = () => {
    if ($("mode").value === "compare") return undefined;
    if ($("mode").value === "practice") {
      loadSample();
      return enterPractice();
    }
    if ($("mode").value !== "explore") return runProgram();
    loadSample();
    exploreControls();
    return newExploreSession();
  };
  const runTyped = () => {
    const line = $("explore-line").value;
    if (line.trim() !== "") exploreRun(line);
  };
  $("explore-run").onclick = runTyped;
  $("explore-line").addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      runTyped();
    }
  });
  $("explore-key").addEventListener("keydown", (event) => {
    // Enter in the Key field runs the first operation that takes a key.
    if (event.key !== "Enter") return;
    event.preventDefault();
    const info = ExploreOps.PROGRAMS[$("program").value];
    const first = info && info.operations.find((o) => o[2] === "key");
    if (first) exploreRun(ExploreOps.commandLine(first, $("explore-key").value));
  });
  $("explore-generate-button").onclick = () => exploreRun(ExploreOps.generateLine(
      $("explore-size").value, $("explore-kind").value, $("explore-input-seed").value));
  $("explore-new").onclick = () => newExploreSession();
  $("explore-copy").onclick = () => {
    const area = $("explore-script");
    area.select();
    if (navigator.clipboard) navigator.clipboard.writeText(area.value).catch(() => {});
    $("explore-script-message").textContent = "Script copied.";
  };
  $("explore-replay").onclick = () => {
    const parsed = scriptLines($("explore-script").value);
    newExploreSession(parsed.lines, parsed.seed);
  };
  Explore.onChange = () => {
    $("explore-script").value = Explore.script;
    $("explore-script-message").textContent = "";
  };
}

// A link to a session: its program, its script replayed, shown at its step.
function openExploreLink() {
  const shared = Share.decodeExplore(location.hash);
  if (!shared) return false;
  const session = shared.session;
  if (!session || !ExploreOps.PROGRAMS[session.program]) {
    $("link-message").textContent = "This link could not be opened (" +
        (shared.error || "the link names no program of this page") + ").";
    return false;
  }
  $("program").value = session.program;
  loadSample();
  $("mode").value = "explore";
  document.body.dataset.mode = "explore";
  $("inputs").hidden = true;
  $("explore").hidden = false;
  $("counter-since").textContent = "this operation";
  $("counter-total").textContent = "session so far";
  stopRun("");
  state.runs++;
  state.build++;
  exploreControls();
  const parsed = scriptLines(session.script);
  newExploreSession(parsed.lines, parsed.seed).then(() => {
    player.pause();
    showFrame(session.step);
  });
  return true;
}

// A link to a comparison: its sessions started again, its lines run, shown at its step. A link
// that cannot be used says why and leaves the page as it opens.
function openCompareLink() {
  const shared = Share.decodeCompare(location.hash);
  if (!shared) return false;
  const session = shared.compare;
  const known = (select, value) => Array.from($(select).options).some((o) => o.value === value);
  let why = shared.error;
  if (!why &&
      (!known("compare-pair", session.pair) || !known("compare-left-sort", session.sorts[0]) ||
       !known("compare-right-sort", session.sorts[1])))
    why = "the link names a pair or sort this page does not have";
  if (why) {
    $("link-message").textContent = "This link could not be opened (" + why + ").";
    return false;
  }
  $("compare-pair").value = session.pair;
  $("compare-left-sort").value = session.sorts[0];
  $("compare-right-sort").value = session.sorts[1];
  $("explore-seed").value = String(session.seed);
  setMode("compare");
  for (const [left, right] of session.lines) compareRun(left, right);
  compareQueue(async () => {
    comparePlayer.pause();
    showCompareStep(session.step);
  });
  return true;
}

// A link to a Practice exercise: its program chosen and the exercise begun in Practice. A link
// that cannot be used says why and leaves the page as it opens.
function openPracticeLink() {
  const shared = practiceFromLink((program) => !!PROGRAMS[program]);
  if (!shared) return false;
  if (shared.error) {
    $("link-message").textContent = "This link could not be opened (" + shared.error + ").";
    return false;
  }
  $("program").value = shared.exercise.program;
  loadSample();
  setMode("practice");
  return true;
}

// Explore's and Compare's controls; then a session's, a comparison's or an exercise's link
// opened, else the mode the address asks for.
export function initModes() {
  initExplore();
  initCompare();
  if (!openExploreLink() && !openCompareLink() && !openPracticeLink()) {
    const wanted = new URLSearchParams(location.search).get("mode");
    if (wanted === "explore" || wanted === "compare" || wanted === "practice") setMode(wanted);
  }
}
