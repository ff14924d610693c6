// The picture's window: the drawn content always inside the fitted box, zoom about a point, panning
// kept within the drawing, the current step brought into view.
import assert from "node:assert";
import path from "node:path";
import test from "node:test";

import Zoom from "../../site/zoom.js";

const near = (a, b) => Math.abs(a - b) < 1e-9;

test("the fitted box holds the declared size and every drawn element", () => {
  const declared = {x: 0, y: 0, width: 400, height: 300};
  const cases = [
    // [drawn, expected box]: a label past the right and top edges, one inside, nothing measured
    [{x: -20, y: 10, width: 500, height: 50}, {x: -24, y: 0, width: 508, height: 300}],
    [{x: 10, y: -15, width: 20, height: 330}, {x: 0, y: -19, width: 400, height: 338}],
    [{x: 10, y: 10, width: 20, height: 20}, declared],
    [null, declared],
    [{x: NaN, y: 0, width: 5, height: 5}, declared],
  ];
  for (const [drawn, want] of cases) {
    assert.deepStrictEqual(Zoom.contentBox(declared, drawn), want, JSON.stringify(drawn));
  }
});

test("zooming keeps the point under the pointer still and the window inside the drawing", () => {
  const box = {x: 0, y: 0, width: 1000, height: 500};
  const before = Zoom.fit();
  const zoomed = Zoom.zoom(before, 4, 0.5, 0.5);
  assert.deepStrictEqual(Zoom.viewBox(box, zoomed), {x: 375, y: 187.5, width: 250, height: 125});
  // About a point off-centre: the drawing's point at 0.6 stays at the same place on screen.
  const v = Zoom.zoom(Zoom.zoom(before, 2, 0.5, 0.5), 2, 0.6, 0.5);
  const wb1 = Zoom.viewBox(box, Zoom.zoom(before, 2, 0.5, 0.5));
  const wb2 = Zoom.viewBox(box, v);
  assert.ok(near((600 - wb1.x) / wb1.width, (600 - wb2.x) / wb2.width));
  // Zooming in at a corner cannot show beyond the drawing; zooming out stops at the whole.
  const corner = Zoom.viewBox(box, Zoom.zoom(before, 8, 0, 0));
  assert.deepStrictEqual([corner.x, corner.y], [0, 0]);
  assert.deepStrictEqual(Zoom.zoom(zoomed, 1 / 100), Zoom.fit());
  assert.strictEqual(Zoom.zoom(before, 1e9).scale, Zoom.MAX_SCALE);
});

test("panning stops at the drawing's edges; fitted, it does nothing", () => {
  const box = {x: -10, y: 0, width: 100, height: 100};
  assert.deepStrictEqual(Zoom.pan(Zoom.fit(), 0.5, -0.5), Zoom.fit());
  const v = Zoom.pan(Zoom.zoom(Zoom.fit(), 2), 10, 0);
  const shown = Zoom.viewBox(box, v);
  assert.strictEqual(shown.x + shown.width, 90);
});

test("a zoomed view moves to the current step's nodes only when they are out of it", () => {
  const box = {x: 0, y: 0, width: 1000, height: 1000};
  const view = Zoom.zoom(Zoom.fit(), 4, 0.5, 0.5);
  const inView = {x: 480, y: 480, width: 40, height: 40};
  const outOfView = {x: 900, y: 40, width: 40, height: 40};
  assert.deepStrictEqual(Zoom.reveal(box, view, inView), view);
  const moved = Zoom.viewBox(box, Zoom.reveal(box, view, outOfView));
  assert.ok(moved.x <= 900 && moved.x + moved.width >= 940, JSON.stringify(moved));
  assert.ok(moved.y <= 40 && moved.y + moved.height >= 80, JSON.stringify(moved));
  assert.deepStrictEqual(Zoom.reveal(box, Zoom.fit(), outOfView), Zoom.fit());
});

// ----- a panel's shape and the readable size

const PANEL = {
  width: 756,
  height: 495
};  // the picture's panel at 1600×900
// The pixels a drawing unit takes in the panel when a view's window is drawn there.
const pixels = (panel, window) =>
    Math.min(panel.width / window.width, panel.height / window.height);

test("the zoom chosen draws the smallest text at the legible size, or shows the whole", () => {
  const cases = [
    // [what, box, panel, smallest text, legible zoom]
    // The BstBed sample's last tree fitted draws its 13-unit names at 2.2 px: 5.08 times that.
    ["a 50-node tree", {x: 0, y: 0, width: 4532, height: 590}, PANEL, 13, 11 / (13 * 756 / 4532)],
    // A thousand sorted keys: a tree as deep as it is wide.
    [
      "a 1,000-node tree", {x: 0, y: 0, width: 50000, height: 70000}, PANEL, 13,
      11 / (13 * 495 / 70000)
    ],
    [
      "a phone", {x: 0, y: 0, width: 4532, height: 590}, {width: 355, height: 506}, 13,
      11 / (13 * 355 / 4532)
    ],
    // Large enough fitted: the whole, not zoomed.
    ["a small tree", {x: 0, y: 0, width: 830, height: 310}, PANEL, 22, 1],
    ["text at exactly the size", {x: 0, y: 0, width: 756, height: 495}, PANEL, 11, 1],
    ["no text", {x: 0, y: 0, width: 4532, height: 590}, PANEL, Infinity, 1],
    ["a hidden panel", {x: 0, y: 0, width: 4532, height: 590}, {width: 0, height: 0}, 13, 1],
  ];
  for (const [what, box, panel, smallest, want] of cases) {
    const frame = Zoom.shape(box, panel, smallest);
    assert.ok(Math.abs(frame.legible - want) < 1e-9, what + ": " + frame.legible + ", not " + want);
    assert.ok(frame.limit >= frame.legible * 4 && frame.limit >= Zoom.MAX_SCALE, what);
    const view = Zoom.readable(box, frame, null, null, null);
    const shown = Zoom.viewBox(box, view);
    if (panel.width > 0 && smallest < Infinity) {
      // What the panel draws: the smallest text at the legible size at least, and no larger than
      // it needs to be when zoomed.
      const px = smallest * pixels(panel, shown);
      assert.ok(px >= Zoom.LEGIBLE_PX - 1e-9, what + ": " + px + " px");
      if (want > 1) assert.ok(px < Zoom.LEGIBLE_PX + 1e-9, what + ": " + px + " px");
      // The window has the panel's shape: no band of the panel left empty beside the drawing
      // when the drawing is larger than the panel both ways.
      assert.ok(
          Math.abs(shown.width / shown.height - panel.width / panel.height) < 1e-9,
          what + ": window " + JSON.stringify(shown));
    }
    assert.strictEqual(Zoom.partial(view), want > 1, what);
  }
});

test(
    "fitted in a panel of another shape, the window is the panel's and holds the whole box", () => {
      const box = {x: -10, y: 5, width: 1240, height: 210};
      for (const panel of [PANEL, {width: 355, height: 506}, {width: 2000, height: 100}]) {
        const frame = Zoom.shape(box, panel, 14);
        const shown = Zoom.viewBox(box, Zoom.fit(frame));
        const where = JSON.stringify(panel) + ": " + JSON.stringify(shown);
        assert.ok(Math.abs(shown.width / shown.height - panel.width / panel.height) < 1e-9, where);
        assert.ok(shown.x <= box.x + 1e-9 && shown.y <= box.y + 1e-9, where);
        assert.ok(shown.x + shown.width >= box.x + box.width - 1e-9, where);
        assert.ok(shown.y + shown.height >= box.y + box.height - 1e-9, where);
        // One way it touches the box's edges exactly (the panel's spare room is the other way).
        assert.ok(
            Math.abs(shown.width - box.width) < 1e-9 || Math.abs(shown.height - box.height) < 1e-9,
            where);
        // Zoomed twice and panned a quarter of the window right: a quarter of its width moved.
        const zoomed = Zoom.zoom(Zoom.fit(frame), 4);
        const a = Zoom.viewBox(box, zoomed), b = Zoom.viewBox(box, Zoom.pan(zoomed, 0.25, 0));
        if (a.width < box.width / 2) assert.ok(Math.abs(b.x - a.x - a.width / 4) < 1e-9, where);
        // A view taken to another panel keeps its zoom and its centre.
        const other = Zoom.reshape(zoomed, Zoom.shape(box, {width: 400, height: 400}, 14));
        assert.strictEqual(other.scale, zoomed.scale);
      }
    });

test("the readable window holds the step's marked elements, keeps its place while it can", () => {
  const box = {x: 0, y: 0, width: 4532, height: 590};
  const frame = Zoom.shape(box, PANEL, 13);
  const node = (x, y) => ({x: x - 30, y: y - 22, width: 60, height: 44});
  const middle = node(2266, 300), rightEdge = node(4500, 560), left = node(40, 30);
  const cases = [
    // [what, region, anchor, the centre shown before, where the window's centre must be across]
    // (the window is nearly the drawing's height: up and down it barely moves)
    ["centred on the marked node", middle, null, null, 2266],
    [
      "at the drawing's edge: the window stops at the edge", rightEdge, null, null,
      4532 - Zoom.viewBox(box, Zoom.fit(frame)).width / (2 * frame.legible)
    ],
    ["nothing marked: the root", null, node(3000, 22), null, 3000],
    ["nothing marked, no elements: the top left corner", null, null, null, null],
    [
      "the node in view where the last step was: the window stays", middle, null, {x: 2100, y: 295},
      2100
    ],
    [
      "the node out of view of the last step's window: the window moves to it", left, null,
      {x: 2100, y: 295}, null
    ],
    ["nothing marked: the last step's place kept", null, node(3000, 22), {x: 1200, y: 295}, 1200],
  ];
  for (const [what, region, anchor, at, want] of cases) {
    const view = Zoom.readable(box, frame, region, anchor, at);
    const shown = Zoom.viewBox(box, view);
    assert.ok(
        13 * pixels(PANEL, shown) >= Zoom.LEGIBLE_PX - 1e-9, what + ": " + JSON.stringify(shown));
    assert.ok(shown.x >= box.x - 1e-9 && shown.x + shown.width <= box.x + box.width + 1e-9, what);
    if (region) {
      assert.ok(
          region.x >= shown.x && region.x + region.width <= shown.x + shown.width &&
              region.y >= shown.y && region.y + region.height <= shown.y + shown.height,
          what + ": " + JSON.stringify(shown));
    }
    if (want !== null) {
      assert.ok(
          Math.abs(shown.x + shown.width / 2 - want) < 1e-6,
          what + ": centred at " + (shown.x + shown.width / 2));
    } else if (!region) {
      assert.ok(Math.abs(shown.x - box.x) < 1e-9, what + ": " + JSON.stringify(shown));
    }
  }
  // A picture whose whole is legible fitted: the whole, whatever is marked.
  const small = {x: 0, y: 0, width: 600, height: 300};
  assert.deepStrictEqual(
      Zoom.readable(small, Zoom.shape(small, PANEL, 13), node(580, 280), null, {x: 10, y: 10}),
      Zoom.fit(Zoom.shape(small, PANEL, 13)));
});

test("the union of rectangles, and a point centred on", () => {
  assert.deepStrictEqual(
      Zoom.union([{x: 10, y: 20, width: 5, height: 5}, {x: -4, y: 30, width: 2, height: 10}]),
      {x: -4, y: 20, width: 19, height: 20});
  assert.strictEqual(Zoom.union([]), null);
  assert.strictEqual(Zoom.union([{x: NaN, y: 0, width: 1, height: 1}]), null);
  const box = {x: 100, y: 0, width: 1000, height: 1000};
  const v = Zoom.centredOn(box, Zoom.zoom(Zoom.fit(), 4), {x: 350, y: 500});
  const shown = Zoom.viewBox(box, v);
  assert.deepStrictEqual([shown.x + shown.width / 2, shown.y + shown.height / 2], [350, 500]);
});

test("the overview's size and the window marked on it", () => {
  const sizes = [
    // [box, room, size]: the whole at the largest scale that fits the room
    [
      {x: 0, y: 0, width: 4532, height: 590}, [200, 72], {width: 200, height: 26, scale: 200 / 4532}
    ],
    [
      {x: 0, y: 0, width: 50000, height: 70000}, [200, 72],
      {width: 51, height: 72, scale: 72 / 70000}
    ],
    [{x: 5, y: 5, width: 100, height: 50}, [200, 72], {width: 144, height: 72, scale: 1.44}],
  ];
  for (const [box, [w, h], want] of sizes) {
    const got = Zoom.overviewSize(box, w, h);
    assert.deepStrictEqual([got.width, got.height], [want.width, want.height], JSON.stringify(box));
    assert.ok(Math.abs(got.scale - want.scale) < 1e-12);
  }
  const box = {x: 0, y: 0, width: 4000, height: 600};
  const scale = 0.05;  // 200 px for the box's width; 8 px are 160 units
  const least = Zoom.MARK_PX / scale;
  const marks = [
    // [what, window, mark]
    [
      "a window inside the box: itself", {x: 1000, y: 100, width: 900, height: 400},
      {x: 1000, y: 100, width: 900, height: 400}
    ],
    [
      "a window taller than the box: the box's height",
      {x: 1000, y: -200, width: 900, height: 1000}, {x: 1000, y: 0, width: 900, height: 600}
    ],
    [
      "a speck: grown about its centre", {x: 2000, y: 300, width: 10, height: 6},
      {x: 2005 - least / 2, y: 303 - least / 2, width: least, height: least}
    ],
    [
      "a speck at the corner: grown, kept inside", {x: 3995, y: 595, width: 5, height: 5},
      {x: 4000 - least, y: 600 - least, width: least, height: least}
    ],
    ["a window larger than the box: the box", {x: -100, y: -100, width: 5000, height: 900}, box],
  ];
  for (const [what, window, want] of marks) {
    const got = Zoom.overviewMark(box, window, scale);
    for (const k of ["x", "y", "width", "height"])
      assert.ok(Math.abs(got[k] - want[k]) < 1e-9, what + ": " + JSON.stringify(got));
  }
});
