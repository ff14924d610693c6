// The part of a picture on screen: the whole drawing fitted to its panel, the current step's region
// at a readable size, or a window zoomed by hand. Plain numbers only (the page measures the
// drawing, its panel and its text, and sets the SVG's viewBox), so the arithmetic runs under node.
//
// Readable size: no text of a picture is drawn smaller than LEGIBLE_PX CSS pixels on screen unless
// the reader asks for the whole ("Fit") or zooms out by hand. When the whole fitted to its panel
// would draw the smallest text smaller, the panel shows the step's marked elements at that size
// and an overview of the whole marks the window on it.

const MAX_SCALE = 64;  // the most a small picture zooms in, times its fitted size
const MARGIN = 4;      // drawing units kept clear around what is drawn
// The smallest text a picture draws on screen, in CSS pixels: a little under the page's own small
// print (its hints are 12 px), the same on a desk's screen and a phone's.
const LEGIBLE_PX = 11;
// The overview's mark of the window is never drawn smaller than this, in CSS pixels (a window onto
// a thousand-node tree is a speck on its map).
const MARK_PX = 8;

// The box that holds both the picture's declared size and everything actually drawn (a label that
// reaches past the declared edge), with a small margin: fitting this box never cuts a label.
function contentBox(declared, drawn) {
  let x0 = declared.x, y0 = declared.y;
  let x1 = declared.x + declared.width, y1 = declared.y + declared.height;
  if (drawn && drawn.width > 0 && drawn.height > 0 && [drawn.x, drawn.y].every(Number.isFinite)) {
    x0 = Math.min(x0, drawn.x - MARGIN);
    y0 = Math.min(y0, drawn.y - MARGIN);
    x1 = Math.max(x1, drawn.x + drawn.width + MARGIN);
    y1 = Math.max(y1, drawn.y + drawn.height + MARGIN);
  }
  return {x: x0, y: y0, width: Math.max(1, x1 - x0), height: Math.max(1, y1 - y0)};
}

// How a panel (its size in CSS pixels) frames a box: fx and fy, the window's width and height over
// the box's when the whole is fitted (both at least 1; the one above 1 is the panel's spare room),
// fitPx, the pixels a drawing unit takes then, legible, the zoom at which text of `smallest`
// drawing units reaches LEGIBLE_PX (1 when the fitted whole already draws it so), and limit, the
// most the view zooms in. A panel not laid out (hidden) frames the box as it is.
function shape(box, panel, smallest, legiblePx) {
  const minimum = legiblePx === undefined ? LEGIBLE_PX : legiblePx;
  if (!panel || !(panel.width > 0 && panel.height > 0))
    return {fx: 1, fy: 1, fitPx: 0, legible: 1, limit: MAX_SCALE};
  const fitPx = Math.min(panel.width / box.width, panel.height / box.height);
  const fx = Math.max(1, panel.width / (fitPx * box.width));
  const fy = Math.max(1, panel.height / (fitPx * box.height));
  const needed = smallest > 0 ? minimum / (smallest * fitPx) : 1;
  const legible = Math.max(1, needed);
  return {fx: fx, fy: fy, fitPx: fitPx, legible: legible, limit: Math.max(MAX_SCALE, 4 * legible)};
}

// A view: scale (1 fits the whole box), the centre as fractions of the box (0 to 1), and the
// panel's shape (fx, fy, limit as shape gives them; 1, 1 and MAX_SCALE when not known), kept so
// that the window never leaves the box where the box is larger than the window.
function clamp(view) {
  const fx = view.fx > 1 ? view.fx : 1, fy = view.fy > 1 ? view.fy : 1;
  const limit = view.limit > 1 ? view.limit : MAX_SCALE;
  const scale = Math.max(1, Math.min(limit, Number(view.scale) || 1));
  const within = (c, extent) => {
    const half = extent * 0.5 / scale;
    if (half >= 0.5) return 0.5;
    return Math.max(half, Math.min(1 - half, Number.isFinite(c) ? c : 0.5));
  };
  return {
    scale: scale,
    cx: within(view.cx, fx),
    cy: within(view.cy, fy),
    fx: fx,
    fy: fy,
    limit: limit
  };
}

// The whole box (in a panel of that shape, if given).
function fit(frame) {
  return clamp(Object.assign({}, frame || {}, {scale: 1, cx: 0.5, cy: 0.5}));
}

// A view taken to another panel's shape (its zoom and centre kept).
function reshape(view, frame) {
  return clamp(Object.assign({}, view, {fx: frame.fx, fy: frame.fy, limit: frame.limit}));
}

// The view zoomed by a factor (above 1 zooms in), about a point of the box given as fractions
// (the centre if none): that point stays where it is on screen.
function zoom(view, factor, px, py) {
  const limit = view.limit > 1 ? view.limit : MAX_SCALE;
  const scale = Math.max(1, Math.min(limit, view.scale * factor));
  const ratio = view.scale / scale;
  px = px === undefined ? view.cx : px;
  py = py === undefined ? view.cy : py;
  return clamp(Object.assign(
      {}, view, {scale: scale, cx: px + (view.cx - px) * ratio, cy: py + (view.cy - py) * ratio}));
}

// The view moved by a share of what is on screen (dx 0.25: a quarter of the window to the right).
function pan(view, dx, dy) {
  const v = clamp(view);
  return clamp(
      Object.assign({}, v, {cx: v.cx + (dx * v.fx) / v.scale, cy: v.cy + (dy * v.fy) / v.scale}));
}

// The view, at its zoom, centred on a point of the box (drawing units).
function centredOn(box, view, point) {
  return clamp(Object.assign(
      {}, view, {cx: (point.x - box.x) / box.width, cy: (point.y - box.y) / box.height}));
}

// The viewBox of a view onto a box: the window, in drawing units, of the panel's shape.
function viewBox(box, view) {
  const v = clamp(view);
  const w = (box.width * v.fx) / v.scale, h = (box.height * v.fy) / v.scale;
  return {
    x: box.x + v.cx * box.width - w / 2,
    y: box.y + v.cy * box.height - h / 2,
    width: w,
    height: h
  };
}

function inside(region, shown) {
  return region.x >= shown.x && region.y >= shown.y &&
      region.x + region.width <= shown.x + shown.width &&
      region.y + region.height <= shown.y + shown.height;
}

function centre(region) {
  return {x: region.x + region.width / 2, y: region.y + region.height / 2};
}

// The view moved, if need be, so that a region of the box (the current step's nodes) is in it.
function reveal(box, view, region) {
  if (!region || view.scale <= 1) return view;
  if (inside(region, viewBox(box, view))) return view;
  return centredOn(box, view, centre(region));
}

// The smallest rectangle holding all of the given ones (null if none).
function union(rects) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const r of rects) {
    if (![r.x, r.y, r.width, r.height].every(Number.isFinite)) continue;
    x0 = Math.min(x0, r.x);
    y0 = Math.min(y0, r.y);
    x1 = Math.max(x1, r.x + r.width);
    y1 = Math.max(y1, r.y + r.height);
  }
  return x0 > x1 ? null : {x: x0, y: y0, width: x1 - x0, height: y1 - y0};
}

// The readable view of a step: the whole when its smallest text is legible fitted; else the
// zoom that makes it legible, centred on the step's marked elements (region), or, with nothing
// marked, on the structure's first element (anchor: a tree's root, the first bar, bin or cell), or
// the top left corner. `at`, the centre shown at the step before (drawing units), is kept while the
// region is inside the window there, so that stepping through one part of a picture does not
// shake it. Returns the view.
function readable(box, frame, region, anchor, at) {
  if (!(frame.legible > 1)) return fit(frame);
  const view = clamp(Object.assign({}, frame, {scale: frame.legible, cx: 0, cy: 0}));
  if (at) {
    const kept = centredOn(box, view, at);
    if (!region || inside(region, viewBox(box, kept))) return kept;
  }
  const target = region || anchor;
  return target ? centredOn(box, view, centre(target)) : view;
}

// True when the view shows less than the whole box.
function partial(view) {
  return clamp(view).scale > 1;
}

// The overview's size in CSS pixels: the whole box at the largest scale that fits within
// maxWidth by maxHeight, and that scale (pixels per drawing unit).
function overviewSize(box, maxWidth, maxHeight) {
  const scale = Math.min(maxWidth / box.width, maxHeight / box.height);
  return {
    width: Math.max(1, Math.round(box.width * scale)),
    height: Math.max(1, Math.round(box.height * scale)),
    scale: scale
  };
}

// The window marked on the overview, in drawing units: the part of the box the window shows, grown
// about its centre to at least `least` CSS pixels (MARK_PX if not given) each way on an overview
// drawn at `scale` pixels per unit, and kept within the box.
function overviewMark(box, shown, scale, least) {
  const min = (least === undefined ? MARK_PX : least) / (scale > 0 ? scale : 1);
  const x0 = Math.max(box.x, shown.x), y0 = Math.max(box.y, shown.y);
  const x1 = Math.min(box.x + box.width, shown.x + shown.width);
  const y1 = Math.min(box.y + box.height, shown.y + shown.height);
  const grow = (lo, hi, start, size) => {
    let a = lo, b = hi;
    if (b - a < min) {
      const c = (a + b) / 2;
      a = c - min / 2;
      b = c + min / 2;
    }
    if (b - a >= size) return [start, start + size];
    if (a < start) [a, b] = [start, start + (b - a)];
    if (b > start + size) [a, b] = [start + size - (b - a), start + size];
    return [a, b];
  };
  const [ax, bx] = grow(x0, x1, box.x, box.width);
  const [ay, by] = grow(y0, y1, box.y, box.height);
  return {x: ax, y: ay, width: bx - ax, height: by - ay};
}

const Zoom = {
  contentBox: contentBox,
  shape: shape,
  clamp: clamp,
  fit: fit,
  reshape: reshape,
  zoom: zoom,
  pan: pan,
  centredOn: centredOn,
  viewBox: viewBox,
  reveal: reveal,
  union: union,
  readable: readable,
  partial: partial,
  overviewSize: overviewSize,
  overviewMark: overviewMark,
  MAX_SCALE: MAX_SCALE,
  LEGIBLE_PX: LEGIBLE_PX,
  MARK_PX: MARK_PX
};
export default Zoom;
