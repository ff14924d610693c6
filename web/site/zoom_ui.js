// A picture's window on the page (zoom.js works it out): at a readable size by default (the whole
// when its text is legible fitted, else the current step's region with an overview of the whole),
// the buttons "Zoom in", "Zoom out", "Fit" (the whole, however small) and "Readable size", the
// overview (a click or a drag on it moves the window there), the wheel, a pinch, dragging and the
// keys. The Run and Explore picture is one window; each side of Compare is another.

import {$} from "./dom.js";
import {state} from "./page_state.js";
import Svg from "./svg.js";
import Zoom from "./zoom.js";

// The overview's room, in CSS pixels.
const OVERVIEW_WIDTH = 200;
const OVERVIEW_HEIGHT = 60;
// Where a picture with nothing marked is shown from: a tree's root, else the structure's first
// element (a heap's root, the first bar, bin, list item or cell).
const ROOT = "g.node[data-parent=\"\"]";
const FIRST_ELEMENT = "g.node, g.bar, g.bin, g.item, g.cell";

// The group a picture's window moves: the whole drawing, put in it when the picture is shown. The
// window is the svg's viewBox at the origin (its size: the zoom) and this group's translation (its
// place): moving a viewBox lays out every text of the drawing again, moving a group does not.
const PAN = "window-pan";

// The group of a shown picture that holds its drawing (null if none).
function panOf(svg) {
  const first = svg ? svg.firstElementChild : null;
  return first && first.getAttribute("class") === PAN ? first : null;
}

// The part of a shown picture's drawing on screen, in drawing units: the viewBox's size, from the
// place its pan group's translation gives (the viewBox itself when there is no pan group).
export function shownWindow(svg) {
  const v = svg.viewBox.baseVal;
  const pan = panOf(svg);
  const moved = pan ? pan.transform.baseVal.consolidate() : null;
  const dx = moved ? moved.matrix.e : 0, dy = moved ? moved.matrix.f : 0;
  return {x: v.x - dx, y: v.y - dy, width: v.width, height: v.height};
}

// The smallest rectangle, in drawing units, that holds the given elements as drawn (null if none
// or if the picture is not laid out). `space` is the picture's drawing: its pan group, or an svg.
function regionOf(space, elements) {
  const matrix = space && space.getScreenCTM && space.getScreenCTM();
  if (!elements.length || !matrix) return null;
  const inverse = matrix.inverse();
  const point = (space.ownerSVGElement || space).createSVGPoint();
  const corners = [];
  for (const el of elements) {
    const r = el.getBoundingClientRect();
    for (const [x, y] of [[r.left, r.top], [r.right, r.bottom]]) {
      point.x = x;
      point.y = y;
      const p = point.matrixTransform(inverse);
      corners.push({x: p.x, y: p.y, width: 0, height: 0});
    }
  }
  return Zoom.union(corners);
}

// A point of the screen in drawing units (null if the drawing is not laid out).
function drawingPoint(space, clientX, clientY) {
  const matrix = space && space.getScreenCTM && space.getScreenCTM();
  if (!matrix) return null;
  const point = (space.ownerSVGElement || space).createSVGPoint();
  point.x = clientX;
  point.y = clientY;
  const p = point.matrixTransform(matrix.inverse());
  return {x: p.x, y: p.y};
}

const readableView = (view) => !view || view.readable === true;

// One picture's window. `ids` names its elements: picture (the box the SVG fills), zoomIn,
// zoomOut, fit, readable (the buttons) and overview (the box of the map), and overviewName, the
// map's accessible name (the whole picture drawn small, the window outlined); `store` keeps its
// view (null or {readable, at}: the readable view, `at` the centre it showed last; else a Zoom view
// set by hand) and its box (the drawing's whole extent).
export class PictureWindow {
  constructor(ids, store) {
    this.ids = ids;
    this.store = store;
    this.smallest = Infinity;  // the smallest text of the picture shown, in drawing units
    this.mapOf = null;         // the picture the overview draws
    this.shown = null;         // the Zoom view on screen
    this.frame = null;         // the panel's shape (Zoom.shape)
    this.declared = null;      // the drawing's size as its bed declared it (its first viewBox)
    this.room = null;          // the picture's size on screen, kept in pixels (pin)
    this.twins = null;         // each element of the picture and its copy on the overview
    this.bound = false;
  }

  el(name) {
    return $(this.ids[name]);
  }

  svg() {
    const box = this.el("picture");
    return box ? box.querySelector("svg") : null;
  }

  // A picture in the window: measured (its extent, its smallest text) and its view applied, moved
  // to the step's marked elements. The picture shown, changed in place by its bed, keeps its
  // declared size (its viewBox is the window's now) and its smallest text; the overview follows
  // what changed.
  show(svg) {
    this.bind();
    const box = this.el("picture");
    const again = svg === this.svg() && this.declared;
    if (again) {
      this.declared = Svg.declared(svg) || this.declared;
      this.followOverview(Svg.changes(svg));
    } else {
      const v = svg.viewBox.baseVal;
      this.declared = {x: v.x, y: v.y, width: v.width, height: v.height};
      const pan = Svg.el("g", {class: PAN});
      pan.append(...svg.childNodes);
      svg.append(pan);
      const old = this.svg();
      if (old && this.room && this.room.svg === old) {
        // In the place of the picture before, at its size on screen and its window's: the layout
        // its measure forces is then the only one (a readable window's size follows from the
        // panel's and the text's alone, the same from one picture of a program to the next).
        svg.setAttribute("viewBox", old.getAttribute("viewBox"));
        const place = panOf(old) ? panOf(old).getAttribute("transform") : null;
        if (place) pan.setAttribute("transform", place);
        svg.style.width = old.style.width;
        svg.style.height = old.style.height;
        this.room = {svg: svg, width: this.room.width, height: this.room.height};
        box.replaceChildren(svg);
      } else {
        box.replaceChildren(svg);
        this.pin(svg);
      }
      const around = globalThis.getComputedStyle ? parseFloat(getComputedStyle(svg).fontSize) : 16;
      this.smallest = Svg.smallestText(svg, around > 0 ? around : 16);
      this.mapOf = null;
    }
    let drawn = null;
    try {
      drawn = panOf(svg).getBBox();
    } catch (e) {
      drawn = null;
    }
    this.store.box = Zoom.contentBox(this.declared, drawn);
    this.apply(true);
  }

  // The picture's size on screen, measured as it fills the panel's box and then kept in pixels:
  // a picture whose size follows its box's is laid out again, text and all, whenever anything
  // else on the page is (a step's title, the counters), where one of a fixed size is not. Pinned
  // again whenever the box changes size.
  pin(svg) {
    this.room = null;
    if (!svg || !svg.style || !svg.getBoundingClientRect) return;
    svg.style.width = "";
    svg.style.height = "";
    const r = svg.getBoundingClientRect();
    // Whole pixels, which the layout keeps as they are (a fraction would be rounded, and the
    // picture drawn a hair smaller than its window is worked out for).
    const width = Math.floor(r.width), height = Math.floor(r.height);
    if (!(width > 0 && height > 0)) return;
    svg.style.width = width + "px";
    svg.style.height = height + "px";
    this.room = {svg: svg, width: width, height: height};
  }

  // No picture.
  clear() {
    const box = this.el("picture");
    if (box) box.replaceChildren();
    const overview = this.el("overview");
    if (overview) {
      overview.replaceChildren();
      overview.dataset.shown = "";
    }
    this.shown = null;
    this.mapOf = null;
    this.twins = null;
    this.declared = null;
  }

  // Back to the readable view, from the next picture shown (a new run or operation).
  reset() {
    this.store.view = null;
  }

  // The view set: a Zoom view, or null for the readable one.
  set(view) {
    this.store.view = view;
    this.apply(false);
  }

  // The window applied to the picture: the readable view or the one set by hand, fitted to the
  // panel's shape; with `reveal`, moved to the current step's marked elements when they are out
  // of it.
  apply(reveal) {
    const svg = this.svg();
    const box = this.store.box;
    if (!svg || !box) return;
    const picture = this.el("picture");
    // The drawing's room on screen: the size it is pinned to (its panel's box, in whole pixels).
    const room = this.room && this.room.svg === svg ? this.room :
        svg.getBoundingClientRect                   ? svg.getBoundingClientRect() :
                                                      null;
    const panel = room ? {width: room.width, height: room.height} : {width: 0, height: 0};
    const frame = Zoom.shape(box, panel, this.smallest);
    this.frame = frame;
    const view = this.store.view;
    const pan = panOf(svg);
    let shown;
    if (readableView(view)) {
      const at = view ? view.at : null;
      const region = reveal || !at ? regionOf(pan, svg.querySelectorAll("[data-hot]")) : null;
      const first =
          !region && !at ? svg.querySelector(ROOT) || svg.querySelector(FIRST_ELEMENT) : null;
      shown = Zoom.readable(box, frame, region, first ? regionOf(pan, [first]) : null, at);
      const v = Zoom.viewBox(box, shown);
      this.store.view = {readable: true, at: {x: v.x + v.width / 2, y: v.y + v.height / 2}};
    } else {
      shown = Zoom.reshape(view, frame);
      if (reveal && shown.scale > 1)
        shown = Zoom.reveal(box, shown, regionOf(pan, svg.querySelectorAll("[data-hot]")));
      this.store.view = shown;
    }
    this.shown = shown;
    const v = Zoom.viewBox(box, shown);
    // The size rounded down, so that the text is never drawn a hair under the legible size.
    const down = (n) => Math.floor(n * 100) / 100;
    // The window's size in the viewBox, its place in the drawing's translation, each set only when
    // it changes (a new viewBox lays the whole drawing out again).
    const viewBox = "0 0 " + down(v.width) + " " + down(v.height);
    if (svg.getAttribute("viewBox") !== viewBox) svg.setAttribute("viewBox", viewBox);
    const place = "translate(" + -v.x.toFixed(2) + " " + -v.y.toFixed(2) + ")";
    if (pan.getAttribute("transform") !== place) pan.setAttribute("transform", place);
    const partial = Zoom.partial(shown);
    this.el("zoomIn").disabled = shown.scale >= shown.limit;
    this.el("zoomOut").disabled = !partial;
    // Fit asks for the whole from now on: there is nothing to ask only when the whole, set by
    // hand, is what is shown.
    this.el("fit").disabled = !partial && !readableView(view);
    this.el("readable").disabled = readableView(view);
    picture.dataset.zoom = partial ? shown.scale.toFixed(2) : "fit";
    picture.dataset.window = readableView(view) ? "readable" : "set";
    this.markOverview(v, partial);
  }

  // The overview: the picture drawn small without its text (its copy's text is not displayed), the
  // window outlined on it. Each element of the picture is paired with its copy on the map
  // (twins), for the map to follow the picture when its bed changes it in place.
  drawOverview(svg) {
    const overview = this.el("overview");
    const box = this.store.box;
    if (!overview || !box) return;
    const map = svg.cloneNode(true);
    this.twins = new WeakMap();
    this.pair(svg, map);
    const place = panOf(map);
    if (place) place.removeAttribute("transform");
    for (const name of ["data-kind", "data-frame", "aria-label", "style"])
      map.removeAttribute(name);
    this.fitOverview(map);
    map.setAttribute("role", "img");
    map.setAttribute("aria-label", this.ids.overviewName);
    map.setAttribute("class", "overview-map");
    const mark = Svg.el("rect", {
      class: "overview-window",
      fill: Svg.palette.window,
      "fill-opacity": 0.15,
      stroke: Svg.palette.window,
      "stroke-width": 3,
      "vector-effect": "non-scaling-stroke"
    });
    map.appendChild(mark);
    overview.replaceChildren(map);
  }

  // The map drawn over the whole drawing's extent, as large as its room allows (again when a
  // picture changed in place grows or shrinks).
  fitOverview(map) {
    const box = this.store.box;
    const size = Zoom.overviewSize(box, OVERVIEW_WIDTH, OVERVIEW_HEIGHT);
    map.setAttribute("viewBox", [box.x, box.y, box.width, box.height].join(" "));
    map.setAttribute("width", size.width);
    map.setAttribute("height", size.height);
    this.overviewScale = size.scale;
    this.mapBox = map.getAttribute("viewBox");
  }

  // An element of the picture and its copy on the map, and each of the elements in them.
  pair(element, copy) {
    this.twins.set(element, copy);
    for (let i = 0; i < element.children.length; i++)
      this.pair(element.children[i], copy.children[i]);
  }

  // What the bed changed in place, done again on the map to each element's twin, in the order it
  // was done (an element added is copied whole, with its twins).
  followOverview(edits) {
    if (!this.mapOf || !this.twins) return;
    const twins = this.twins;
    for (const [what, element, ...rest] of edits) {
      if (what === "insert") {
        const [parent, next] = rest;
        const into = twins.get(parent);
        if (!into) continue;
        const copy = element.cloneNode(true);
        this.pair(element, copy);
        into.insertBefore(copy, next ? twins.get(next) || null : null);
        continue;
      }
      const twin = twins.get(element);
      if (!twin) continue;
      if (what === "set")
        twin.setAttribute(rest[0], rest[1]);
      else if (what === "unset")
        twin.removeAttribute(rest[0]);
      else if (what === "text")
        twin.textContent = rest[0];
      else if (what === "remove")
        twin.remove();
    }
  }

  markOverview(v, partial) {
    const overview = this.el("overview");
    if (!overview) return;
    overview.dataset.shown = partial ? "1" : "";
    // Drawn once a picture for as long as the window shows a part of it; emptied when whole.
    const svg = this.svg();
    if (partial && this.mapOf !== svg) {
      this.drawOverview(svg);
      this.mapOf = svg;
    } else if (!partial && this.mapOf) {
      overview.replaceChildren();
      this.mapOf = null;
      this.twins = null;
    }
    const mark = overview.querySelector("rect.overview-window");
    if (!mark || !partial) return;
    const box = this.store.box;
    if (this.mapBox !== [box.x, box.y, box.width, box.height].join(" "))
      this.fitOverview(overview.querySelector("svg"));
    const m = Zoom.overviewMark(this.store.box, v, this.overviewScale);
    mark.setAttribute("x", +m.x.toFixed(2));
    mark.setAttribute("y", +m.y.toFixed(2));
    mark.setAttribute("width", +m.width.toFixed(2));
    mark.setAttribute("height", +m.height.toFixed(2));
  }

  // The window moved to a point of the drawing (the overview's): the readable view stays readable.
  moveTo(point) {
    if (!point || !this.shown) return;
    const view = this.store.view;
    if (readableView(view)) {
      this.set({readable: true, at: point});
    } else {
      this.set(Zoom.centredOn(this.store.box, view, point));
    }
  }

  // The window zoomed by a factor about a point (fractions of the box), or panned by a share of
  // itself: from what is on screen, the view then set by hand (a pan of the readable view keeps it
  // readable).
  zoomBy(factor, px, py) {
    if (this.shown) this.set(Zoom.zoom(this.shown, factor, px, py));
  }

  panBy(dx, dy) {
    if (!this.shown) return;
    const moved = Zoom.pan(this.shown, dx, dy);
    if (readableView(this.store.view)) {
      const v = Zoom.viewBox(this.store.box, moved);
      this.set({readable: true, at: {x: v.x + v.width / 2, y: v.y + v.height / 2}});
    } else {
      this.set(moved);
    }
  }

  // The buttons, the wheel, a pinch, dragging, the overview and the panel's size, bound once.
  bind() {
    if (this.bound) return;
    this.bound = true;
    const box = this.el("picture");
    this.el("zoomIn").onclick = () => this.zoomBy(1.5);
    this.el("zoomOut").onclick = () => this.zoomBy(1 / 1.5);
    this.el("fit").onclick = () => this.set(Zoom.fit(this.frame || {}));
    this.el("readable").onclick = () => this.set(null);
    // The point under the pointer, as fractions of the whole drawing.
    const at = (event) => {
      const p = drawingPoint(panOf(this.svg()), event.clientX, event.clientY);
      const b = this.store.box;
      if (!p || !b) return [undefined, undefined];
      return [(p.x - b.x) / b.width, (p.y - b.y) / b.height];
    };
    box.addEventListener("wheel", (event) => {
      if (!this.svg()) return;
      event.preventDefault();
      const [px, py] = at(event);
      this.zoomBy(Math.pow(1.0015, -event.deltaY), px, py);
    }, {passive: false});
    // One pointer drags a picture shown in part; two (fingers) pinch, zooming about their midpoint.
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
    const capture = (element, event) => {
      try {
        element.setPointerCapture(event.pointerId);
      } catch (e) {
        // a pointer the browser no longer knows: nothing to capture
      }
    };
    box.addEventListener("pointerdown", (event) => {
      pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
      capture(box, event);
      drag = null;
      pinch = 0;
      if (pointers.size === 2)
        pinch = spread().d;
      else if (pointers.size === 1 && this.shown && Zoom.partial(this.shown))
        drag = {x: event.clientX, y: event.clientY};
    });
    box.addEventListener("pointermove", (event) => {
      if (!pointers.has(event.pointerId)) return;
      pointers.set(event.pointerId, {clientX: event.clientX, clientY: event.clientY});
      if (pinch && pointers.size === 2) {
        const now = spread();
        const [px, py] = at(now.mid);
        if (now.d > 0) this.zoomBy(now.d / pinch, px, py);
        pinch = now.d;
      } else if (drag) {
        const dx = (drag.x - event.clientX) / box.clientWidth;
        const dy = (drag.y - event.clientY) / box.clientHeight;
        drag = {x: event.clientX, y: event.clientY};
        this.panBy(dx, dy);
      }
    });
    const lift = (event) => {
      pointers.delete(event.pointerId);
      drag = null;
      pinch = 0;
    };
    box.addEventListener("pointerup", lift);
    box.addEventListener("pointercancel", lift);
    // The overview: pressing or dragging on it moves the window there.
    const overview = this.el("overview");
    if (overview) {
      let held = null;
      const follow = (event) => {
        const map = overview.querySelector("svg");
        this.moveTo(drawingPoint(map, event.clientX, event.clientY));
      };
      overview.addEventListener("pointerdown", (event) => {
        if (!overview.dataset.shown) return;
        held = event.pointerId;
        capture(overview, event);
        event.preventDefault();
        follow(event);
      });
      overview.addEventListener("pointermove", (event) => {
        if (held === event.pointerId) follow(event);
      });
      const release = () => {
        held = null;
      };
      overview.addEventListener("pointerup", release);
      overview.addEventListener("pointercancel", release);
    }
    // A panel that changes size (the window resized, a phone turned, a mode shown) keeps its view.
    if (typeof ResizeObserver !== "undefined")
      new ResizeObserver(() => {
        this.pin(this.svg());
        this.apply(false);
      }).observe(box);
  }
}

// The Run and Explore picture's window.
export const pictureWindow = new PictureWindow(
    {
      picture: "picture",
      zoomIn: "zoom-in",
      zoomOut: "zoom-out",
      fit: "zoom-fit",
      readable: "zoom-readable",
      overview: "picture-overview",
      overviewName: "Overview"
    },
    state);

// Compare's two windows, by side ("left", "right").
const sideWindows = {};
export function sideWindow(side) {
  if (!sideWindows[side]) {
    const id = (name) => "compare-" + side + "-" + name;
    sideWindows[side] = new PictureWindow(
        {
          picture: id("picture"),
          zoomIn: id("zoom-in"),
          zoomOut: id("zoom-out"),
          fit: id("zoom-fit"),
          readable: id("zoom-readable"),
          overview: id("overview"),
          overviewName: side === "left" ? "Left overview" : "Right overview"
        },
        {view: null, box: null});
  }
  return sideWindows[side];
}

export function applyView(reveal) {
  pictureWindow.apply(reveal);
}

export function setView(view) {
  pictureWindow.set(view);
}

export function initZoom() {
  pictureWindow.bind();
}

// The zoom keys, wherever the focus is but in a text field: true if the key was one.
export function zoomKey(event) {
  const pans =
      {ArrowRight: [0.25, 0], ArrowLeft: [-0.25, 0], ArrowDown: [0, 0.25], ArrowUp: [0, -0.25]};
  if (event.key === "+" || event.key === "=") {
    pictureWindow.zoomBy(1.5);
  } else if (event.key === "-") {
    pictureWindow.zoomBy(1 / 1.5);
  } else if (event.key === "0") {
    pictureWindow.set(Zoom.fit(pictureWindow.frame || {}));
  } else if (event.shiftKey && event.key in pans) {
    pictureWindow.panBy(pans[event.key][0], pans[event.key][1]);
  } else {
    return false;
  }
  return true;
}
