// Practice mode: the learner predicts each step of a run and the run grades it. The Practice panel
// picks the run (practice.js) and the kinds of step to ask; the player plays the run and stops
// before each asked step, whose question is put on the picture before it (the elements the step
// touches, picked by pointer, touch or keyboard) or as a few printed lines to choose from; the
// answer is checked by practice_answers.js against what the C++ marked or printed. The score,
// the summary of what was missed most, the results saved as JSON or CSV, and the exercise's link
// (#practice=, through the page's "Copy link").

import {$} from "./dom.js";
import {Explore, exploreSeedField} from "./explore.js";
import ExploreOps from "./explore_ops.js";
import {buildJob} from "./inputs.js";
import {settings, state, TRACE_BLOCK} from "./page_state.js";
import Playback from "./player.js";
import {GENERATED_SEED, generatedLines, jobOfRun, runInWorker, runOfJob, sampleRun, scriptLines, sessionRun, SOURCES} from "./practice.js";
import Answers from "./practice_answers.js";
import Share from "./share.js";
import Source from "./source.js";
import Svg from "./svg.js";
import {frameSvg, showFrame, showProblems, showTrace} from "./view.js";
import Zoom from "./zoom.js";
import {pictureWindow} from "./zoom_ui.js";

const Practice = {
  exercise: null,     // {program, source, kinds, step}
  prepared: null,     // {key, timeline, texts}
  questions: [],      // the frames asked about, in order
  next: 0,            // the index in questions of the next one
  asking: null,       // the question put: {frame, kind, question, result, site}
  picked: new Set(),  // the ids (or, for a printed step, the line) picked
  results: [],
  phase: "idle",  // preparing, playing, asking, right, wrong, done
  stop: 0,        // the frame the player stops at
  then: null,     // what follows when it gets there
  least: 0,       // the slowest speed that reaches it within a few seconds
  revealed: -1,   // how many trace lines are shown
  generation: 0,
  pending: null,  // an exercise a link opens, for the next start
  built: false,
  downloads: [],
};

// ----- the panel ------------------------------------------------------------------------------

function make(tag, attributes, ...children) {
  const el = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes || {})) {
    if (value === null || value === undefined) continue;
    if (key === "text")
      el.textContent = value;
    else
      el.setAttribute(key, String(value));
  }
  el.append(...children);
  return el;
}

function labelled(text, control) {
  return make("label", {}, text + " ", control);
}

// The panel's controls and the question bar above the picture, made once.
function buildPanel() {
  if (Practice.built) return;
  Practice.built = true;
  const panel = $("practice");
  const source = make("select", {id: "practice-source"});
  for (const [value, name] of SOURCES) source.append(make("option", {value: value, text: name}));
  const kinds = make("select", {id: "practice-kind"});
  for (const [name, word] of ExploreOps.KINDS)
    kinds.append(make("option", {value: word, text: name}));
  panel.append(
      make("h2", {id: "practice-heading", text: "Practice"}),
      make("div", {class: "row"}, labelled("Source", source)),
      make("div", {id: "practice-source-hint", class: "hint"}),
      make(
          "div", {id: "practice-session-box", hidden: ""},
          make(
              "label",
              {for: "practice-script", text: "Session script"
              }),
          make("textarea", {id: "practice-script", rows: 5, spellcheck: "false"})),
      make(
          "div", {id: "practice-generated-box", class: "row", hidden: ""},
          labelled(
              "Size",
              make("input", {id: "practice-size", type: "number", min: 1, max: 1000, value: 12})),
          labelled("Kind", kinds),
          labelled(
              "Input seed",
              make("input", {id: "practice-input-seed", type: "text", size: 8, value: "7"})),
          labelled("Then", make("select", {id: "practice-then"}))),
      make("fieldset", {id: "practice-kinds"}, make("legend", {text: "Steps to ask"})),
      make(
          "div", {class: "row"},
          labelled(
              "Start at step",
              make("input", {id: "practice-start", type: "number", min: 1, value: 1}))),
      make(
          "div", {class: "row"},
          make(
              "button",
              {id: "practice-begin", type: "button", class: "primary", text: "Start exercise"}),
          make("span", {id: "practice-status", role: "status"})));
  const ask = make(
      "div", {id: "practice-ask", hidden: ""},
      make("div", {id: "practice-question", "aria-live": "polite"}),
      make(
          "div",
          {id: "practice-choices", role: "group", "aria-label": "Next printed line", hidden: ""}),
      make(
          "div", {class: "row"},
          make(
              "button",
              {id: "practice-check", type: "button", class: "primary", text: "Check answer"}),
          make("button", {id: "practice-again", type: "button", text: "Try again"}),
          make("button", {id: "practice-move-on", type: "button", text: "Move on"}),
          make("button", {id: "practice-continue", type: "button", text: "Continue"}),
          make("button", {id: "practice-end", type: "button", text: "End exercise"}),
          // The outcome says the score; the score itself is not said again.
          make(
              "span",
              {id: "practice-score", role: "status", "aria-label": "Score", "aria-live": "off"})),
      make("div", {id: "practice-outcome", role: "status", "aria-label": "Outcome"}),
      make("section", {id: "practice-summary", "aria-label": "Summary", hidden: ""}));
  $("picture").before(ask);
  source.onchange = showSource;
  $("practice-begin").onclick = () => startExercise(panelExercise());
  $("practice-check").onclick = check;
  $("practice-again").onclick = tryAgain;
  $("practice-move-on").onclick = moveOn;
  $("practice-continue").onclick = moveOn;
  $("practice-end").onclick = finish;
  // The picture's answerable elements: picked by pointer or touch (a tap or a click that did not
  // drag; the zoom's pointer capture sends the click to the panel, so the element is the one the
  // pointer went down on) and by keyboard.
  const box = $("picture");
  let down = null;
  box.addEventListener("pointerdown", (event) => {
    const el = event.target.closest ? event.target.closest("[data-answer-id]") : null;
    down = el ? {el: el, x: event.clientX, y: event.clientY} : null;
  }, {capture: true});
  box.addEventListener("click", (event) => {
    const was = down;
    down = null;
    if (!was || Practice.phase !== "asking") return;
    if (Math.hypot(event.clientX - was.x, event.clientY - was.y) > 10) return;
    toggle(was.el.dataset.answerId);
    was.el.focus({preventScroll: true});
  });
  box.addEventListener("keydown", pictureKey);
}

// The Source control's own fields: the session's script, the generated input's.
function showSource() {
  const program = $("program").value;
  const info = ExploreOps.PROGRAMS[program] || {operations: []};
  const generated = $("practice-source").querySelector("option[value=generated]");
  generated.disabled = !info.generate;
  if (!info.generate && $("practice-source").value === "generated")
    $("practice-source").value = "sample";
  const kind = $("practice-source").value;
  $("practice-session-box").hidden = kind !== "session";
  $("practice-generated-box").hidden = kind !== "generated";
  $("practice-source-hint").textContent = kind === "input" ?
      "The files, typed answers, arguments and seed of Run mode's Input panel." :
      kind === "session"   ? "A session's script, as Explore's \"Copy script\" gives it." :
      kind === "generated" ? "A session that generates the input, then runs the operation chosen." :
                             "";
  const then = $("practice-then");
  if (then.dataset.program !== program) {
    then.dataset.program = program;
    then.replaceChildren(make("option", {value: "", text: "nothing more"}));
    for (const op of info.operations)
      if (!op[2] && op[1] !== "clear") then.append(make("option", {value: op[1], text: op[0]}));
  }
}

// The exercise the panel's fields describe.
function panelExercise() {
  const program = $("program").value;
  const kind = $("practice-source").value;
  let source = {kind: "sample"};
  if (kind === "input") source = {kind: "input", run: runOfJob(buildJob())};
  if (kind === "session") source = {kind: "session", script: $("practice-script").value};
  if (kind === "generated") {
    source = {
      kind: "generated",
      size: Math.max(1, Math.min(1000, Math.floor(Number($("practice-size").value)) || 1)),
      inputKind: $("practice-kind").value,
      seed: $("practice-input-seed").value.trim(),
      then: $("practice-then").value
    };
  }
  // No checkboxes yet (a program just chosen): the run's own kinds, once it is made.
  const boxes = Array.from($("practice-kinds").querySelectorAll("input[type=checkbox]"));
  const kinds = boxes.length ? boxes.filter((c) => c.checked).map((c) => c.value) : null;
  const start = Math.max(0, Math.floor(Number($("practice-start").value) || 1) - 1);
  return {program: program, source: source, kinds: kinds, step: start};
}

// The panel's fields set to an exercise's (a link's).
function showExercise(exercise) {
  const s = exercise.source;
  $("practice-source").value = s.kind;
  if (s.kind === "session") $("practice-script").value = s.script;
  showSource();
  if (s.kind === "generated") {
    $("practice-size").value = s.size;
    $("practice-kind").value = s.inputKind;
    $("practice-input-seed").value = s.seed;
    $("practice-then").value = s.then;
  }
  $("practice-start").value = exercise.step + 1;
}

// The kinds of step the run has, each a checkbox with how many the run holds.
function showKinds(counts, chosen) {
  const box = $("practice-kinds");
  box.replaceChildren(make("legend", {text: "Steps to ask"}));
  const kinds = Array.from(counts.keys())
                    .sort(
                        (a, b) => (a === Answers.PRINTED) - (b === Answers.PRINTED) ||
                            (Answers.label(a) < Answers.label(b) ? -1 : 1));
  for (const kind of kinds) {
    const id = "practice-kind-" + kind;
    const box2 =
        make("input", {type: "checkbox", id: id, value: kind, "aria-describedby": id + "-count"});
    box2.checked = chosen.includes(kind);
    box.append(make("div", {class: "kind"}, make("label", {for: id
                    }, box2, " " + Answers.label(kind)), make("span", {
                      id: id + "-count",
                      class: "hint",
                      text: counts.get(kind) + " in this run"
                    })));
  }
  if (!kinds.length)
    box.append(make("div", {class: "hint", text: "This run has no step to ask about."}));
}

// ----- the run shown ---------------------------------------------------------------------------

// The trace's lines shown up to n (the lines the program has printed by the step shown).
function reveal(n) {
  const lines = state.lines;
  const from = Practice.revealed < 0 ? 0 : Math.min(Practice.revealed, n);
  const to = Practice.revealed < 0 ? lines.length : Math.max(Practice.revealed, n);
  for (let i = from; i < to && i < lines.length; i++) {
    lines[i].hidden = i >= n;
    // A block of lines none of which is shown is hidden too (else it keeps its place's height).
    if (i % TRACE_BLOCK === 0 && lines[i].parentElement) lines[i].parentElement.hidden = i >= n;
  }
  Practice.revealed = n;
}

function revealAll() {
  if (Practice.revealed >= 0) reveal(state.lines.length);
  Practice.revealed = -1;
}

function show(i) {
  showFrame(i);
  if (state.timeline) reveal(Answers.revealedLines(state.timeline.frame(state.frame)));
}

// A session's trace: its commands, printed lines and answers, one element a line.
function showSessionTrace(texts) {
  const frag = document.createDocumentFragment();
  let block = null;
  state.lines = texts.map((t, i) => {
    if (i % TRACE_BLOCK === 0) {
      block = make("div", {class: "block"});
      frag.append(block);
    }
    const el = make("span", {class: "line" + (t.kind ? " " + t.kind : ""), text: t.text});
    block.append(el);
    return el;
  });
  state.lit = [];
  $("trace").replaceChildren(frag);
}

// The run an exercise is made on, run (or kept from the last start when it is still shown).
async function prepare(exercise) {
  const key = JSON.stringify(
      [exercise.program, exercise.source], (k, v) => (v instanceof Uint8Array ? Array.from(v) : v));
  const kept = Practice.prepared;
  if (kept && kept.key === key && state.timeline === kept.timeline) return kept;
  const program = exercise.program;
  const source = exercise.source;
  state.build++;
  Practice.revealed = -1;
  if (source.kind === "sample" || source.kind === "input") {
    const run = source.kind === "sample" ? sampleRun(program) : source.run;
    let result;
    try {
      result = await runInWorker(jobOfRun(program, run));
    } catch (error) {
      return {error: "the run failed: " + error.message};
    }
    await showTrace(result.stdout, program, result.log);
    if (!state.timeline) return {error: "the run printed nothing"};
    const texts = state.lines.map((l) => l.textContent);
    return {key: key, timeline: state.timeline, texts: texts};
  }
  const script = source.kind === "session" ? scriptLines(source.script, exploreSeedField()) :
                                             {seed: GENERATED_SEED, lines: generatedLines(source)};
  const made = await sessionRun(program, script.seed, script.lines);
  if (made.error) return {error: "the session failed: " + made.error};
  state.timeline = made.frames;
  state.view = null;
  showSessionTrace(made.texts);
  showProblems(made.frames.problems);
  $("notes").textContent = made.frames.marks.toLocaleString("en") + " inner step(s) in " +
      made.frames.operations.length + " operation(s)";
  return {key: key, timeline: made.frames, texts: made.texts.map((t) => t.text)};
}

// ----- the exercise ----------------------------------------------------------------------------

// An exercise begun: its run prepared, the kinds it asks (those of the exercise that the run
// has; none given, or none it has: every kind of inner step it has), its questions planned from
// its step on.
export async function startExercise(exercise) {
  const generation = ++Practice.generation;
  player.pause();
  Practice.phase = "preparing";
  Practice.exercise = exercise;
  Practice.asking = null;
  Practice.results = [];
  Practice.picked = new Set();
  $("practice-question").textContent = "";
  $("practice-outcome").textContent = "";
  $("practice-choices").replaceChildren();
  document.body.dataset.practice = "preparing";
  $("practice-status").textContent = "Preparing the run…";
  showBar();
  const prepared = await prepare(exercise);
  if (generation !== Practice.generation) return;
  if (prepared.error) {
    Practice.phase = "idle";
    $("practice-status").textContent = "No exercise: " + prepared.error + ".";
    document.body.dataset.practice = "failed";
    showBar();
    return;
  }
  Practice.prepared = prepared;
  const timeline = prepared.timeline;
  if (!prepared.byKind) {
    // Each kind's steps, and the kinds a learner can be asked: the pictures before a few of
    // each drawn aside to see that they show what the steps name.
    prepared.byKind = Answers.framesByKind(timeline);
    const choicesAt = (f) =>
        Answers.choicesOf(Svg.pickable(frameSvg(timeline.bed, timeline.frame(f - 1))));
    prepared.counts = Answers.offered(prepared.byKind, choicesAt, 8, (f) => timeline.step(f));
  }
  const counts = prepared.counts;
  // No kinds given, or none this run has (another source's): every kind of inner step it has.
  let kinds = (exercise.kinds || []).filter((k) => counts.has(k));
  const fallBack = !exercise.kinds || (exercise.kinds.length > 0 && kinds.length === 0);
  if (fallBack) kinds = Array.from(counts.keys()).filter((k) => k !== Answers.PRINTED);
  const asked = exercise.kinds;
  exercise.kinds = kinds;
  showKinds(counts, kinds);
  const start = Math.min(exercise.step, Math.max(0, prepared.timeline.length() - 1));
  Practice.questions = Answers.plan(prepared.byKind, kinds, start);
  Practice.next = 0;
  $("practice-status").textContent = Practice.questions.length.toLocaleString("en") +
      " step(s) to ask about" +
      (!kinds.length         ? ": no kind of step chosen" :
           fallBack && asked ? " (the run has none of the kinds chosen: every kind it has)" :
                               "");
  show(start);
  advance();
}

// On to the next question: the frames before it played (the question's own frame is not shown
// before it is answered), or to the end and the summary.
function advance() {
  const timeline = state.timeline;
  while (Practice.next < Practice.questions.length &&
         Practice.questions[Practice.next] <= state.frame)
    Practice.next++;
  const q = Practice.questions[Practice.next];
  if (q === undefined) {
    playTo(timeline.length() - 1, finish);
  } else {
    playTo(q - 1, () => ask(q));
  }
}

// Plays from the frame shown to frame `stop`, then runs `then` (at once when already there, or
// when motion is reduced).
function playTo(stop, then) {
  const generation = Practice.generation;
  Practice.phase = "playing";
  document.body.dataset.practice = "playing";
  showBar();
  Practice.stop = stop;
  Practice.then = () => {
    if (generation === Practice.generation) then();
  };
  if (state.frame >= stop || settings.reducedMotion) {
    if (state.frame !== stop) show(stop);
    Practice.then();
    return;
  }
  // However far the next question is, it comes within a few seconds.
  const gap = stop - state.frame;
  Practice.least = Math.min(Playback.MAX_VALUE, 25 * Math.log10(Math.max(1, gap / 3)));
  player.play();
}

const player = new Playback.Player({
  count: () => Practice.stop + 1,
  current: () => state.frame,
  show: show,
  speed: () => Math.max(Number($("speed").value), Practice.least || 0),
  changed: (playing) => {
    if (!playing && Practice.phase === "playing" && state.frame >= Practice.stop && Practice.then)
      Practice.then();
  },
});

// The question of frame q, put on the picture of the frame before it; a step that names nothing
// the picture shows is passed over.
function ask(q) {
  const timeline = state.timeline;
  const step = timeline.step(q);
  const kind = Answers.askedAs(step);
  let question = null;
  if (kind === Answers.PRINTED) {
    const from = Answers.revealedLines(timeline.frame(q - 1));
    question = Answers.printedQuestion(Practice.prepared.texts, from, timeline.frame(q).last, q);
  } else if (kind) {
    const drawn = Svg.pickable($("picture").querySelector("svg"));
    question = Answers.markQuestion(step.operation, step.values, Answers.choicesOf(drawn));
  }
  if (!question) {
    Practice.next++;
    advance();
    return;
  }
  Practice.asking = {
    frame: q,
    kind: kind,
    question: question,
    site: step.site || null,
    result: null,
    names: new Map()
  };
  Practice.picked = new Set();
  Practice.phase = "asking";
  document.body.dataset.practice = "asking";
  if (kind === Answers.PRINTED) {
    showChoices(question);
  } else {
    decorate(question);
    // Every element a question may ask for in view: the whole picture, not the part a readable
    // size shows (the learner zooms in by hand).
    pictureWindow.set(Zoom.fit(pictureWindow.frame || {}));
  }
  const number = Practice.results.length + 1;
  $("practice-question").textContent = "Question " + number + ", step " + (q + 1) + ": " +
      (kind === Answers.PRINTED ?
           "the program prints a line. " :
           "a" + (/^[aeiou]/.test(kind) ? "n " : " ") + kind + " comes next. ") +
      question.ask +
      (kind === Answers.PRINTED ?
           " Choose it below." :
           " Pick " + question.count + " on the picture, then Check answer.");
  $("practice-outcome").textContent = "";
  showBar();
  focusQuestion();
}

// The picture's answerable elements made buttons that toggle, named by what they hold.
function decorate(question) {
  const svg = $("picture").querySelector("svg");
  if (!svg) return;
  // A question on the picture: the next step draws a picture of its own.
  Svg.forget(svg);
  svg.setAttribute("role", "group");
  svg.setAttribute(
      "aria-label",
      "The picture before step " + (Practice.asking.frame + 1) + ": pick " + question.count);
  let first = true;
  for (const drawn of Svg.pickable(svg)) {
    const id = Answers.choicesOf([drawn])[0].id;
    const el = drawn.element;
    el.dataset.answerId = id;
    el.setAttribute("role", "button");
    el.setAttribute("aria-label", drawn.name);
    el.setAttribute("aria-pressed", "false");
    el.setAttribute("tabindex", first ? "0" : "-1");
    first = false;
    Practice.asking.names.set(id, Practice.asking.names.get(id) || drawn.name);
  }
}

// The lines to choose from, each a button.
function showChoices(question) {
  const box = $("practice-choices");
  box.replaceChildren();
  for (const line of question.choices) {
    const button =
        make("button", {type: "button", class: "choice", "aria-pressed": "false", text: line});
    button.onclick = () => {
      if (Practice.phase !== "asking") return;
      Practice.picked = new Set([line]);
      for (const b of box.children) b.setAttribute("aria-pressed", b === button ? "true" : "false");
      showBar();
    };
    box.append(button);
  }
}

function elementsOf(id) {
  return $("picture").querySelectorAll("[data-answer-id=\"" + CSS.escape(id) + "\"]");
}

function toggle(id) {
  if (Practice.phase !== "asking") return;
  if (Practice.picked.has(id))
    Practice.picked.delete(id);
  else
    Practice.picked.add(id);
  for (const el of elementsOf(id)) {
    const on = Practice.picked.has(id);
    el.setAttribute("aria-pressed", on ? "true" : "false");
    outline(el, "chosen", on);
  }
  showBar();
}

// A frame drawn around an element: the learner's pick (dashed) or the right answer (double).
function outline(el, what, on) {
  const old = el.querySelector(":scope > .practice-" + what);
  if (old) old.remove();
  if (!on) return;
  const box = el.getBBox();
  const pad = what === "answer" ? 9 : 4;
  const rect = (extra, width) => Svg.el("rect", {
    class: "practice-" + what,
    x: box.x - pad - extra,
    y: box.y - pad - extra,
    width: box.width + 2 * (pad + extra),
    height: box.height + 2 * (pad + extra),
    fill: "none",
    stroke: Svg.palette[what],
    "stroke-width": width,
    "stroke-dasharray": what === "chosen" ? "8 5" : null,
    "pointer-events": "none"
  });
  if (what === "answer") {
    const g = Svg.el("g", {class: "practice-answer"}, rect(0, 3), rect(6, 3));
    el.append(g);
  } else {
    el.append(rect(0, 4));
  }
}

// Arrow keys move among the picture's elements, Home and End to the first and last; Enter and
// Space pick.
function pictureKey(event) {
  const el = event.target.closest ? event.target.closest("[data-answer-id]") : null;
  if (!el || Practice.phase !== "asking") return;
  const all = Array.from($("picture").querySelectorAll("[data-answer-id]"));
  const at = all.indexOf(el);
  let to = -1;
  if (event.key === "ArrowRight" || event.key === "ArrowDown")
    to = Math.min(all.length - 1, at + 1);
  else if (event.key === "ArrowLeft" || event.key === "ArrowUp")
    to = Math.max(0, at - 1);
  else if (event.key === "Home")
    to = 0;
  else if (event.key === "End")
    to = all.length - 1;
  else if (event.key === "Enter" || event.key === " ") {
    toggle(el.dataset.answerId);
    event.preventDefault();
    return;
  } else {
    return;
  }
  if (event.shiftKey) return;  // Shift and an arrow pan the picture
  event.preventDefault();
  el.setAttribute("tabindex", "-1");
  all[to].setAttribute("tabindex", "0");
  all[to].focus();
}

// Focus to the question's first element or line when the learner was on the bar or the picture.
function focusQuestion() {
  const active = document.activeElement;
  if (active && active !== document.body && !$("practice-ask").contains(active) &&
      !$("picture").contains(active))
    return;
  const target = Practice.asking.kind === Answers.PRINTED ?
      $("practice-choices").querySelector("button") :
      $("picture").querySelector("[data-answer-id][tabindex=\"0\"]");
  if (target) target.focus({preventScroll: true});
}

function namesOf(ids) {
  return ids.map((id) => Practice.asking.names.get(id) || id);
}

// The answer checked: the first answer of a question is its score; right, the step plays; wrong,
// the right answer is shown on the picture with what the step does and the C++ line that marks it.
function check() {
  const a = Practice.asking;
  if (Practice.phase !== "asking" || !a || !Practice.picked.size) return;
  const picked =
      a.kind === Answers.PRINTED ? Array.from(Practice.picked)[0] : Array.from(Practice.picked);
  const graded = Answers.grade(a.question, picked);
  const printed = a.kind === Answers.PRINTED;
  const chosen = printed ? [picked] : namesOf(picked);
  const expected = printed ? graded.answer : namesOf(graded.answer);
  if (!a.result) {
    a.result = {
      question: Practice.results.length + 1,
      step: a.frame + 1,
      kind: a.kind,
      values: a.question.values || [],
      right: graded.right,
      tries: 1,
      chosen: chosen,
      expected: expected
    };
    Practice.results.push(a.result);
  } else {
    a.result.tries++;
  }
  const s = Answers.score(Practice.results);
  const counted = a.result.tries > 1 ? " (counted as missed: the first answer was not)" : "";
  if (graded.right) {
    Practice.phase = "right";
    document.body.dataset.practice = "right";
    $("practice-outcome").textContent = "Right" + counted + ": " + expected.join(", ") + ". " +
        explanation() + " Score: " + s.right + " of " + s.asked + ".";
    show(a.frame);
  } else {
    Practice.phase = "wrong";
    document.body.dataset.practice = "wrong";
    if (printed) {
      for (const b of $("practice-choices").children)
        if (b.textContent === a.question.answer) b.dataset.answer = "1";
    } else {
      for (const id of graded.answer)
        for (const el of elementsOf(id)) {
          el.dataset.answerRight = "1";
          outline(el, "answer", true);
        }
    }
    $("practice-outcome").textContent = "Not right: the answer is " + expected.join(", ") +
        " (marked on the " + (printed ? "list" : "picture") + "). " + explanation() +
        " Score: " + s.right + " of " + s.asked + ".";
  }
  showBar();
  const next = graded.right ? $("practice-continue") : $("practice-again");
  next.focus({preventScroll: true});
}

// What the step does (marks.js), with its values and the C++ statement its mark names (the
// Source pane's current line).
function explanation() {
  const a = Practice.asking;
  const site = a.site;
  const source = site ? settings.sources[site.file] : undefined;
  if (source === undefined) return Answers.explain(a.kind, a.question.values || [], site, null);
  const line = Source.namedLine(source, site.line);
  return Answers.explain(
      a.kind, a.question.values || [], Object.assign({}, site, {line: line}),
      source.split("\n")[line - 1]);
}

// The question put again as it was first put: nothing picked, the answer not shown.
function tryAgain() {
  if (Practice.phase !== "wrong") return;
  for (const el of $("picture").querySelectorAll("[data-answer-right]")) {
    delete el.dataset.answerRight;
    outline(el, "answer", false);
  }
  Practice.phase = "asking";
  document.body.dataset.practice = "asking";
  if (Practice.asking.kind === Answers.PRINTED) {
    Practice.picked = new Set();
  } else {
    for (const id of Array.from(Practice.picked)) toggle(id);
  }
  for (const b of $("practice-choices").children) {
    delete b.dataset.answer;
    b.setAttribute("aria-pressed", "false");
  }
  $("practice-outcome").textContent = "Try again: " + Practice.asking.question.ask;
  showBar();
  focusQuestion();
}

// On past the question (its step plays on the way).
function moveOn() {
  if (Practice.phase !== "right" && Practice.phase !== "wrong") return;
  Practice.asking = null;
  Practice.next++;
  $("practice-choices").replaceChildren();
  advance();
}

// The exercise's end: the score, the kinds missed most, the results to save.
function finish() {
  if (Practice.phase === "idle" || Practice.phase === "preparing") return;
  Practice.phase = "done";
  Practice.generation++;
  player.pause();
  Practice.asking = null;
  document.body.dataset.practice = "done";
  revealAll();
  $("practice-choices").replaceChildren();
  const sum = Answers.summary(Practice.results);
  const box = $("practice-summary");
  const rows = sum.byKind.map(
      (k) => make(
          "tr", {}, make("th", {scope: "row", text: k.label}), make("td", {text: k.asked}),
          make("td", {text: k.wrong})));
  const missed = sum.missed.length ? "Missed most: " +
          sum.missed.map((k) => k.label + " (" + k.wrong + " of " + k.asked + ")").join(", ") +
          "." :
      sum.asked ? "Nothing missed." :
                  "";
  for (const url of Practice.downloads) URL.revokeObjectURL(url);
  const save = (name, type, text, file) => {
    const url = URL.createObjectURL(new Blob([text], {type: type}));
    Practice.downloads.push(url);
    return make("a", {href: url, download: file, class: "button", text: name});
  };
  const exercise = Practice.exercise;
  const base = exercise.program + "-practice";
  box.replaceChildren(
      make("h3", {text: "Summary"}), make("p", {
        text: "Exercise done: " + sum.right + " right of " + sum.asked + " asked, best streak " +
            sum.best + ". " + missed
      }),
      sum.byKind.length ? make(
                              "table", {"aria-label": "Answers by kind of step"},
                              make(
                                  "thead", {},
                                  make(
                                      "tr", {}, make("th", {scope: "col", text: "kind of step"}),
                                      make("th", {scope: "col", text: "asked"}),
                                      make("th", {scope: "col", text: "missed"}))),
                              make("tbody", {}, ...rows)) :
                          "",
      make(
          "div", {class: "row"},
          save(
              "Save results (JSON)", "application/json",
              Answers.resultsJson(linkExercise(), Practice.results), base + ".json"),
          save(
              "Save results (CSV)", "text/csv", Answers.resultsCsv(Practice.results),
              base + ".csv")));
  $("practice-question").textContent = "";
  $("practice-outcome").textContent =
      "Exercise done: " + sum.right + " right of " + sum.asked + " asked. " + missed;
  showBar();
}

// The bar's buttons and score for the phase.
function showBar() {
  const phase = Practice.phase;
  const asking = phase === "asking";
  $("practice-ask").hidden =
      phase === "idle" && !Practice.results.length && !$("practice-outcome").textContent;
  $("practice-check").hidden = !asking;
  $("practice-check").disabled = !Practice.picked.size;
  $("practice-again").hidden = phase !== "wrong";
  $("practice-move-on").hidden = phase !== "wrong";
  $("practice-continue").hidden = phase !== "right";
  $("practice-end").hidden =
      !(asking || phase === "right" || phase === "wrong" || phase === "playing");
  $("practice-choices").hidden =
      !Practice.asking || Practice.asking.kind !== Answers.PRINTED || phase === "done";
  $("practice-summary").hidden = phase !== "done";
  const s = Answers.score(Practice.results);
  $("practice-score").textContent = s.right + " right of " + s.asked + " asked, streak " + s.streak;
}

// ----- the mode, links and tests ----------------------------------------------------------------

// The exercise as a link holds it, at the step shown.
function linkExercise() {
  const e = Practice.exercise;
  return e ? {program: e.program, source: e.source, kinds: e.kinds.slice(), step: state.frame} :
             null;
}

export function practiceLink() {
  const e = linkExercise();
  return e ? location.href.replace(/#.*/, "") + Share.encodePractice(e) : "";
}

// An exercise from the address ({exercise}, {error} or null), to open when Practice starts.
export function practiceFromLink(known) {
  const shared = Share.decodePractice(location.hash);
  if (!shared) return null;
  if (shared.error) return {error: shared.error};
  if (!known(shared.practice.program)) return {error: "the link names no program of this page"};
  Practice.pending = shared.practice;
  return {exercise: shared.practice};
}

// Practice entered (or its program changed): its panel for the program, then an exercise begun:
// a link's, else the panel's (an Explore session of the program fills the script).
export function enterPractice() {
  buildPanel();
  showSource();
  const program = $("program").value;
  if (Explore.program === program && Explore.script && !$("practice-script").value)
    $("practice-script").value = Explore.script;
  // Another program's kinds of step are not this one's.
  if (Practice.exercise && Practice.exercise.program !== program) {
    $("practice-kinds").replaceChildren(make("legend", {text: "Steps to ask"}));
    $("practice-script").value = "";
  }
  const pending = Practice.pending;
  Practice.pending = null;
  if (pending) {
    showExercise(pending);
    return startExercise(pending);
  }
  return startExercise(panelExercise());
}

export function leavePractice() {
  if (!Practice.built) return;
  Practice.generation++;
  player.pause();
  Practice.phase = "idle";
  Practice.asking = null;
  Practice.prepared = null;
  revealAll();
  $("practice-ask").hidden = true;
  document.body.dataset.practice = "";
}

// For the browser tests: the exercise as it stands.
export function practiceNow() {
  const a = Practice.asking;
  return {
    phase: Practice.phase,
    exercise: linkExercise(),
    questions: Practice.questions.slice(),
    asking: a ? {frame: a.frame, kind: a.kind, question: a.question} : null,
    results: Practice.results.map((r) => Object.assign({}, r)),
    texts: Practice.prepared ? Practice.prepared.texts : [],
    revealed: Practice.revealed
  };
}
