// The rules each program's structure keeps, checked on the "state" lines its Explore driver
// reports (its folder's <Program>_States.cpp writes them). Each check reads the line its own way
// and returns a list of problems, empty when the structure is sound. Runs under node and in the
// page.
//
//   checkState(program, line, answer)  the structure's rules; with the operation's answer, also
//                                      the sizes and counts the answer states
//   checkSorted(program, sort, line)   a sort table in the order of the sort just run
//
// A state line is "[OFFSET] state KIND VALUE...": a VALUE is a number, "." for no node, or "=" and
// a name with '%', blanks, control bytes and bytes above 126 written as %XX. Names are kept as
// byte strings (one character per byte), so comparing them compares bytes as unsigned codes, the
// order the modules' name comparisons give.
(function(root) {
"use strict";

// --- Reading a state line ------------------------------------------------------------------

// A name's bytes as a string of one character per byte.
function decodeName(word) {
  let text = "";
  for (let i = 1; i < word.length; i++) {
    if (word[i] === "%") {
      text += String.fromCharCode(parseInt(word.substr(i + 1, 2), 16));
      i += 2;
    } else {
      text += word[i];
    }
  }
  return text;
}

// One value: {name}, {nil: true} or {number}.
function readValue(word) {
  if (word === ".") return {nil: true};
  if (word[0] === "=") return {name: decodeName(word)};
  return {number: Number(word)};
}

// The kind and values of a state line, or null when the line is no state line.
function parseStateLine(line) {
  const words = line.replace(/\n$/, "").split(" ");
  if (/^[0-9]+$/.test(words[0])) words.shift();
  if (words[0] !== "state" || words.length < 2) return null;
  return {kind: words[1], values: words.slice(2).map(readValue)};
}

// Text of the answer as bytes (UTF-8), one character per byte, as the state's names are kept.
function utf8Bytes(text) {
  const bytes = new TextEncoder().encode(text);
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return binary;
}

// The numbers of the first answer line that matches pattern, or null.
function answerNumbers(answer, pattern) {
  if (typeof answer !== "string") return null;
  const found = answer.match(pattern);
  return found ? found.slice(1).map(Number) : null;
}

// A cursor over the values, for the shapes that nest (trees).
function cursor(values) {
  return {values: values, at: 0};
}

function takeValue(reader, problems, what) {
  if (reader.at >= reader.values.length) {
    problems.push(`the line ends where ${what} should be`);
    return null;
  }
  return reader.values[reader.at++];
}

function isNumber(value) {
  return value !== null && value.number !== undefined && !Number.isNaN(value.number);
}

function isName(value) {
  return value !== null && value.name !== undefined;
}

function show(name) {
  return JSON.stringify(name);
}

// --- Trees ---------------------------------------------------------------------------------

// A tree from its preorder: each node its fields (fieldCount values, the key first), then its
// left and right subtrees; "." for an empty link. Returns null for an empty tree.
function readTree(reader, fieldCount, problems) {
  const first = takeValue(reader, problems, "a node");
  if (first === null || first.nil) return null;
  const fields = [first];
  for (let i = 1; i < fieldCount; i++) fields.push(takeValue(reader, problems, "a field"));
  if (!fields.every(isName)) {
    problems.push(`a node at value ${reader.at - fieldCount} is not a name`);
    return null;
  }
  const node = {key: fields[0].name, fields: fields.map((f) => f.name), left: null, right: null};
  node.left = readTree(reader, fieldCount, problems);
  node.right = readTree(reader, fieldCount, problems);
  return node;
}

function readWholeTree(values, fieldCount, problems) {
  const reader = cursor(values);
  const tree = readTree(reader, fieldCount, problems);
  if (reader.at < values.length) {
    problems.push(`${values.length - reader.at} values after the tree's last link`);
  }
  return tree;
}

function inorderKeys(node, keys) {
  if (node === null) return keys;
  inorderKeys(node.left, keys);
  keys.push(node.key);
  inorderKeys(node.right, keys);
  return keys;
}

function treeHeight(node) {
  return node === null ? -1 : 1 + Math.max(treeHeight(node.left), treeHeight(node.right));
}

// Binary search tree order: the keys in order strictly increase (no key twice).
function checkSearchOrder(tree, problems) {
  const keys = inorderKeys(tree, []);
  for (let i = 1; i < keys.length; i++) {
    if (!(keys[i - 1] < keys[i])) {
      problems.push(`search order: ${show(keys[i - 1])} stands before ${show(keys[i])}`);
    }
  }
  return keys.length;
}

// The answer's "Nodes: N, height: H" against the tree.
function checkNodeLine(tree, count, answer, problems) {
  const line = answerNumbers(answer, /Nodes: (\d+), height: (-?\d+)/);
  if (line === null) return;
  if (line[0] !== count) problems.push(`the answer counts ${line[0]} nodes, the tree has ${count}`);
  const height = treeHeight(tree);
  if (line[1] !== height) {
    problems.push(`the answer gives height ${line[1]}, the tree's is ${height}`);
  }
}

function checkBstBed(state, answer) {
  const problems = [];
  const tree = readWholeTree(state.values, 1, problems);
  const count = checkSearchOrder(tree, problems);
  if (state.kind === "tree") checkNodeLine(tree, count, answer, problems);
  return problems;
}

// Black nodes on every path from node down to an empty link, or -1 when the paths disagree
// (reported once, at the lowest node where they do).
function blackHeight(node, problems) {
  if (node === null) return 0;
  const left = blackHeight(node.left, problems);
  const right = blackHeight(node.right, problems);
  if (left < 0 || right < 0) return -1;
  if (left !== right) {
    problems.push(`black height: ${left} black nodes left of ${show(node.key)}, ${right} right`);
    return -1;
  }
  return left + (node.fields[1] === "B" ? 1 : 0);
}

function checkColours(node, problems) {
  if (node === null) return;
  const colour = node.fields[1];
  if (colour !== "R" && colour !== "B") problems.push(`${show(node.key)} has colour ${colour}`);
  for (const child of [node.left, node.right]) {
    if (colour === "R" && child !== null && child.fields[1] === "R") {
      problems.push(`red ${show(node.key)} has a red child ${show(child.key)}`);
    }
  }
  checkColours(node.left, problems);
  checkColours(node.right, problems);
}

function checkRbTreeBed(state, answer) {
  const problems = [];
  const tree = readWholeTree(state.values, 2, problems);
  const count = checkSearchOrder(tree, problems);
  if (tree !== null && tree.fields[1] !== "B") problems.push(`the root ${show(tree.key)} is red`);
  checkColours(tree, problems);
  blackHeight(tree, problems);
  checkNodeLine(tree, count, answer, problems);
  return problems;
}

// --- Records in rows -----------------------------------------------------------------------

// The values as rows of the given kinds ("n" a number, "s" a name, "s?" a name or "."); a
// problem when they do not divide so.
function readRows(values, shape, problems) {
  const rows = [];
  if (values.length % shape.length !== 0) {
    problems.push(`${values.length} values do not make rows of ${shape.length}`);
    return rows;
  }
  for (let at = 0; at < values.length; at += shape.length) {
    const row = [];
    for (let i = 0; i < shape.length; i++) {
      const value = values[at + i];
      const fits = shape[i] === "n" ? isNumber(value) :
          shape[i] === "s?"         ? isName(value) || value.nil === true :
                                      isName(value);
      if (!fits) {
        problems.push(
            `row ${rows.length}: value ${i} is not a ${shape[i] === "n" ? "number" : "name"}`);
      }
      row.push(value.number !== undefined ? value.number : value.nil ? null : value.name);
    }
    rows.push(row);
  }
  return rows;
}

// Most records HeapBed's heap holds; its priorities run from 10 to 99.
const HEAP_CAPACITY = 50;
const LOWEST_PRIORITY = 10;
const HIGHEST_PRIORITY = 99;

// Max-heap on priority: every parent's priority at least its children's; priorities different
// from each other and in their range.
function checkHeapBed(state, answer) {
  const problems = [];
  const rows = readRows(state.values, ["n", "s"], problems);
  if (rows.length > HEAP_CAPACITY) problems.push(`${rows.length} records in a heap of 50`);
  const seen = new Set();
  rows.forEach(([priority, name], k) => {
    if (!Number.isInteger(priority) || priority < LOWEST_PRIORITY || priority > HIGHEST_PRIORITY) {
      problems.push(`${show(name)} has priority ${priority}, outside 10 to 99`);
    }
    if (seen.has(priority)) problems.push(`priority ${priority} is held twice`);
    seen.add(priority);
    const parent = Math.floor((k - 1) / 2);
    if (k > 0 && rows[parent][0] < priority) {
      problems.push(`heap order: ${show(name)} (${priority}) at ${k} is under ${
          show(rows[parent][1])} (${rows[parent][0]}) at ${parent}`);
    }
  });
  const size = answerNumbers(answer, /Size: (\d+) of (\d+)/);
  if (size !== null && size[0] !== rows.length) {
    problems.push(`the answer counts ${size[0]} records, the heap holds ${rows.length}`);
  }
  return problems;
}

// --- HashBed -------------------------------------------------------------------------------

const EMPTY_BIN = 0;
const USED_BIN = 1;
const EMPTY_BIN_NAME = "---";
const HASH_MULTIPLIER = 0x9e3779b97f4a7c15n;
const WORD_MASK = (1n << 64n) - 1n;

// The home bin of a name (bytes) in a table of capacity bins: the name read as 8-byte
// little-endian words up to the one holding the terminator, each folded in as
// h = (h ^ word) * multiplier (64 bits), the home bin the high half of h scaled to the bins.
function hashHome(name, capacity) {
  let h = 0n;
  for (let start = 0; start <= name.length; start += 8) {
    let word = 0n;
    for (let i = 7; i >= 0; i--) {
      const code = start + i < name.length ? name.charCodeAt(start + i) : 0;
      word = (word << 8n) | BigInt(code);
    }
    h = ((h ^ word) * HASH_MULTIPLIER) & WORD_MASK;
  }
  return Number(((h >> 32n) * BigInt(capacity)) >> 32n);
}

// Every record in use is found from its home bin: the bins before it on the way (wrapping) are
// none of them empty, and those in use hold smaller names (a search stops at the first larger
// one). No name is stored twice; empty bins show the empty name.
function checkHashBins(bins, problems) {
  const capacity = bins.length;
  const names = new Set();
  bins.forEach(([status, name], bin) => {
    if (status === EMPTY_BIN && name !== EMPTY_BIN_NAME) {
      problems.push(`empty bin ${bin} shows ${show(name)}`);
    }
    if (status !== USED_BIN) return;
    if (names.has(name)) problems.push(`${show(name)} is stored twice`);
    names.add(name);
    const home = hashHome(name, capacity);
    for (let at = home; at !== bin; at = (at + 1) % capacity) {
      const [passedStatus, passedName] = bins[at];
      if (passedStatus === EMPTY_BIN) {
        problems.push(`${show(name)} in bin ${bin} is behind empty bin ${at} (home ${home})`);
        break;
      }
      if (passedStatus === USED_BIN && !(passedName < name)) {
        problems.push(`${show(name)} in bin ${bin} is behind ${show(passedName)} in bin ${
            at} (home ${home})`);
        break;
      }
    }
  });
}

// The answer's "Size: N of B bins, load L" against the bins.
function checkHashSizeLine(bins, answer, problems) {
  const line = answerNumbers(answer, /Size: (\d+) of (\d+) bins, load ([0-9.]+)/);
  if (line === null) return;
  const used = bins.filter(([status]) => status === USED_BIN).length;
  if (line[0] !== used) problems.push(`the answer counts ${line[0]} records, ${used} bins in use`);
  if (line[1] !== bins.length)
    problems.push(`the answer counts ${line[1]} bins, the table has ${bins.length}`);
  if (Math.abs(line[2] - used / bins.length) > 0.005 + 1e-9) {
    problems.push(`the answer gives load ${line[2]} for ${used} of ${bins.length} bins`);
  }
}

// A found record's answer against the bins: the name stands in the bin the answer names, and the
// search began at the name's home bin.
function checkHashFound(bins, answer, problems) {
  if (typeof answer !== "string") return;
  const found = answer.match(/^Found: (.*), Avg: .* in bin (\d+)\nVisited bins: (\d+)/);
  if (found === null) return;
  const name = utf8Bytes(found[1]);
  const bin = Number(found[2]);
  if (bin >= bins.length || bins[bin][0] !== USED_BIN || bins[bin][1] !== name) {
    problems.push(`the answer finds ${show(name)} in bin ${bin}, which does not hold it`);
  }
  const home = hashHome(name, bins.length);
  if (Number(found[3]) !== home) {
    problems.push(`the search for ${show(name)} began at bin ${found[3]}, its home is ${home}`);
  }
}

function checkHashBed(state, answer) {
  const problems = [];
  const bins = readRows(state.values, ["n", "s"], problems);
  for (const [status] of bins) {
    if (status !== 0 && status !== 1 && status !== 2) problems.push(`a bin has status ${status}`);
  }
  if (bins.length === 0) problems.push("a table of no bins");
  if (problems.length > 0) return problems;
  checkHashBins(bins, problems);
  checkHashSizeLine(bins, answer, problems);
  checkHashFound(bins, answer, problems);
  return problems;
}

// --- Sort tables ---------------------------------------------------------------------------

// Records SquareSortBed's table holds; records LogSortBed's Explore table holds.
const SQUARE_TABLE_CAPACITY = 50;
const LOG_TABLE_LIMIT = 1000;
const RECORD_SHAPE = ["s", "n", "n", "s"];

// The records of a sort table's state ({capacity, records}); LogSortBed's starts with its room.
function readTable(program, state, problems) {
  let values = state.values;
  let capacity = SQUARE_TABLE_CAPACITY;
  if (program === "LogSortBed") {
    if (!isNumber(values[0] || null)) {
      problems.push("the table's room is missing");
      return {capacity: 0, records: []};
    }
    capacity = values[0].number;
    values = values.slice(1);
  }
  const records =
      readRows(values, RECORD_SHAPE, problems)
          .map((row) => ({name: row[0], population: row[1], growth: row[2], majority: row[3]}));
  for (const record of records) {
    if (typeof record.majority === "string" && record.majority.length !== 1) {
      problems.push(`${show(record.name)} has majority ${show(record.majority)}`);
    }
  }
  return {capacity: capacity, records: records};
}

function checkSquareSortBed(state, answer) {
  const problems = [];
  const table = readTable("SquareSortBed", state, problems);
  if (table.records.length > SQUARE_TABLE_CAPACITY) {
    problems.push(`${table.records.length} records in a table of 50`);
  }
  const size = answerNumbers(answer, /Size: (\d+) of (\d+)/);
  if (size !== null && size[0] !== table.records.length) {
    problems.push(`the answer counts ${size[0]} records, the table holds ${table.records.length}`);
  }
  return problems;
}

function checkLogSortBed(state, answer) {
  const problems = [];
  const table = readTable("LogSortBed", state, problems);
  const count = table.records.length;
  if (count > table.capacity)
    problems.push(`${count} records in a table of room ${table.capacity}`);
  if (count > LOG_TABLE_LIMIT) problems.push(`${count} records, more than 1000`);
  const size = answerNumbers(answer, /Size: (\d+), capacity (\d+)/);
  if (size !== null && (size[0] !== count || size[1] !== table.capacity)) {
    problems.push(`the answer gives ${size[0]} of room ${size[1]}, the table holds ${
        count} of room ${table.capacity}`);
  }
  return problems;
}

// Each sort's field and direction: the table stands in this order once the sort has run
// ("reverse" follows a sort by population, so the populations then fall).
const SORT_ORDERS = {
  bubble: {field: "name", falling: false},
  merge: {field: "name", falling: false},
  insertion: {field: "population", falling: false},
  quick: {field: "population", falling: false},
  selection: {field: "growth", falling: false},
  reverse: {field: "population", falling: true}
};

// The table of the state in the order of the named sort; a list of problems.
function checkSorted(program, sort, line) {
  const problems = [];
  const order = SORT_ORDERS[sort];
  const state = parseStateLine(line);
  if (order === undefined) return [`no sort named ${show(sort)}`];
  if (state === null) return ["no state line"];
  const records = readTable(program, state, problems).records;
  for (let i = 1; i < records.length; i++) {
    const before = records[i - 1][order.field];
    const after = records[i][order.field];
    if (order.falling ? before < after : before > after) {
      problems.push(`${sort}: ${show(records[i - 1].name)} (${before}) stands before ${
          show(records[i].name)} (${after})`);
    }
  }
  return problems;
}

// --- Lists ---------------------------------------------------------------------------------

// A list's names, after its room where the engine shows it; the iterator's position first.
function readList(state, withCapacity, problems) {
  const values = state.values.slice();
  const list = {index: null, capacity: null, names: []};
  if (state.kind === "iterator") {
    const index = values.shift();
    if (!isNumber(index || null)) problems.push("the iterator's position is missing");
    list.index = index ? index.number : null;
  }
  if (withCapacity) {
    const capacity = values.shift();
    if (!isNumber(capacity || null)) problems.push("the list's room is missing");
    list.capacity = capacity ? capacity.number : null;
  }
  if (!values.every(isName)) problems.push("a list entry is not a name");
  list.names = values.map((value) => value.name);
  return list;
}

// The answer's "Iterator at I of N; stack S; queue Q" against one of the three lists.
function checkListLine(kind, list, answer, problems) {
  const line = answerNumbers(answer, /Iterator at (-?\d+) of (\d+); stack (\d+); queue (\d+)/);
  if (line === null) return;
  const size = list.names.length;
  const expected = {
    iterator: [line[1], "list"],
    stack: [line[2], "stack"],
    queue: [line[3], "queue"]
  };
  if (expected[kind] && expected[kind][0] !== size) {
    problems.push(
        `the answer counts ${expected[kind][0]} in the ${expected[kind][1]}, it holds ${size}`);
  }
  if (kind === "iterator" && line[0] !== list.index) {
    problems.push(`the answer puts the iterator at ${line[0]}, the state at ${list.index}`);
  }
}

// A list within its room (array engine), the iterator from -1 (before an empty list) to the
// list's size (past its end). The linked engine's state shows its names in order, not its links,
// so its lists are checked for their positions and sizes only.
function checkList(withCapacity) {
  return function(state, answer) {
    const problems = [];
    if (!["iterator", "stack", "queue"].includes(state.kind)) {
      return [`no list called ${show(state.kind)}`];
    }
    const list = readList(state, withCapacity, problems);
    const size = list.names.length;
    if (withCapacity && list.capacity !== null && size > list.capacity) {
      problems.push(`${size} records in a list of room ${list.capacity}`);
    }
    if (list.index !== null && (list.index < -1 || list.index > size)) {
      problems.push(`the iterator at ${list.index} in a list of ${size}`);
    }
    checkListLine(state.kind, list, answer, problems);
    return problems;
  };
}

// --- RoomFitBed ----------------------------------------------------------------------------

const MAX_ROOMS = 25;
const MAX_COURSES = 25;

// Each placed course exists, is marked placed and is smaller than its room; every course marked
// placed is in a room.
function checkRoomFitBed(state, answer) {
  const problems = [];
  const count = state.values[0];
  if (!isNumber(count || null)) return ["the room count is missing"];
  const roomValues = state.values.slice(1, 1 + 4 * count.number);
  const rooms = readRows(roomValues, ["s", "n", "n", "s?"], problems);
  const courses = readRows(state.values.slice(1 + 4 * count.number), ["s", "n", "n"], problems);
  if (rooms.length !== count.number)
    problems.push(`${count.number} rooms counted, ${rooms.length} read`);
  if (rooms.length > MAX_ROOMS) problems.push(`${rooms.length} rooms, more than 25`);
  if (courses.length > MAX_COURSES) problems.push(`${courses.length} courses, more than 25`);
  let placed = 0;
  for (const [building, number, capacity, courseName] of rooms) {
    if (courseName === null) continue;
    placed++;
    const course =
        courses.find(([name, size, available]) => name === courseName && available === 0);
    if (course === undefined) {
      problems.push(`room ${show(building)} ${number} holds ${show(courseName)}, no placed course`);
    } else if (!(course[1] < capacity)) {
      problems.push(`${show(courseName)} (${course[1]}) is over the capacity of ${show(building)} ${
          number} (${capacity})`);
    }
  }
  const marked = courses.filter(([, , available]) => available === 0).length;
  if (marked !== placed) problems.push(`${marked} courses marked placed, ${placed} rooms hold one`);
  const sizes = answerNumbers(answer, /Rooms: (\d+) of \d+; courses: (\d+) of \d+/);
  if (sizes !== null && (sizes[0] !== rooms.length || sizes[1] !== courses.length)) {
    problems.push(`the answer counts ${sizes[0]} rooms and ${sizes[1]} courses, the state ${
        rooms.length} and ${courses.length}`);
  }
  return problems;
}

// --- CipherBed -----------------------------------------------------------------------------

const END_MARKER = 127;
const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The cells in the cipher's order: anti-diagonals from the bottom-right corner to the top-left,
// each from its bottom cell up.
function cellOrder(side) {
  const cells = [];
  for (let d = 2 * side; d >= 0; d--) {
    for (let i = d; i >= 0; i--) {
      const j = d - i;
      if (i < side && j < side) cells.push([i, j]);
    }
  }
  return cells;
}

// The matrix holds the text up to its end marker in the cipher's order, then letters; the side
// is the smallest whose square exceeds the text's length. The text read back equals what the
// answer says was encrypted or decrypted.
function checkCipherBed(state, answer) {
  const problems = [];
  const side = state.values[0];
  if (!isNumber(side || null) || side.number < 1) return ["the matrix's side is missing"];
  const s = side.number;
  const cells = state.values.slice(1);
  if (cells.length !== s * s || !cells.every(isNumber)) {
    return [`${cells.length} cells for a side of ${s}`];
  }
  let text = "";
  let marker = -1;
  cellOrder(s).forEach(([i, j], position) => {
    const code = cells[i * s + j].number;
    if (marker >= 0) {
      if (!ALPHABET.includes(String.fromCharCode(code))) {
        problems.push(`cell (${i}, ${j}) after the marker holds ${code}, not a letter`);
      }
    } else if (code === END_MARKER) {
      marker = position;
    } else {
      text += String.fromCharCode(code & 0xff);
    }
  });
  if (marker < 0) return problems.concat(["no end marker"]);
  if (Math.floor(Math.sqrt(text.length)) + 1 !== s) {
    problems.push(`a side of ${s} for ${text.length} characters`);
  }
  const encrypted = answerNumbers(answer, /Encrypted (\d+) characters in an? (\d+) x/);
  if (encrypted !== null && (encrypted[0] !== text.length || encrypted[1] !== s)) {
    problems.push(`the answer gives ${encrypted[0]} characters in side ${
        encrypted[1]}, the matrix ${text.length} in side ${s}`);
  }
  const decrypted = typeof answer === "string" ? answer.match(/^Decrypted: (.*)$/m) : null;
  if (decrypted !== null && !/^Cut to/m.test(answer) && utf8Bytes(decrypted[1]) !== text) {
    problems.push(`the matrix reads back ${show(text)}, the answer ${show(decrypted[1])}`);
  }
  return problems;
}

// --- By program ----------------------------------------------------------------------------

const CHECKERS = {
  BstBed: checkBstBed,
  RbTreeBed: checkRbTreeBed,
  HeapBed: checkHeapBed,
  HashBed: checkHashBed,
  SquareSortBed: checkSquareSortBed,
  LogSortBed: checkLogSortBed,
  ArrayListBed: checkList(true),
  LinkedListBed: checkList(false),
  RoomFitBed: checkRoomFitBed,
  CipherBed: checkCipherBed
};

// The problems of one state line of program; answer (optional) is the answer of the operation
// that the state follows.
function checkState(program, line, answer) {
  const checker = CHECKERS[program];
  if (checker === undefined) return [`no rules for ${show(program)}`];
  const state = parseStateLine(line);
  if (state === null) return [`not a state line: ${show(line)}`];
  return checker(state, answer);
}

const StructureRules = {
  parseStateLine: parseStateLine,
  checkState: checkState,
  checkSorted: checkSorted,
  hashHome: hashHome,
  cellOrder: cellOrder,
  SORT_ORDERS: SORT_ORDERS,
  PROGRAMS: Object.keys(CHECKERS)
};
if (typeof module !== "undefined")
  module.exports = StructureRules;
else
  root.StructureRules = StructureRules;
})(this);
