// The Mode control and the Explore panel's controls: the Key field and a button per operation
// (explore_ops.js), a whole command line, generated inputs, the session's seed and its script.
// What the controls run goes to the session (explore.js); the page's picture, source, counters
// and player show its frames.
"use strict";

// Shows an operation's frames in the page's player, from the first step, and plays them.
function showExploreFrames(frames) {
  player.pause();
  state.timeline = frames;
  for (const el of state.lit) el.classList.remove("current");
  state.lit = [];
  state.lines = Explore.lines;
  state.view = null;
  showProblems(frames.problems);
  $("notes").textContent = frames.marks.toLocaleString("en") + " inner step(s) in this operation";
  $("notes").dataset.cut =
      frames.log && (frames.log.cut || frames.log.programLimit !== null) ? "1" : "";
  showFrame(0);
  if (!REDUCED_MOTION && frames.length() > 1)
    player.play();
  else
    showFrame(frames.length() - 1);
}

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

function exploreSeedField() {
  const value = Number($("explore-seed").value);
  return Number.isInteger(value) && value >= 0 && value <= 4294967295 ? value : 0;
}

function newExploreSession(lines, seed) {
  const s = seed === undefined || seed === null ? exploreSeedField() : seed;
  $("explore-seed").value = String(s);
  return exploreStart($("program").value, s, lines || []);
}

// Run, Explore or Compare: the panels each shows; entering Explore or Compare starts a session.
function setMode(mode) {
  $("mode").value = mode;
  document.body.dataset.mode = mode;
  const exploring = mode === "explore";
  const comparing = mode === "compare";
  $("inputs").hidden = exploring || comparing;
  $("explore").hidden = !exploring;
  $("compare").hidden = !comparing;
  $("compare-view").hidden = !comparing;
  $("counter-since").textContent = exploring ? "this operation" : "this step";
  $("counter-total").textContent = exploring ? "session so far" : "run so far";
  player.pause();
  comparePlayer.pause();
  if (exploring || comparing) {
    // A run still going or being prepared is dropped.
    stopRun("");
    state.runs++;
    state.build++;
  }
  if (!comparing) {
    Compare.generation++;
    Compare.left.close();
    Compare.right.close();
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

// For the browser tests: what the session holds, as the C++ reported it.
function exploreTestHelpers() {
  const stateLines = () => Explore.lastStates.map((s) => stateLine(s));
  return {
    ready: () => Explore.busy === 0 && Explore.frames !== null,
    sessions: () => Explore.sessions,
    state: () => {
      const lines = stateLines();
      return lines.length ? lines[lines.length - 1] : "";
    },
    states: stateLines,
    // The last state of each kind reported over the session.
    allStates: () => {
      const last = {};
      for (const op of Explore.ops)
        for (const s of op.states) last[s.kind] = stateLine(s);
      return last;
    },
    answer: () => $("explore-answer").textContent,
    script: () => Explore.script,
    counters: exploreCounters,
    frameCount: frameCount,
    marks: () => (Explore.frames ? Explore.frames.marks : 0),
    // The counts of every operation's marks: this operation's and the session's.
    made: () => {
      const out = {};
      const ops = Explore.ops;
      const last = ops.length ? ops[ops.length - 1].made : exploreZeros();
      Trace.OPERATIONS.forEach((name, k) => {
        if (last[k] || Explore.totals[k]) out[name] = [last[k], Explore.totals[k]];
      });
      return out;
    },
    operations: () =>
        Explore.ops.map((op) => ({line: op.line, answer: op.answer, refused: op.refused})),
    afterState: () => {
      const s = Explore.frames && Explore.frames.after.state;
      return s ? stateLine(s) : "";
    },
    problems: () => (Explore.frames ? Explore.frames.problems.map((p) => p.text) : []),
    showLast: () => {
      player.pause();
      showFrame(frameCount() - 1);
    },
    run: (line) => exploreRun(line),
    start: (seed, lines) => newExploreSession(lines || [], seed),
    traceText: () => Explore.lines.map((l) => l.textContent).join("\n"),
    litLines: () => state.lit.map((l) => l.textContent)
  };
}

initExplore();
initCompare();
window.testbed.explore = exploreTestHelpers();
window.testbed.compare = compareTestHelpers();
window.testbed.setMode = setMode;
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

if (!openExploreLink() && !openCompareLink()) {
  const wanted = new URLSearchParams(location.search).get("mode");
  if (wanted === "explore" || wanted === "compare") setMode(wanted);
}
