// RbTreeBed: the red-black tree. Printed steps are the drawings of the trace (letters level by
// level, colours below); inner steps replay the insertion's marks on the tree the C++ reports:
// comparisons on the path, the cases met, rotations and recolourings.
import Trees from "#site/beds/trees.js";
import Svg from "#site/svg.js";

// Reads a drawn tree: rows of keys, level by level, where row k has 2^k slots across the
// drawing's width; "-" is an empty link. colorRows, when given, hold each node's colour at the
// same place; a colour under a blank is a node whose key is the blank itself.
function readDrawing(keyRows, colorRows, width) {
  const slots = [];
  keyRows.forEach((row, level) => {
    const count = 1 << level;
    slots.push(new Array(count).fill(null));
    const colorRow = colorRows ? colorRows[level] || "" : "";
    for (let col = 0; col < Math.max(row.length, colorRow.length); col++) {
      const ch = row[col] || " ";
      const color = colorRow[col] || "";
      if (ch === "-" || (ch === " " && color !== "R" && color !== "B")) continue;
      const slot = Math.floor((col * count) / width);
      slots[level][slot] = {key: ch, color: color, left: null, right: null};
    }
  });
  for (let level = 1; level < slots.length; level++) {
    slots[level].forEach((node, slot) => {
      const parent = slots[level - 1][slot >> 1];
      if (node && parent) parent[slot & 1 ? "right" : "left"] = node;
    });
  }
  return slots.length ? slots[0][0] : null;
}

// The copy's colours are the C++'s: the "copy" state it reports before the trace draws the copy's
// letters, when the run reported one.
function copyReported(states) {
  const copy = (states || []).filter((s) => s.kind === "copy").pop();
  return copy ? Trees.fromPreorder(copy.fields, true) : null;
}

// A tree's letters and shape, without its colours, as the copy's drawing has them.
function lettersOnly(node) {
  return node &&
      {key: node.key, color: "", left: lettersOnly(node.left), right: lettersOnly(node.right)};
}

function steps(lines, states) {
  const out = [];
  let start = 0;
  let inserting = "";
  let messages = [];
  let drawings = 0;
  let lastRoot = null;
  const push = (last, title, tree) => {
    out.push({first: start, last: last, title: title, model: {tree: tree}});
    start = last + 1;
  };
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    const m = /^Inserting (.) and resolving/.exec(line);
    if (m) {
      // An insertion that drew nothing (the first one) only says the root turned black.
      if (inserting && drawings === 0 && lastRoot === null &&
          messages.some((t) => /Root color set to black/.test(t))) {
        lastRoot = {key: inserting, color: "B", left: null, right: null};
        push(i - 1, "Inserting " + inserting + ": the root turns black", lastRoot);
        // Drawn from the words of the trace, printed before the root is made: not checked.
        out[out.length - 1].model.said = true;
      }
      inserting = m[1];
      messages = [];
      drawings = 0;
      continue;
    }
    if (/^\s+- [A-Za-z]{2}/.test(line)) messages.push(line.trim().slice(2));
    if (/^-+$/.test(line) && lines[i + 1] === "" &&
        /^=+$/.test(lines[i + 1 + Math.log2(line.length) + 1] || "")) {
      const width = line.length;
      const levels = Math.round(Math.log2(width));
      const end = i + 2 + levels;
      drawings++;
      lastRoot = readDrawing(lines.slice(i - levels, i), lines.slice(i + 2, i + 2 + levels), width);
      let title = "Inserting " + inserting;
      if (messages.length) title += " — " + messages.join(", ") + " — drawing " + drawings;
      push(end, title, lastRoot);
      i = end;
    } else if (line === "Copying Tree") {
      let j = i + 1;
      while (j < lines.length && lines[j] !== "") j++;
      const keyRows = lines.slice(i + 1, j);
      const width = keyRows.length ? keyRows[keyRows.length - 1].length : 1;
      const drawn = readDrawing(keyRows, null, width);
      const reported = copyReported(states);
      if (reported && Trees.difference(lettersOnly(reported), drawn) === "") {
        push(
            j - 1, "The copy (its colours as the C++ reports them; the trace draws letters only)",
            reported);
      } else {
        push(j - 1, "The copy (the trace draws its letters only)", drawn);
      }
      out[out.length - 1].model.copy = true;
      i = j;
    }
  }
  if (out.length) out[out.length - 1].last = lines.length - 1;
  return out;
}

// ----- replay: the tree the C++ reports (preorder of key and colour), changed by the marks ----

function fromState(state) {
  return {tree: Trees.fromPreorder(state.fields, true)};
}

// A drawing with its colours; the copy's drawing (letters only) is another tree.
function fromPrinted(printed) {
  return printed.copy || printed.said ? null : {tree: structuredClone(printed.tree)};
}

const COLOR = {
  red: "R",
  black: "B",
  R: "R",
  B: "B"
};

// A new red leaf (an attach): at the root (no parent), or under the node the mark names, on its
// only free side; with both sides free, on the side `choice` picks (0 left, 1 right): the frames
// try both and keep the one that leads to the tree the C++ draws or reports next (the mark does not
// say).
function freeSides(model, parent) {
  const e = Trees.locate(model.tree, parent);
  return e ? ["left", "right"].filter((s) => !e.node[s]) : [];
}

function choices(model, op, v) {
  return op === "attach" && v[0] !== null ? Math.max(1, freeSides(model, String(v[0])).length) : 1;
}

function placeLeaf(model, parent, letter, choice) {
  const leaf = {key: letter, color: "R", left: null, right: null};
  if (parent === null) {
    model.tree = leaf;
    return "";
  }
  const e = Trees.locate(model.tree, parent);
  if (!e) return " (" + parent + " is not in the tree)";
  const free = ["left", "right"].filter((s) => !e.node[s]);
  if (!free.length) return " (" + parent + " has no free link)";
  e.node[free[Math.min(choice || 0, free.length - 1)]] = leaf;
  return "";
}

function apply(model, op, v, choice) {
  const keys = v.filter((x) => typeof x === "string").map(String);
  switch (op) {
    case "rotation":
      model.tree = Trees.rotate(model.tree, v[0], String(v[1]));
      return {keys: [String(v[1])], note: "rotate " + v[0] + " about " + v[1]};
    case "recolor": {
      const e = Trees.locate(model.tree, String(v[0]));
      if (e) e.node.color = COLOR[v[1]] || String(v[1]);
      return {keys: [String(v[0])], note: v[0] + " turns " + v[1]};
    }
    case "attach": {
      const root = v[0] === null;
      const problem = placeLeaf(model, root ? null : String(v[0]), String(v[1]), choice);
      return {
        keys: root ? [String(v[1])] : [String(v[0]), String(v[1])],
        note: "a red leaf " + v[1] + " under " + (root ? "root" : v[0]) + problem
      };
    }
    case "comparison":
      return {keys: keys, note: "compare " + v[0] + " with " + v[1]};
    default:
      return {keys: keys, note: op + " " + v.join(", ")};
  }
}

function differ(model, wanted) {
  return Trees.difference(model.tree, wanted.tree);
}

function view(model, focus, context, previous) {
  return Trees.draw(
      model.tree, {kind: "rbtree", radius: 24, note: focus && focus.note}, focus && focus.keys,
      previous);
}

export default {
  steps: steps,
  view: view,
  readDrawing: readDrawing,
  replay: {
    fromState: fromState,
    fromPrinted: fromPrinted,
    choices: choices,
    apply: apply,
    differ: differ,
    differing: Trees.differingFocus
  }
};
