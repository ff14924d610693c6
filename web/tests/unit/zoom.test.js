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
