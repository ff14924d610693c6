// The part of a picture on screen: the whole drawing fitted to its panel, or a zoomed-in window
// onto it. Plain numbers only (the page measures the drawing and sets the SVG's viewBox), so the
// arithmetic runs under node.

const MAX_SCALE = 64;
const MARGIN = 4;  // drawing units kept clear around what is drawn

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

// A view: scale (1 fits the whole box) and the centre as fractions of the box (0 to 1), kept so
// that the window never leaves the box.
function clamp(view) {
  const scale = Math.max(1, Math.min(MAX_SCALE, Number(view.scale) || 1));
  const half = 0.5 / scale;
  const within = (c) => Math.max(half, Math.min(1 - half, Number.isFinite(c) ? c : 0.5));
  return {scale: scale, cx: within(view.cx), cy: within(view.cy)};
}

function fit() {
  return {scale: 1, cx: 0.5, cy: 0.5};
}

// The view zoomed by a factor (above 1 zooms in), about a point of the box given as fractions
// (the centre if none): that point stays where it is on screen.
function zoom(view, factor, px, py) {
  const scale = Math.max(1, Math.min(MAX_SCALE, view.scale * factor));
  const ratio = view.scale / scale;
  px = px === undefined ? view.cx : px;
  py = py === undefined ? view.cy : py;
  return clamp({scale: scale, cx: px + (view.cx - px) * ratio, cy: py + (view.cy - py) * ratio});
}

// The view moved by a share of what is on screen (dx 0.25: a quarter of the window to the right).
function pan(view, dx, dy) {
  return clamp({scale: view.scale, cx: view.cx + dx / view.scale, cy: view.cy + dy / view.scale});
}

// The viewBox of a view onto a box.
function viewBox(box, view) {
  const w = box.width / view.scale, h = box.height / view.scale;
  return {
    x: box.x + view.cx * box.width - w / 2,
    y: box.y + view.cy * box.height - h / 2,
    width: w,
    height: h
  };
}

// The view moved, if need be, so that a region of the box (the current step's nodes) is in it.
function reveal(box, view, region) {
  if (!region || view.scale <= 1) return view;
  const shown = viewBox(box, view);
  const inside = region.x >= shown.x && region.y >= shown.y &&
      region.x + region.width <= shown.x + shown.width &&
      region.y + region.height <= shown.y + shown.height;
  if (inside) return view;
  return clamp({
    scale: view.scale,
    cx: (region.x + region.width / 2 - box.x) / box.width,
    cy: (region.y + region.height / 2 - box.y) / box.height
  });
}

const Zoom = {
  contentBox: contentBox,
  clamp: clamp,
  fit: fit,
  zoom: zoom,
  pan: pan,
  viewBox: viewBox,
  reveal: reveal,
  MAX_SCALE: MAX_SCALE
};
export default Zoom;
