// Loads the page's modules under node, with the document shim for the views.
"use strict";
const path = require("path");
globalThis.document = require("./dom_shim.js").document;

const site = path.join(__dirname, "..", "site");
const load = (file) => require(path.join(site, file));

const Beds = {};
for (const file
         of ["cipher.js", "sort_table.js", "rooms.js", "lists.js", "bst.js", "rb_tree.js",
             "heap.js", "hash.js"]) {
  const bed = load(path.join("beds", file));
  for (const program of bed.programs) Beds[program] = bed;
}

module.exports = {
  Svg : load("svg.js"),
  Layout : load("layout.js"),
  Trace : load("trace.js"),
  Source : load("source.js"),
  Frames : load("frames.js"),
  Trees : load("beds/trees.js"),
  Beds : Beds,
  root : path.join(__dirname, "..", "..")
};
