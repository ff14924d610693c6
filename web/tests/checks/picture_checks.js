// Checks of the pictures, run by the tests under node and inside the page. A printed step's
// picture is checked against the trace lines highlighted with it: each check reads the lines its
// own simple way and compares them with what the picture holds (read back from the SVG by
// Svg.describe). An inner step's picture is checked against the mark it shows and against the full
// state the C++ reports next; an Explore operation's last picture against the state it draws.
// Each returns a description of the first disagreement, or "" (the Explore check a list of
// problems).
//
// Each program's checks are its folder's part, FOLDER/tests/web/picture_checks.js (found through
// tools/programs.tsv): a function of this module's helpers returning {printed, prints, frame,
// explored}, any of them left out where the program has none:
//   printed(lines, picture)   a printed step's picture against its trace lines
//   prints                    what in a trace says there is something to draw (a pattern)
//   frame()                   a check of inner steps, (frame, picture, next states) -> problem,
//                             made afresh for each run it walks (it may keep the last frame)
//   explored(kind, fields, picture)
//                             an Explore operation's picture against the state it draws (fields
//                             decoded: numbers, names, null for ".")
// Under node this module loads the parts itself; the page is given pageScript(), this file and
// every part's function, which add themselves with PictureChecks.add(program, part). A part's
// function is copied into the page as its source text, so it uses nothing but its argument.
(function(root) {
"use strict";

// The picture's nodes as a tree: { key, color, left, right }, from their parent and side marks.
function treeOf(nodes) {
  const byId =
      new Map(nodes.map((n) => [n.id, {key: n.key, color: n.color, left: null, right: null}]));
  let root = null;
  for (const n of nodes) {
    const node = byId.get(n.id);
    if (n.parent === "")
      root = node;
    else if (byId.has(n.parent))
      byId.get(n.parent)[n.side === "L" ? "left" : "right"] = node;
  }
  return root;
}

function walk(node, order, out = []) {
  if (!node) return out;
  if (order === "pre") out.push(node.key);
  walk(node.left, order, out);
  if (order === "in") out.push(node.key);
  walk(node.right, order, out);
  if (order === "post") out.push(node.key);
  return out;
}

// A tree's shape: its preorder with "." for each empty link.
function shape(node, out = []) {
  if (!node) {
    out.push(".");
    return out;
  }
  out.push(node.key);
  shape(node.left, out);
  shape(node.right, out);
  return out;
}

// A tree from a state's preorder of decoded values: each node its key (and its colour, with
// coloured), then its subtrees; null for an empty link.
function treeOfPreorder(fields, coloured) {
  let at = 0;
  function build() {
    if (at >= fields.length) return null;
    const key = fields[at++];
    if (key === null || key === undefined) return null;
    const node =
        {key: String(key), color: coloured ? String(fields[at++]) : "", left: null, right: null};
    node.left = build();
    node.right = build();
    return node;
  }
  return build();
}

function sameList(a, b) {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

// The same values, each compared as text (a picture's labels against a state's numbers).
function sameText(a, b) {
  return a.length === b.length && a.every((x, i) => String(x) === String(b[i]));
}

// ----- tables of records -------------------------------------------------------------------------

// The bars are the rows of the step's table, in order, with the key's value.
function sortBars(lines, picture) {
  const rows =
      lines.map((l) => /^\|\s*\d+\|(.*)\|\s*(-?\d+)\|\s*(\S+)%\s*\|/.exec(l)).filter((m) => m);
  const heading = lines.find((l) => /^Display Data - /.test(l)) || "";
  const column = /growth/.test(heading) ? 3 : 2;
  if (rows.length !== picture.bars.length)
    return rows.length + " rows, " + picture.bars.length + " bars";
  for (let i = 0; i < rows.length; i++) {
    if (rows[i][1].trim() !== picture.bars[i].name || rows[i][column] !== picture.bars[i].value) {
      return "bar " + (i + 1) + " is " + picture.bars[i].name + " " + picture.bars[i].value;
    }
  }
  return "";
}

// The positions a mark names (its number values), for the marks whose numbers are positions.
const POSITION_MARKS = new Set(["comparison", "swap", "move", "placement", "pivot"]);

// The state's records as names (a table that gives its capacity first leaves one field over).
function stateNames(state) {
  const first = state.fields.length % 4 === 1 ? 1 : 0;
  return state.fields.filter((x, i) => i >= first && (i - first) % 4 === 0);
}

// The records of a decoded table state: [name, population, growth, majority] each.
function tableRows(fields) {
  const start = fields.length % 4 === 1 ? 1 : 0;
  const out = [];
  for (let i = start; i + 3 < fields.length; i += 4) out.push(fields.slice(i, i + 4));
  return out;
}

// Whether values (compared by less) are in order, and whether no value of before is greater than
// one of after.
function ordered(values, less) {
  return values.every((v, i) => i === 0 || !less(v, values[i - 1]));
}

function splitAt(values, at, less) {
  return values.slice(0, at).every((a) => values.slice(at).every((b) => !less(b, a)));
}

// The sort tables' inner steps: the bars a mark touches are marked; before a C++ state the bars
// are its records. passes (sorting function -> check) holds what the table must be when a
// comparison of that function follows another of it: check([i, j], the previous comparison's
// values, the names, the key values) gives a problem or "".
function sortFrames(passes) {
  let last = null;
  return (frame, picture, next) => {
    const bars = picture.bars;
    const hot = new Set(bars.filter((b) => b.hot === "1").map((b) => Number(b.index)));
    if (POSITION_MARKS.has(frame.operation)) {
      for (const v of frame.values) {
        if (typeof v === "number" && !hot.has(v))
          return frame.operation + " at " + v + " is not marked";
      }
    }
    for (const state of next) {
      if (!sameList(
              bars.map((b) => b.name).slice(0, stateNames(state).length), stateNames(state))) {
        return "the bars are not the C++ table " + state.kind;
      }
    }
    const func = frame.func;
    const previous = last && last.func === func && last.operation === "comparison" ? last : null;
    if (frame.operation === "comparison")
      last = {func: func, operation: frame.operation, values: frame.values};
    if (frame.operation !== "comparison" || !previous) return "";
    if (!passes || !Object.prototype.hasOwnProperty.call(passes, func)) return "";
    return passes[func](
        frame.values, previous.values, bars.map((b) => b.name), bars.map((b) => Number(b.value)));
  };
}

// An Explore picture of a table: the bars are the state's records.
function tableExplored(kind, fields, picture) {
  const names = tableRows(fields).map((r) => r[0]);
  return sameText(picture.bars.map((b) => b.name), names) ?
      [] :
      ["the bars drawn are not the C++ table"];
}

// Positions a mark names that the picture must mark, per operation, for the array pictures.
function markedPositions(frame) {
  if (["swap", "move", "comparison"].includes(frame.operation))
    return frame.values.filter((v) => typeof v === "number");
  if (["placement", "probe", "children", "removal", "try", "undo"].includes(frame.operation) &&
      typeof frame.values[0] === "number") {
    return [frame.values[0]];
  }
  return [];
}

// ----- by program --------------------------------------------------------------------------------

const PictureChecks = {
  printed: {},
  prints: {},
  frame: {},
  explored: {},
  treeOf: treeOf,
  walk: walk,
  shape: shape,
  treeOfPreorder: treeOfPreorder,
  sameList: sameList,
  sameText: sameText,
  sortBars: sortBars,
  POSITION_MARKS: POSITION_MARKS,
  stateNames: stateNames,
  tableRows: tableRows,
  ordered: ordered,
  splitAt: splitAt,
  sortFrames: sortFrames,
  tableExplored: tableExplored,
  markedPositions: markedPositions
};

// A program's checks, part (a function of this module) giving them.
PictureChecks.add = function(program, part) {
  const checks = part(PictureChecks);
  for (const kind of ["printed", "prints", "frame", "explored"]) {
    if (checks[kind]) PictureChecks[kind][program] = checks[kind];
  }
};

if (typeof module !== "undefined") {
  module.exports = PictureChecks;
  // The part of each program of the table whose folder has one, added in the table's order; the
  // same, as text, for the page.
  const fs = require("fs");
  const path = require("path");
  const {readPrograms} = require("../support/programs.js");
  const top = path.join(__dirname, "..", "..", "..");
  const parts = [];
  for (const program of readPrograms(top)) {
    const file = path.join(top, program.folder, "tests", "web", "picture_checks.js");
    if (parts.some((p) => p[0] === program.name) || !fs.existsSync(file)) continue;
    parts.push([program.name, require(file).default]);
    PictureChecks.add(program.name, parts[parts.length - 1][1]);
  }
  PictureChecks.PROGRAMS = parts.map((p) => p[0]);
  // This file and every part, as one classic script that defines PictureChecks in the page.
  PictureChecks.pageScript = () => fs.readFileSync(__filename, "utf8") +
      parts
          .map(
              ([name, part]) =>
                  "\nPictureChecks.add(" + JSON.stringify(name) + ", " + part.toString() + ");")
          .join("") +
      "\n";
} else {
  root.PictureChecks = PictureChecks;
}
})(this);
