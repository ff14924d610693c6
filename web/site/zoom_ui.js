// The picture's window on the page (zoom.js works it out): the zoom buttons, the wheel, a pinch,
// dragging and the keys.

import {$} from "./dom.js";
import {state} from "./page_state.js";
import Zoom from "./zoom.js";

// The region, in drawing units, of the current step's marked elements (null if none).
function hotRegion(svg) {
  const hot = svg.querySelectorAll("[data-hot]");
  const matrix = svg.getScreenCTM();
  if (!hot.length || !matrix) return null;
  const inverse = matrix.inverse();
  const point = svg.createSVGPoint();
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const el of hot) {
    const r = el.getBoundingClientRect();
    for (const [x, y] of [[r.left, r.top], [r.right, r.bottom]]) {
      point.x = x;
      point.y = y;
      const p = point.matrixTransform(inverse);
      x0 = Math.min(x0, p.x);
      y0 = Math.min(y0, p.y);
      x1 = Math.max(x1, p.x);
      y1 = Math.max(y1, p.y);
    }
  }
  return {x: x0, y: y0, width: x1 - x0, height: y1 - y0};
}

// The picture's viewBox set from the view: the whole drawing fitted to the panel, or the zoomed
// window onto it (moved to the current step's nodes when they are out of it).
export function applyView(reveal) {
  const svg = $("picture").querySelector("svg");
  if (!svg || !state.box) return;
  const view = state.view || Zoom.fit();
  if (reveal && view.scale > 1) state.view = Zoom.reveal(state.box, view, hotRegion(svg));
  const v = Zoom.viewBox(state.box, state.view || view);
  svg.setAttribute("viewBox", [v.x, v.y, v.width, v.height].map((n) => +n.toFixed(2)).join(" "));
  const zoomed = state.view && state.view.scale > 1;
  $("zoom-out").disabled = !zoomed;
  $("zoom-fit").disabled = !zoomed;
  $("picture").dataset.zoom = zoomed ? state.view.scale.toFixed(2) : "fit";
}

export function setView(view) {
  state.view = view;
  applyView(false);
}

// Wheel and buttons zoom, keys (+, -, 0; Shift with the arrows pans) and dragging pan.
export function initZoom() {
  const box = $("picture");
  const view = () => state.view || Zoom.fit();
  $("zoom-in").onclick = () => setView(Zoom.zoom(view(), 1.5));
  $("zoom-out").onclick = () => setView(Zoom.zoom(view(), 1 / 1.5));
  $("zoom-fit").onclick = () => setView(Zoom.fit());
  // The point under the pointer, as fractions of the whole drawing.
  const at = (event) => {
    const svg = box.querySelector("svg");
    const matrix = svg && svg.getScreenCTM();
    if (!matrix || !state.box) return [undefined, undefined];
    const point = svg.createSVGPoint();
    point.x = event.clientX;
    point.y = event.clientY;
    const p = point.matrixTransform(matrix.inverse());
    return [(p.x - state.box.x) / state.box.width, (p.y - state.box.y) / state.box.height];
  };
  box.addEventListener("wheel", (event) => {
    if (!box.querySelector("svg")) return;
    event.preventDefault();
    const [px, py] = at(event);
    setView(Zoom.zoom(view(), Math.pow(1.0015, -event.deltaY), px, py));
  }, {passive: false});
  // One pointer drags a zoomed picture; two (fingers) pinch, zooming about their midpoint.
  const pointers = new Map();
  let drag = null;
  let pinch = 0;  // the fingers' last distance apart
  const spread = () => {
    const [a, b] = Array.from(pointers.values());
    return {
      d: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
      mid: {clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2}
    };
  };
  box.addEventListener("pointerdown", (event) => {
    pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
    try {
      box.setPointerCapture(event.pointerId);
    } catch (e) {
      // a pointer the browser no longer knows: nothing to capture
    }
    drag = null;
    pinch = 0;
    if (pointers.size === 2)
      pinch = spread().d;
    else if (pointers.size === 1 && view().scale > 1)
      drag = {x: event.clientX, y: event.clientY};
  });
  box.addEventListener("pointermove", (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
    if (pinch && pointers.size === 2) {
      const now = spread();
      const [px, py] = at(now.mid);
      if (now.d > 0) setView(Zoom.zoom(view(), now.d / pinch, px, py));
      pinch = now.d;
    } else if (drag) {
      const dx = (drag.x - event.clientX) / box.clientWidth;
      const dy = (drag.y - event.clientY) / box.clientHeight;
      drag = {x: event.clientX, y: event.clientY};
      setView(Zoom.pan(view(), dx, dy));
    }
  });
  const lift = (event) => {
    pointers.delete(event.pointerId);
    drag = null;
    pinch = 0;
  };
  box.addEventListener("pointerup", lift);
  box.addEventListener("pointercancel", lift);
}

// The zoom keys, wherever the focus is but in a text field: true if the key was one.
export function zoomKey(event) {
  const view = state.view || Zoom.fit();
  const pans =
      {ArrowRight: [0.25, 0], ArrowLeft: [-0.25, 0], ArrowDown: [0, 0.25], ArrowUp: [0, -0.25]};
  if (event.key === "+" || event.key === "=") {
    setView(Zoom.zoom(view, 1.5));
  } else if (event.key === "-") {
    setView(Zoom.zoom(view, 1 / 1.5));
  } else if (event.key === "0") {
    setView(Zoom.fit());
  } else if (event.shiftKey && event.key in pans) {
    setView(Zoom.pan(view, pans[event.key][0], pans[event.key][1]));
  } else {
    return false;
  }
  return true;
}
