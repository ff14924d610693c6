// Builds SVG pictures as elements (never as markup): every name from a data file becomes a text
// node. Each view of web/site/beds/ draws with these few helpers.
(function(root) {
"use strict";
const NS = "http://www.w3.org/2000/svg";
const FONT = "DejaVu Sans, Liberation Sans, Arial, sans-serif";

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

const Svg = {
  describe: describe,
  el: el,
  text: text,
  picture: picture,
  caption: caption,
  shortLabel: shortLabel
};
if (typeof module !== "undefined")
  module.exports = Svg;
else
  root.Svg = Svg;
})(this);
