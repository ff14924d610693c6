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
    const color = colorRows ? colorRows[d.level][d.col] : "";
    if (n.color !== color) return d.key + " is " + n.color + ", the trace draws " + color;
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

// Sort beds: the bars the mark touches are marked; before a C++ state, the bars are its records.
function sortFrame(frame, picture, next) {
  const hot = new Set(picture.bars.filter((b) => b.hot === "1").map((b) => Number(b.index)));
  if (POSITION_MARKS.has(frame.operation)) {
    for (const v of frame.values) {
      if (typeof v === "number" && !hot.has(v))
        return frame.operation + " at " + v + " is not marked";
    }
  }
  for (const state of next) {
    const names = state.fields.filter((x, i) => i % 4 === 0);
    const drawn = picture.bars.map((b) => b.name);
    if (!sameList(drawn.slice(0, names.length), names))
      return "the bars are not the C++ table " + state.kind;
  }
  return "";
}

const FRAME = {
  SquareSortBed: sortFrame,
  LogSortBed: sortFrame,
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
