// Reading the "state" lines the Explore drivers report (each folder's <Program>_States.cpp writes
// them), and the rules that more than one structure keeps: the helpers of the programs' structure
// rules (FOLDER/tests/web/structure_rules.js, put together by structure_rules.js). Runs under node.
//
// A state line is "[OFFSET] state KIND VALUE...": a VALUE is a number, "." for no node, or "=" and
// a name with '%', blanks, control bytes and bytes above 126 written as %XX. Names are kept as
// byte strings (one character per byte), so comparing them compares bytes as unsigned codes, the
// order the modules' name comparisons give.
//
// The second half reads a state line's values already decoded (numbers, names, null for "."), as
// the browser tests of Explore hold them: the rules those tests check for themselves.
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

// --- Tables of state records ---------------------------------------------------------------

const RECORD_SHAPE = ["s", "n", "n", "s"];

// The records of a table of states ({capacity, records}): name, population, growth and majority
// (one letter); with withRoom the line starts with the table's room, else the room is capacity.
function readStateTable(state, withRoom, capacity, problems) {
  let values = state.values;
  if (withRoom) {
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

// The records in the order of a sort ({field, falling}) named sort; a list of problems.
function checkRecordOrder(records, sort, order) {
  const problems = [];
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

// --- Decoded values ------------------------------------------------------------------------

// A tree from its preorder of decoded values (the pictures' checks' own builder).
const treeOfPreorder = require("./picture_checks.js").treeOfPreorder;

function inorder(node, out = []) {
  if (!node) return out;
  inorder(node.left, out);
  out.push(node.key);
  inorder(node.right, out);
  return out;
}

function strictlyIncreasing(keys) {
  for (let i = 1; i < keys.length; i++)
    if (!(keys[i - 1] < keys[i])) return "keys " + keys[i - 1] + ", " + keys[i] + " out of order";
  return "";
}

// Records of a table state: [name, population, growth, majority] (a room first, where the table
// shows it, leaves one value over).
function tableRows(fields) {
  const start = fields.length % 4 === 1 ? 1 : 0;
  const out = [];
  for (let i = start; i + 3 < fields.length; i += 4) out.push(fields.slice(i, i + 4));
  return out;
}

// Whether the rows keep their order by column (not strictly: equal keys may stand).
function sortedBy(rows, column) {
  for (let i = 1; i < rows.length; i++) {
    if (rows[i][column] < rows[i - 1][column])
      return "rows " + (i - 1) + " and " + i + " out of order by column " + column;
  }
  return "";
}

// The problems of a table after command: in the order of its sort when command is one of sorts
// (command -> column), and counted as its answer's "Size: N" says.
function tableRules(fields, command, answer, sorts) {
  const problems = [];
  const rows = tableRows(fields);
  if (command in sorts) problems.push(sortedBy(rows, sorts[command]));
  const size = /Size: (\d+)/.exec(answer);
  if (size && Number(size[1]) !== rows.length)
    problems.push("the answer says " + size[1] + " records, the table holds " + rows.length);
  return {rows: rows, problems: problems};
}

module.exports = {
  decodeName,
  readValue,
  parseStateLine,
  utf8Bytes,
  answerNumbers,
  isNumber,
  isName,
  show,
  readTree,
  readWholeTree,
  treeHeight,
  checkSearchOrder,
  checkNodeLine,
  readRows,
  readStateTable,
  checkRecordOrder,
  treeOfPreorder,
  inorder,
  strictlyIncreasing,
  tableRows,
  sortedBy,
  tableRules
};
