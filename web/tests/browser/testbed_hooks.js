// The browser tests' window onto the page, `window.testbed`: the last run's exact bytes, its frames
// and what each one shows, an Explore session and a comparison as the C++ reported them, and the
// offline store's readiness. The page never loads this module: the tests' server serves it from the
// site's root and adds it to index.html after the page's own module (web.js), so its imports
// name the page's modules as the page does and get the very instances the page runs.
import Beds from "./beds.js";
import {Compare, compareCount, comparePlayer, showCompareStep} from "./compare.js";
import {Explore, exploreCounters, exploreRun, exploreZeros, stateLine} from "./explore.js";
import {newExploreSession, setMode} from "./explore_ui.js";
import {picturePng, pictureSvg} from "./export.js";
import {addFileEditor} from "./inputs.js";
import {linkNow} from "./links.js";
import {Offline} from "./offline.js";
import {state} from "./page_state.js";
import {practiceNow} from "./practice_ui.js";
import {PROGRAMS} from "./program_table.js";
import Svg from "./svg.js";
import Trace from "./trace.js";
import {drawPicture, frameCount, frameSvg, player, showFrame} from "./view.js";
import Zoom from "./zoom.js";
import {setView, shownWindow} from "./zoom_ui.js";

const $ = (id) => document.getElementById(id);

// For the browser tests: what the session holds, as the C++ reported it.
function exploreTestHelpers() {
  const stateLines = () => Explore.lastStates.map((s) => stateLine(s));
  return {
    ready: () => Explore.busy === 0 && Explore.frames !== null,
    busy: () => Explore.busy,
    program: () => Explore.program,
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

// For the browser tests: the two sides of a comparison.
function compareTestHelpers() {
  const side = (s) => ({
    program: s.program,
    answer: s.answer,
    states: s.states.map((x) => stateLine(x)),
    afterState: s.frames && s.frames.after.state ? stateLine(s.frames.after.state) : "",
    made: (() => {
      const out = {};
      const last = s.ops.length ? s.ops[s.ops.length - 1].made : exploreZeros();
      Trace.OPERATIONS.forEach((name, k) => {
        if (last[k] || s.totals[k]) out[name] = [last[k], s.totals[k]];
      });
      return out;
    })(),
    marks: s.frames ? s.frames.marks : 0,
    problems: s.frames ? s.frames.problems.map((p) => p.text) : [],
    frames: s.length(),
    ops: s.ops.length
  });
  return {
    ready: () =>
        Compare.busy === 0 && Compare.left.frames !== null && Compare.right.frames !== null,
    left: () => side(Compare.left),
    right: () => side(Compare.right),
    count: compareCount,
    step: () => Compare.step,
    showStep: showCompareStep,
    showLast: () => {
      comparePlayer.pause();
      showCompareStep(compareCount() - 1);
    },
    note: () => Compare.note
  };
}

// For the browser tests: the last run's exact bytes, its frames and what each one shows.
const testbed = {
  state: state,
  programs: PROGRAMS,
  addFile: (path, bytes) => addFileEditor(path, Uint8Array.from(bytes)),
  clearFiles: () => $("files").replaceChildren(),
  showStep: showFrame,
  fit: () => setView(Zoom.fit()),
  // The window on a picture, in drawing units.
  shownWindow: shownWindow,
  // The step shown drawn anew, a picture of its own (the page may have drawn it in place).
  freshPicture: () => frameSvg(state.timeline.bed, state.timeline.frame(state.frame)),
  link: linkNow,
  pictureSvg: pictureSvg,
  picturePng: async () => {
    const png = await picturePng();
    return png ? Array.from(new Uint8Array(await png.arrayBuffer())) : [];
  },
  frameCount: frameCount,
  describe: () => Svg.describe(document.querySelector("#picture svg")),
  // Any picture read back from its data- attributes (Svg.describe).
  describeElement: (svg) => Svg.describe(svg),
  // The operations the marks count, in the order of a frame's counts.
  operations: Trace.OPERATIONS,
  // A bed's model drawn as a step would draw it (a table larger than the programs make, say).
  drawModel: (program, model, focus) =>
      drawPicture(Beds[program], {kind: "model", model: model, focus: focus}, program + " picture"),
  explore: exploreTestHelpers(),
  compare: compareTestHelpers(),
  // Practice: the exercise, its questions, the one put and the answers so far.
  practice: practiceNow,
  // What frame f of the shown run is, straight from its log: a mark's operation, values and site
  // (a session's frames say it of themselves), else its kind.
  markAt: (f) => state.timeline.step(f),
  setMode: setMode,
  // Settles (true) once the service worker holds what the page loaded.
  offlineReady: () => Offline.ready
};

window.testbed = testbed;
export default testbed;
