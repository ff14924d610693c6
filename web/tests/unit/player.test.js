// Playback on a clock and display frames the test moves by hand: Play from the last step starts
// over at the first, no display frame shows a step past the last (however many steps it owes) and
// playing stops there, and the page's Step back and Step forward (buttons and arrow keys) stop at
// the first and the last step.
import assert from "node:assert";
import test from "node:test";

import Playback from "../../site/player.js";

// The browser's clock, display frames and timers, moved only by the test: frame(ms) moves the clock
// on by ms and runs what was asked for the next display frame (timers never fire on their own).
function fakeClock() {
  const clock = {
    now: 0,
    waiting: new Map(),  // display-frame requests not yet run
    last: 0,
    performance: {now: () => clock.now},
    requestAnimationFrame: (callback) => {
      clock.waiting.set(++clock.last, callback);
      return clock.last;
    },
    cancelAnimationFrame: (id) => clock.waiting.delete(id),
    frame: (ms) => {
      clock.now += ms;
      const due = Array.from(clock.waiting.values());
      clock.waiting.clear();
      for (const callback of due) callback(clock.now);
    },
  };
  const timer = () => ++clock.last;
  Object.assign(
      clock,
      {setTimeout: timer, clearTimeout: () => {}, setInterval: timer, clearInterval: () => {}});
  return clock;
}

// The page's modules find the browser's clock, display frames and timers in the global scope: there
// they are the clock's the test uses now.
let clockNow = null;
Object.defineProperty(
    globalThis, "performance",
    {value: {now: () => clockNow.now}, configurable: true, writable: true});
for (const name
         of ["requestAnimationFrame", "cancelAnimationFrame", "setTimeout", "clearTimeout",
             "setInterval", "clearInterval"]) {
  globalThis[name] = (...args) => clockNow[name](...args);
}
function useClock(clock) {
  clockNow = clock;
  return clock;
}

// player.js alone, on a fake clock: its Player over a run of `count` frames that starts at
// `start`, recording every step shown and every change of playing.
function player(count, start, speed) {
  const clock = useClock(fakeClock());
  const seen = {current: start, shown: [], changes: []};
  seen.player = new Playback.Player({
    count: () => count,
    current: () => seen.current,
    show: (i) => {
      seen.shown.push(i);
      seen.current = i;
    },
    speed: () => speed,
    changed: (playing) => seen.changes.push(playing)
  });
  seen.clock = clock;
  return seen;
}

// Speed control values and the steps a second they stand for (the speed label's words).
const ONE_A_SECOND = 0;
const HUNDRED_A_SECOND = 50;
const FASTEST = 100;

test("Play from the last step starts over at the first; from any other step it goes on", () => {
  const cases = [
    {start: 4, shown: [0, 1, 2, 3, 4]},
    {start: 2, shown: [3, 4]},
    {start: 0, shown: [1, 2, 3, 4]},
    {start: 3, shown: [4]},
  ];
  for (const c of cases) {
    const p = player(5, c.start, ONE_A_SECOND);
    p.player.play();
    assert.strictEqual(p.player.playing, true, "start " + c.start);
    for (let t = 0; t < 10; t++) p.clock.frame(1000);
    assert.deepStrictEqual(p.shown, c.shown, "start " + c.start);
    assert.deepStrictEqual(p.changes, [true, false], "start " + c.start);
  }
  // A run with no frames has nothing to play.
  const none = player(0, 0, FASTEST);
  none.player.play();
  none.clock.frame(1000);
  assert.strictEqual(none.player.playing, false);
  assert.deepStrictEqual([none.shown, none.changes], [[], []]);
});

test(
    "no display frame shows a step past the last, however many it owes; playing stops there",
    () => {
      // (count, speed, the time between two display frames): steps owed per display frame from
      // a fraction to millions, and clock jumps that owe one step fewer, as many and one more
      // than are left.
      const cases = [
        {count: 10, speed: FASTEST, ms: 3600 * 1000},
        {count: 10, speed: ONE_A_SECOND, ms: 3600 * 1000},
        {count: 1000, speed: FASTEST, ms: 1000 / 64},
        {count: 7, speed: HUNDRED_A_SECOND, ms: 50},
        {count: 10, speed: ONE_A_SECOND, ms: 8000},
        {count: 10, speed: ONE_A_SECOND, ms: 9000},
        {count: 10, speed: ONE_A_SECOND, ms: 10000},
        {count: 2, speed: FASTEST, ms: 1e9},
      ];
      for (const c of cases) {
        const label = JSON.stringify(c);
        const p = player(c.count, 0, c.speed);
        p.player.play();
        for (let t = 0; t < 2000 && p.clock.waiting.size; t++) {
          p.clock.frame(c.ms);
          assert.ok(p.shown.every((i) => i >= 0 && i <= c.count - 1), label + ": " + p.shown);
          assert.strictEqual(p.player.playing, p.current < c.count - 1, label);
        }
        assert.strictEqual(p.current, c.count - 1, label);
        assert.strictEqual(p.shown[p.shown.length - 1], c.count - 1, label);
        assert.deepStrictEqual(p.changes, [true, false], label);
        // Nothing is asked of the display any more, and a late display frame shows nothing.
        assert.strictEqual(p.clock.waiting.size, 0, label);
        const shown = p.shown.length;
        p.player.tick(p.clock.now + 1e6);
        assert.strictEqual(p.shown.length, shown, label);
      }
    });

test(
    "steps are shown at the speed's pace, the fraction of a step owed kept to the next frame",
    () => {
      // 64 display frames in a second (a power of two, so the sums are exact).
      for (const [speed, steps] of [[ONE_A_SECOND, 1], [HUNDRED_A_SECOND, 100]]) {
        const p = player(1e6, 0, speed);
        p.player.play();
        for (let t = 0; t < 64; t++) p.clock.frame(1000 / 64);
        assert.strictEqual(p.current, steps, "speed " + speed);
        assert.ok(p.player.playing);
      }
    });

test("Pause stops the steps at once, and Play goes on from the step shown", () => {
  const p = player(100, 10, HUNDRED_A_SECOND);
  p.player.play();
  p.clock.frame(100);
  assert.strictEqual(p.current, 20);
  p.player.pause();
  p.clock.frame(1000);
  assert.strictEqual(p.current, 20);
  assert.strictEqual(p.clock.waiting.size, 0);
  // The time paused is not owed.
  p.player.toggle();
  p.clock.frame(100);
  assert.strictEqual(p.current, 30);
  assert.deepStrictEqual(p.changes, [true, false, true]);
});

// ----- the page: its modules on a document of the few elements it uses
// ------------------------------

class PageElement {
  constructor(tagName, id) {
    this.tagName = tagName.toUpperCase();
    this.id = id || "";
    this.children = [];
    this.attributes = new Map();
    this.listeners = {};
    this.dataset = {};
    this.style = {};
    this.value = "";
    this.textContent = "";
    this.hidden = false;
    this.disabled = false;
    this.checked = false;
    const classes = new Set();
    this.classList = {add: (c) => classes.add(c), remove: (c) => classes.delete(c)};
  }
  get lastChild() {
    return this.children[this.children.length - 1] || null;
  }
  append(...children) {
    this.children.push(...children);
  }
  appendChild(child) {
    this.children.push(child);
    return child;
  }
  replaceChildren(...children) {
    this.children = children;
  }
  remove() {}
  focus() {}
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  addEventListener(type, listener) {
    (this.listeners[type] = this.listeners[type] || []).push(listener);
  }
  querySelector() {
    return null;
  }
  querySelectorAll() {
    return [];
  }
}

// A run of `count` frames, each a printed step with nothing to draw; every frame the page asks
// for is recorded (and one outside the run fails the test).
function runOf(count) {
  const asked = [];
  return {
    asked: asked,
    bed: null,
    log: null,
    length: () => count,
    frame: (i) => {
      asked.push(i);
      assert.ok(Number.isInteger(i) && i >= 0 && i < count, "frame " + i + " of " + count);
      return {kind: "printed", title: "step " + i, first: 0, last: -1, site: null, model: null};
    }
  };
}

// The page's modules, imported once; each page below is the page started afresh on a new document.
const {startPage} = await import("../../site/page.js");
const {state} = await import("../../site/page_state.js");
const {showFrame} = await import("../../site/view.js");

// The page opened with no program (no sample run to make), then given the run of `count` frames.
function page(count) {
  const clock = useClock(fakeClock());
  const elements = new Map();
  const element = (id) => {
    if (!elements.has(id)) elements.set(id, new PageElement("div", id));
    return elements.get(id);
  };
  const listeners = {};
  const document = {
    body: new PageElement("body"),
    getElementById: element,
    createElement: (tag) => new PageElement(tag),
    createElementNS: (ns, tag) => new PageElement(tag),
    createTextNode: (text) => ({textContent: text}),
    createDocumentFragment: () => new PageElement("#fragment"),
    querySelector: () => null,
    addEventListener: (type, listener) => (listeners[type] = listeners[type] || []).push(listener)
  };
  class Worker {
    postMessage() {}
    terminate() {}
  }
  Object.assign(globalThis, {
    document: document,
    location: {search: "", hash: "", href: "http://127.0.0.1/"},
    history: {replaceState: () => {}},
    Worker: Worker,
    window: globalThis
  });
  Object.defineProperty(globalThis, "navigator", {value: {}, configurable: true, writable: true});
  startPage({table: [], samples: {}, sources: {}});
  const run = runOf(count);
  state.timeline = run;
  showFrame(0);
  const key = (name) => {
    for (const listener of listeners.keydown) {
      listener({key: name, target: {tagName: "BODY"}, preventDefault: () => {}});
    }
  };
  return {
    run: run,
    clock: clock,
    el: element,
    body: document.body,
    shown: () => state.frame,
    press: (id) => element(id).onclick(),
    key: key
  };
}

test("Step forward stops at the last step and Step back at the first, by button and by key", () => {
  const controls = [
    ["the buttons", (p) => p.press("next"), (p) => p.press("prev")],
    ["ArrowRight and ArrowLeft", (p) => p.key("ArrowRight"), (p) => p.key("ArrowLeft")],
    ["ArrowDown and ArrowUp", (p) => p.key("ArrowDown"), (p) => p.key("ArrowUp")],
  ];
  for (const [name, forward, back] of controls) {
    const p = page(4);
    const visited = [];
    back(p);
    visited.push(p.shown());
    for (let i = 0; i < 6; i++) {
      forward(p);
      visited.push(p.shown());
    }
    assert.strictEqual(p.el("step-label").textContent, "step 4 of 4 (printed)", name);
    assert.strictEqual(p.el("timeline").value, 3, name);
    for (let i = 0; i < 6; i++) {
      back(p);
      visited.push(p.shown());
    }
    assert.deepStrictEqual(visited, [0, 1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0, 0], name);
    assert.strictEqual(p.el("step-label").textContent, "step 1 of 4 (printed)", name);
    assert.strictEqual(p.el("timeline").value, 0, name);
  }
  // A run of one step: neither moves.
  const one = page(1);
  for (const press of ["next", "prev", "last", "first"]) {
    one.press(press);
    assert.strictEqual(one.shown(), 0, press);
  }
});

test("the page's Play from the last step starts over at the first and stops at the last", () => {
  const p = page(6);
  p.el("speed").value = String(FASTEST);
  p.press("last");
  assert.strictEqual(p.shown(), 5);
  p.press("play");
  assert.strictEqual(p.shown(), 0);
  assert.strictEqual(p.body.dataset.playing, "1");
  assert.strictEqual(p.el("play").disabled, true);
  // A display frame an hour late owes millions of steps: the last is shown and playing stops.
  p.clock.frame(3600 * 1000);
  assert.strictEqual(p.shown(), 5);
  assert.strictEqual(p.body.dataset.playing, "");
  assert.deepStrictEqual([p.el("play").disabled, p.el("pause").disabled], [false, true]);
  // An arrow key while playing pauses, then steps.
  p.el("speed").value = String(HUNDRED_A_SECOND);
  p.press("first");
  p.press("play");
  p.clock.frame(20);
  const at = p.shown();
  assert.strictEqual(at, 2);
  p.key("ArrowLeft");
  assert.strictEqual(p.body.dataset.playing, "");
  assert.strictEqual(p.shown(), at - 1);
  p.clock.frame(3600 * 1000);
  assert.strictEqual(p.shown(), at - 1);
});
