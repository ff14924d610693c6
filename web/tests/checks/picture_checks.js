// Checks of the pictures, run by the tests under node and inside the page. A printed step's
// picture is checked against the trace lines highlighted with it: each check reads the lines its
// own simple way and compares them with what the picture holds (read back from the SVG by
// Svg.describe). An inner step's picture is checked against the mark it shows and against the full
// state the C++ reports next. Each returns a description of the first disagreement, or "".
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

function sameList(a, b) {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

// RbTreeBed: the letters of the step's last drawing, each with the colour drawn at the same place,
// and each linked to the letter half a slot above it.
function rbTree(lines, picture) {
  const nodes = picture.nodes;
  let divider = -1;
  for (let i = lines.length - 1; i >= 0 && divider < 0; i--) {
    const width = lines[i].length;
    const levels = Math.round(Math.log2(width));
    if (/^=+$/.test(lines[i]) && lines[i - levels - 2] === "-".repeat(width)) divider = i;
  }
  const copy = lines.indexOf("Copying Tree");
  let keyRows;
  let colorRows = null;
  if (copy >= 0) {
    keyRows = [];
    for (let i = copy + 1; i < lines.length && lines[i] !== ""; i++) keyRows.push(lines[i]);
  } else if (divider >= 0) {
    const width = lines[divider].length;
    const levels = Math.round(Math.log2(width));
    colorRows = lines.slice(divider - levels, divider);
    keyRows = lines.slice(divider - 2 * levels - 2, divider - levels - 2);
  } else {
    const m = lines.map((l) => /^Inserting (.) and resolving/.exec(l)).find((x) => x);
    if (!m || !lines.some((l) => /Root color set to black/.test(l)))
      return "no drawing in the step";
    return nodes.length === 1 && nodes[0].key === m[1] && nodes[0].color === "B" ?
        "" :
        "expected the black root " + m[1];
  }
  const width = keyRows[keyRows.length - 1].length;
  const drawn = [];
  keyRows.forEach((row, level) => {
    for (let col = 0; col < row.length; col++) {
      if (row[col] !== " " && row[col] !== "-") drawn.push({key: row[col], level: level, col: col});
    }
  });
  if (drawn.length !== nodes.length)
    return drawn.length + " letters drawn, " + nodes.length + " in the picture";
  for (const d of drawn) {
    const n = nodes.find((x) => x.key === d.key);
    if (!n) return "letter " + d.key + " is missing";
    // The copy's drawing has letters only: its picture is in the colours the C++ reports for the
    // copy, or in none.
    const color = colorRows ? colorRows[d.level][d.col] : "";
    if (colorRows ? n.color !== color : !["", "R", "B"].includes(n.color))
      return d.key + " is " + n.color + ", the trace draws " + (color || "no colour");
    if (d.level === 0) {
      if (n.parent !== "") return d.key + " should be the root";
      continue;
    }
    const offset = width / Math.pow(2, d.level + 1);
    const above = drawn.find((p) => p.level === d.level - 1 && Math.abs(p.col - d.col) === offset);
    const parent = nodes.find((x) => x.id === n.parent);
    if (!above || !parent || above.key !== parent.key)
      return d.key + " hangs elsewhere in the picture";
    if ((above.col > d.col ? "L" : "R") !== n.side)
      return d.key + " is on the wrong side of " + above.key;
  }
  return "";
}

// BstBed: the loaded record and the removed one, and every listing of the step in the order its
// heading names, against the picture's tree.
function bstTree(lines, picture) {
  const keys = picture.nodes.map((n) => n.key);
  const tree = treeOf(picture.nodes);
  if (!sameList(walk(tree, "in").slice().sort(), keys.slice().sort()))
    return "the picture is not one tree";
  for (const line of lines) {
    const loaded = /^\s*(\d+)\) State name: (.*), Avg Temp: /.exec(line);
    if (loaded && !keys.includes(loaded[2]))
      return loaded[2] + " was loaded but is not in the tree";
    const removed = /^Removed from Tree: (.*)\/[^/]*\/[^/]*\/[^/]*$/.exec(line);
    if (removed && keys.includes(removed[1]))
      return removed[1] + " was removed but is still in the tree";
  }
  const orders = {
    "In order traversal: ": "in",
    "Inorder Display:": "in",
    "Preorder Display:": "pre",
    "Postorder Display:": "post",
    "Inorder Display of copied tree:": "in"
  };
  for (let i = 0; i < lines.length; i++) {
    const order = orders[lines[i]];
    if (!order) continue;
    const listed = [];
    for (let j = i + 1; j < lines.length; j++) {
      const m = /^\s*\d+\)\s+(.*)\/[^/]*\/[^/]*\/[^/]*$/.exec(lines[j]);
      if (!m) break;
      listed.push(m[1]);
    }
    if (!sameList(listed, walk(tree, order))) return lines[i] + " lists another tree";
  }
  return "";
}

// HeapBed: the count, heap order after each operation, the added and removed records, and each
// move: the record that moves up ends above the one that moves down.
function heapArray(lines, picture) {
  const array = picture.nodes.slice().sort((a, b) => a.index - b.index).map((n) => Number(n.key));
  const cells = picture.cells.map((c) => Number(c.key));
  if (!sameList(array, cells)) return "the tree and the array differ";
  const text = lines.join("\n");
  const count = /Current count: (\d+)/.exec(text);
  const settled = count || /removed\s*$/.test(text.trim());
  if (count && Number(count[1]) !== array.length)
    return "count " + count[1] + ", picture " + array.length;
  if (settled) {
    for (let i = 1; i < array.length; i++) {
      if (array[(i - 1) >> 1] < array[i]) return "heap order broken at position " + i;
    }
  }
  const added = /Adding new student: .*Priority: (-?\d+)/.exec(text);
  if (added && !array.includes(Number(added[1])))
    return "added priority " + added[1] + " is missing";
  const removed = /Nm: .*Priority: (-?\d+)\n removed/.exec(text);
  if (removed && array.includes(Number(removed[1])))
    return "removed priority " + removed[1] + " is there";
  const moves = lines.filter((l) => /- moving (up|down)/.test(l));
  if (moves.length >= 2) {
    const pair = moves.slice(-2);
    const prio = (l) => Number(/Priority: (-?\d+)\s*$/.exec(l)[1]);
    const up = prio(pair.find((l) => /moving up/.test(l)));
    const down = prio(pair.find((l) => /moving down/.test(l)));
    const iu = array.indexOf(up);
    const id = array.indexOf(down);
    if (iu < 0 || id < 0 || (id - 1) >> 1 !== iu || id === 0)
      return up + " is not just above " + down;
  }
  return "";
}

// HashBed: each dumped bin's state and name, and the status letters.
function hashBins(lines, picture) {
  const bins = picture.bins;
  for (const line of lines) {
    const row = /^\s*(\d+)\) (.*)$/.exec(line);
    if (row) {
      const bin = bins[Number(row[1]) - 1];
      if (!bin) return "no bin " + row[1];
      if (row[2] === "Unused") {
        if (bin.state === "used") return "bin " + row[1] + " is drawn in use";
      } else if (bin.state !== "used" || !row[2].startsWith(bin.name + ", Avg: ")) {
        return "bin " + row[1] + " should hold " + row[2];
      }
    }
    const status = /^Hash Table Status: ([DU]*)$/.exec(line);
    if (status) {
      const drawn = bins.map((b) => (b.state === "used" ? "D" : "U")).join("");
      if (drawn !== status[1])
        return "the status line says " + status[1] + ", the picture " + drawn;
    }
  }
  return "";
}

// The sort beds: the bars are the rows of the step's table, in order, with the key's value.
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

// The list beds: a listed stack or queue, a walk of the iterator, and each push, pop, enqueue and
// dequeue (the item is there after a push or enqueue, and the listed items match every listing).
function listItems(lines, picture) {
  const items = picture.items.map((x) => x.name);
  const last = lines.filter((l) => l.trim() !== "").pop() || "";
  let m;
  if ((m = /^Current stack: (.*?)\s*<- Top$/.exec(last))) {
    const listed = m[1].split(" | ")
                       .map((t) => t.trim())
                       .filter((t, k, all) => !(k === all.length - 1 && t === ""));
    return sameList(listed, items) ? "" : "the stack listed is not the one drawn";
  }
  if ((m = /^Current queue: Rear -> (.*?)\s*<- Front$/.exec(last))) {
    const listed = m[1].split(" | ")
                       .map((t) => t.trim())
                       .filter((t, k, all) => !(k === all.length - 1 && t === ""));
    return sameList(listed.reverse(), items) ? "" : "the queue listed is not the one drawn";
  }
  if ((m = /^(Pushing|Enqueueing): (.*)$/.exec(last))) {
    return items[items.length - 1] === m[2] ? "" : m[2] + " is not at the end";
  }
  if (/^(First|Last|Next|Prior) name: /.test(last)) {
    const walked = lines.filter((l) => /^(First|Last|Next|Prior) name: /.test(l))
                       .map((l) => l.replace(/^\w+ name: /, ""));
    return sameList(walked, items) ? "" : "the walk is not the list drawn";
  }
  return "";
}

// CipherBed: the cells are the step's matrix rows, value for value.
function cipherCells(lines, picture) {
  const values = [].concat(...lines.filter((l) => /^(-?\d+ )+$/.test(l))
                               .slice(-Math.round(Math.sqrt(picture.items.length)))
                               .map((l) => l.trim().split(" ")));
  return sameList(values, picture.items.map((x) => x.name)) ? "" :
                                                              "the grid is not the matrix listed";
}

// RoomFitBed: the rooms as the upload lists them (name, number, capacity, in order), then each
// placement the trace lists, room by room with its course.
function roomList(lines, picture) {
  const items = picture.items;
  const rooms = lines.map((l) => /^Nm: (.*), Num: (-?\d+), cap: (-?\d+)$/.exec(l)).filter((m) => m);
  const placed =
      lines
          .map(
              (l) =>
                  /^Building Name: (.*), Room Number: (-?\d+), Room Capacity:\s*(-?\d+) - Course Name: (.*), Course Size:/
                      .exec(l))
          .filter((m) => m);
  const listed = placed.length ? placed : rooms;
  if (!listed.length) return "";
  if (listed.length !== items.length)
    return listed.length + " rooms listed, " + items.length + " drawn";
  for (let i = 0; i < listed.length; i++) {
    if (items[i].name !== listed[i][1])
      return "room " + (i + 1) + " is " + items[i].name + ", the trace lists " + listed[i][1];
    const course = placed.length ? listed[i][4] : "";
    if (items[i].course !== course)
      return listed[i][1] + " holds " + JSON.stringify(items[i].course) + ", the trace " +
          JSON.stringify(course);
  }
  return "";
}

const PRINTED = {
  RoomFitBed: roomList,
  SquareSortBed: sortBars,
  LogSortBed: sortBars,
  ArrayListBed: listItems,
  LinkedListBed: listItems,
  CipherBed: cipherCells,
  RbTreeBed: rbTree,
  BstBed: bstTree,
  HeapBed: heapArray,
  HashBed: hashBins,
};

// What in a trace says there is something to draw, per program whose trace prints its structure.
const PRINTS = {
  CipherBed: /^Display (encryption as values|uploaded data):$/m,
  SquareSortBed: /^Display Data - /m,
  LogSortBed: /^Display Data - /m,
  RoomFitBed: /^=+Upload end/m,
  ArrayListBed: /^(Pushing|Enqueueing|First name|Last name): /m,
  LinkedListBed: /^(Pushing|Enqueueing|First name|Last name): /m,
  RbTreeBed: /^Inserting . and resolving/m,
  HashBed: /^HASH TABLE ARRAY DUMP:$/m,
};

// ----- inner steps -------------------------------------------------------------------------------

// The positions a mark names (its number values), for the marks whose numbers are positions.
const POSITION_MARKS = new Set(["comparison", "swap", "move", "placement", "pivot"]);

// The state's records as names (LogSortBed's table gives its capacity first).
function stateNames(state) {
  const first = state.fields.length % 4 === 1 ? 1 : 0;
  return state.fields.filter((x, i) => i >= first && (i - first) % 4 === 0);
}

// Whether values (compared by less) are in order, and whether no value of before is greater than
// one of after.
function ordered(values, less) {
  return values.every((v, i) => i === 0 || !less(v, values[i - 1]));
}

function splitAt(values, at, less) {
  return values.slice(0, at).every((a) => values.slice(at).every((b) => !less(b, a)));
}

// Sort beds: the bars a mark touches are marked; before a C++ state the bars are its records; and
// the part of the table each square sort has finished is in order at the start of every pass:
// bubble sort's tail, insertion sort's head, selection sort's head (each no greater than the rest).
function sortFrames() {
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
    const [i, j] = frame.values;
    const names = bars.map((b) => b.name);
    const values = bars.map((b) => Number(b.value));
    const byNumber = (a, b) => a < b;
    if (func === "runBubbleSortByName" && i === 0 && previous.values[0] > 0) {
      const tail = previous.values[1] + 1;
      if (!ordered(names.slice(tail), byNumber) || !splitAt(names, tail, byNumber)) {
        return "a bubble sort pass begins but the last " + (names.length - tail) +
            " names are not the largest, in order";
      }
    }
    if (func === "runInsertionSortByPopulation" && j > previous.values[1]) {
      if (!ordered(values.slice(0, j), byNumber))
        return "insertion of position " + j + " begins but the head is not in order";
    }
    if (func === "runSelectionSortByGrowth" && j === i + 1 && previous.values[1] !== i) {
      if (!ordered(values.slice(0, i), byNumber) || !splitAt(values, i, byNumber)) {
        return "selection for position " + i + " begins but the head is not the smallest, in order";
      }
    }
    return "";
  };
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

// HeapBed: the positions each mark names are marked; before a C++ state the tree and the array are
// its priorities, in heap order.
function heapFrames() {
  return (frame, picture, next) => {
    const array = picture.cells.map((c) => c.key);
    const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => Number(n.index)));
    for (const p of markedPositions(frame))
      if (p < array.length && !hot.has(p)) return "position " + p + " is not marked";
    for (const state of next) {
      const priorities = state.fields.filter((x, i) => i % 2 === 0).map(String);
      if (!sameList(array, priorities)) return "the array is not the C++ heap";
      for (let i = 1; i < array.length; i++) {
        if (Number(array[(i - 1) >> 1]) < Number(array[i]))
          return "heap order broken at position " + i;
      }
    }
    return "";
  };
}

// The red-black rules on a picture's tree: a black root, no red node with a red child, as many
// black nodes on every path down.
function redBlackRules(nodes) {
  const tree = treeOf(nodes);
  if (!tree) return "";
  if (tree.color !== "B") return "the root " + tree.key + " is not black";
  let problem = "";
  const blacks = (node) => {
    if (!node || problem) return 1;
    for (const child of [node.left, node.right]) {
      if (child && node.color === "R" && child.color === "R")
        problem = "red " + child.key + " under red " + node.key;
    }
    const l = blacks(node.left);
    const r = blacks(node.right);
    if (l !== r && !problem)
      problem = "the paths below " + node.key + " hold " + l + " and " + r + " black nodes";
    return l + (node.color === "B" ? 1 : 0);
  };
  blacks(tree);
  return problem;
}

// RbTreeBed: the keys a mark names are marked; before a C++ state the tree is its tree (preorder
// with colours) and keeps the red-black rules.
function rbFrames() {
  return (frame, picture, next) => {
    const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => n.key));
    const keys = new Set(picture.nodes.map((n) => n.key));
    for (const v of frame.values) {
      if (typeof v === "string" && keys.has(v) && !hot.has(v) && frame.operation !== "recolor" &&
          v.length === 1) {
        return v + " is not marked";
      }
    }
    for (const state of next) {
      const pre = [];
      (function walkTree(node) {
        if (!node) return;
        pre.push(node.key, node.color);
        walkTree(node.left);
        walkTree(node.right);
      })(treeOf(picture.nodes));
      const reported = state.fields.filter((x) => x !== null);
      if (!sameList(pre, reported)) return "the tree is not the C++ " + state.kind + " tree";
      const rules = redBlackRules(picture.nodes);
      if (rules) return rules;
    }
    return "";
  };
}

// HashBed: the bin each mark names is marked; the probes of one search run bin after bin, the last
// wrapping to the first; before a C++ state every bin holds what it reports.
function hashFrames() {
  let last = null;
  let runStart = -1;
  return (frame, picture, next) => {
    const bins = picture.bins;
    for (const p of markedPositions(frame)) {
      if (!bins[p] || bins[p].hot !== "1") return "bin " + (p + 1) + " is not marked";
    }
    if (frame.operation === "probe") {
      const same = last && last.operation === "probe" && last.values[1] === frame.values[1] &&
          last.func === frame.func;
      const bin = frame.values[0];
      // A search goes on to the next bin, or walks its run again from the run's first bin.
      if (same && bin !== (last.values[0] + 1) % bins.length && bin !== runStart) {
        return "the search for " + frame.values[1] + " goes from bin " + (last.values[0] + 1) +
            " to bin " + (bin + 1);
      }
      if (!same) runStart = bin;
    }
    last = frame;
    for (const state of next) {
      for (let i = 0; i * 2 < state.fields.length; i++) {
        const status = ["empty", "used", "removed"][state.fields[2 * i]];
        if (!bins[i] || bins[i].state !== status ||
            (status === "used" && bins[i].name !== state.fields[2 * i + 1])) {
          return "bin " + (i + 1) + " is not the C++ table's";
        }
      }
    }
    return "";
  };
}

// RoomFitBed: each room tried, filled or emptied is marked and holds what the mark says; before a
// C++ state every room holds the course it reports.
function roomFrames() {
  return (frame, picture, next) => {
    const rooms = picture.items;
    const room = rooms[frame.values[0]];
    if (["try", "placement", "undo"].includes(frame.operation)) {
      if (!room || room.hot !== "1") return "room " + frame.values[0] + " is not marked";
      if (frame.operation === "placement" && room.course !== frame.values[1])
        return room.name + " does not hold " + frame.values[1];
      if (frame.operation === "undo" && room.course !== "")
        return room.name + " still holds " + room.course;
    }
    for (const state of next) {
      for (let i = 0; i < state.fields[0]; i++) {
        const course = state.fields[1 + 4 * i + 3];
        if (!rooms[i] || rooms[i].course !== (course === null ? "" : course))
          return "room " + i + " is not the C++ search's";
      }
    }
    return "";
  };
}

// The list beds: an item placed is at its index; before a C++ state the items are its list.
function listFrames() {
  return (frame, picture, next) => {
    const items = picture.items.map((x) => x.name);
    if (frame.operation === "placement" && items[frame.values[0]] !== frame.values[1]) {
      return frame.values[1] + " is not at " + frame.values[0];
    }
    for (const state of next) {
      const rest = state.kind === "iterator" ? state.fields.slice(1) : state.fields;
      const names = typeof rest[0] === "number" ? rest.slice(1) : rest;
      if (!sameList(items, names)) return "the items are not the C++ " + state.kind;
    }
    return "";
  };
}

// CipherBed: the cell written shows the value written; before a C++ state the cells are its matrix.
function cipherFrames() {
  return (frame, picture, next) => {
    const hot = picture.items.filter((x) => x.hot === "1");
    if (frame.operation === "write" || frame.operation === "read") {
      if (hot.length !== 1 || hot[0].name !== String(frame.values[1]))
        return "the cell of " + frame.values[1] + " is not marked";
    }
    for (const state of next) {
      if (!sameList(picture.items.map((x) => x.name), state.fields.slice(1).map(String)))
        return "the cells are not the C++ matrix";
    }
    return "";
  };
}

// BstBed: the names a mark compares, visits or copies are marked where the tree holds them.
function bstFrames() {
  return (frame, picture) => {
    const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => n.key));
    const keys = new Set(picture.nodes.map((n) => n.key));
    if (["comparison", "visit", "copy"].includes(frame.operation)) {
      for (const v of frame.values)
        if (keys.has(v) && !hot.has(v)) return v + " is not marked";
    }
    return "";
  };
}

const FRAME = {
  SquareSortBed: sortFrames,
  LogSortBed: sortFrames,
  HeapBed: heapFrames,
  RbTreeBed: rbFrames,
  HashBed: hashFrames,
  RoomFitBed: roomFrames,
  ArrayListBed: listFrames,
  LinkedListBed: listFrames,
  CipherBed: cipherFrames,
  BstBed: bstFrames,
};

const PictureChecks = {
  printed: PRINTED,
  prints: PRINTS,
  frame: FRAME
};
if (typeof module !== "undefined")
  module.exports = PictureChecks;
else
  root.PictureChecks = PictureChecks;
})(this);
