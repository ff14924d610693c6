// Builds SVG pictures as elements (never as markup): every name from a data file becomes a text
// node. Each view of web/site/beds/ draws with these few helpers.
const NS = "http://www.w3.org/2000/svg";
const FONT = "DejaVu Sans, Liberation Sans, Arial, sans-serif";

// Every colour the pictures use, by what it shows. The pictures keep this light ground in both
// themes. web/tests/unit/palette.test.js checks that the colours a reader must tell apart stay
// apart for colour-blind eyes, and the contrast of text and marks.
const PALETTE = {
  ground: "#ffffff",      // the picture's ground
  ink: "#111111",         // keys, names and captions
  muted: "#555555",       // indices, capacities and other small labels
  edge: "#555555",        // a tree's links, a bin's outline
  outline: "#333333",     // a node's, cell's or bar's outline
  node: "#dde6f3",        // a node or item at rest
  hot: "#ffd54f",         // the fill of a node, item or cell the step acts on
  mark: "#6a1b9a",        // the ring, outline or bar of what the step acts on
  red: "#c62828",         // a red node of the red-black tree
  black: "#111111",       // a black node
  onDark: "#ffffff",      // a key on a red or black node, and a red node's inner ring
  used: "#90caf9",        // a bin in use
  removed: "#ffcc80",     // a bin whose record was removed (its marker left)
  empty: "#f5f5f5",       // an empty bin
  room: "#eeeeee",        // a room's capacity
  course: "#81c784",      // the course placed in it
  undo: "#c62828",        // a placement taken back
  democrat: "#1e88e5",    // a state's majority, D
  republican: "#c62828",  // R
  otherParty: "#757575",  // anything else
  range: "#ffe082",       // the range a sort works on
  pivot: "#000000",       // the pivot's outline
  cellLine: "#777777",    // a matrix cell's outline
  endMarker: "#ffc107",   // the matrix's end marker (127)
  window: "#ef6c00",      // the window outlined on a picture's overview
  chosen: "#1b5e20",      // Practice: the dashed frame of an element the learner picked
  answer: "#000000",      // Practice: the double frame of the right answer, shown after a miss
  // The matrix's anti-diagonals, one band colour each in turn.
  bands: ["#fff3e0", "#b3e5fc", "#dcedc8", "#b2ebf2"]
};

// An element with the given attributes (null and undefined are left out) and children (elements,
// or strings that become text nodes).
function el(name, attributes, ...children) {
  const node = globalThis.document.createElementNS(NS, name);
  for (const key of Object.keys(attributes || {})) {
    const value = attributes[key];
    if (value !== null && value !== undefined) node.setAttribute(key, String(value));
  }
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    node.appendChild(
        typeof child === "object" ? child : globalThis.document.createTextNode(String(child)));
  }
  return node;
}

function text(x, y, content, attributes) {
  return el("text", Object.assign({x: x, y: y}, attributes || {}), String(content));
}

// The picture's root: its drawing size and the kind the browser tests read back.
function picture(width, height, kind) {
  return el(
      "svg",
      {xmlns: NS, viewBox: "0 0 " + width + " " + height, "data-kind": kind, "font-family": FONT});
}

// A caption across the top of a picture.
function caption(content) {
  return text(10, 24, content, {"font-size": 18, "font-weight": "bold"});
}

function shortLabel(name, max) {
  name = String(name);
  return name.length > max ? name.slice(0, max - 1) + "…" : name;
}

// What a picture shows, read back from its elements' data attributes (for the tests).
function describe(svg) {
  if (!svg) return null;
  const read = (selector) =>
      Array.from(svg.querySelectorAll(selector)).map((e) => Object.assign({}, e.dataset));
  return {
    kind: svg.getAttribute("data-kind"),
    nodes: read("g.node"),
    cells: read("g.cell"),
    bins: read("g.bin"),
    bars: read("g.bar"),
    items: read("g.item"),
    hot: read("[data-hot]")
  };
}

// The smallest font size of the picture's text, in drawing units: each text's own font-size or the
// nearest ancestor's, else `inherited` (what the page around the picture gives it). Infinity when
// the picture has no text. The pictures scale no text by a transform, so this is what the zoom
// must bring up to a legible size.
function smallestText(svg, inherited) {
  let smallest = Infinity;
  const walk = (node, size) => {
    const own = parseFloat(node.getAttribute("font-size"));
    const here = Number.isFinite(own) && own > 0 ? own : size;
    if (node.tagName === "text") {
      smallest = Math.min(smallest, here);
      return;
    }
    for (const child of node.childNodes)
      if (child.nodeType === 1) walk(child, here);
  };
  if (svg) walk(svg, inherited);
  return smallest;
}

// What an element of a picture is, for a learner who picks it (Practice): the position or key it
// holds, the places it has in an order of cells, or its cell ("row,column"), as the marks name
// them, and the name it is said by. The bed puts these on each element a step can touch;
// pickable reads them back.
function answerable(identity, name) {
  const out = {"data-answer-name": name};
  if (identity.position !== undefined) out["data-answer-position"] = identity.position;
  if (identity.key !== undefined) out["data-answer-key"] = identity.key;
  if (identity.places && identity.places.length)
    out["data-answer-places"] = identity.places.join(" ");
  if (identity.cell !== undefined) out["data-answer-cell"] = identity.cell;
  return out;
}

// Each element of a picture that a learner can pick: {element, identity, name}, in the order
// drawn; an identity's position is a number, its places a list of numbers, its key and cell
// texts.
function pickable(svg) {
  if (!svg) return [];
  return Array.from(svg.querySelectorAll("[data-answer-name]")).map((element) => {
    const data = element.dataset;
    const identity = {};
    if (data.answerPosition !== undefined) identity.position = Number(data.answerPosition);
    if (data.answerKey !== undefined) identity.key = data.answerKey;
    if (data.answerPlaces !== undefined) identity.places = data.answerPlaces.split(" ").map(Number);
    if (data.answerCell !== undefined) identity.cell = data.answerCell;
    return {element: element, identity: identity, name: data.answerName};
  });
}

// Pictures drawn again in place. Stepping through a run mostly moves its marks over a structure
// that stays as it was (a search, a traversal), or changes a little of it (a node placed): a bed
// that can change the picture it drew last into the next one keeps, with keep(), the shape it
// drew (a text naming what the next picture must share to be drawn in it) and the parts it
// changes; again() gives them back for the next step's shape, or null when the picture must be
// drawn anew. What the bed changes in place it changes through editor(), which records it
// (changes()) for the copies of the picture to follow it (the overview), and the size it now
// declares if it changed that (declared()). A picture changed by anyone else (Practice puts its
// question on it) is forgotten, and drawn anew next time.
const kept = new WeakMap();

function keep(svg, shape, parts) {
  kept.set(svg, {shape: shape, parts: parts, edits: []});
  return svg;
}

function again(previous, shape) {
  const record = previous ? kept.get(previous) : undefined;
  if (!record || record.shape !== shape) return null;
  record.edits = [];
  return record;
}

// The changes a bed makes to a kept picture: each done and recorded in order, [what, element,
// ...], for the picture's copies to do again.
function editor(record) {
  const edits = record.edits;
  return {
    set(element, name, value) {
      element.setAttribute(name, String(value));
      edits.push(["set", element, name, String(value)]);
    },
    unset(element, name) {
      element.removeAttribute(name);
      edits.push(["unset", element, name]);
    },
    text(element, text) {
      element.textContent = text;
      edits.push(["text", element, text]);
    },
    // (next: the element it goes before, null at the end)
    insert(parent, element, next) {
      parent.insertBefore(element, next);
      edits.push(["insert", element, parent, next]);
    },
    remove(element) {
      element.remove();
      edits.push(["remove", element]);
    }
  };
}

// The size a picture drawn again in place declares now (its first viewBox's, unless its bed changed
// it), or null for a picture not kept.
function declared(svg) {
  const record = svg ? kept.get(svg) : undefined;
  return record && record.size ? record.size : null;
}

// What the bed changed in place the last time, in order (editor's records).
function changes(svg) {
  const record = svg ? kept.get(svg) : undefined;
  return record ? record.edits : [];
}

function forget(svg) {
  if (svg) kept.delete(svg);
}

const Svg = {
  keep: keep,
  again: again,
  editor: editor,
  changes: changes,
  declared: declared,
  forget: forget,
  describe: describe,
  smallestText: smallestText,
  answerable: answerable,
  pickable: pickable,
  palette: PALETTE,
  el: el,
  text: text,
  picture: picture,
  caption: caption,
  shortLabel: shortLabel
};
export default Svg;
