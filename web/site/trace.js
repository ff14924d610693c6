// Reading a run: the observation log the program leaves in /observe.log, placed on the lines of
// its printed trace, and the helpers that cut a trace into printed steps. Runs in the page, in the
// run's worker (the log is parsed there) and under node.

import {MARKS} from "./marks.js";

// What the log's marks can be, in the order the counters list them: the marks of
// observe/Observe_Marks.h, as tools/web_marks.py writes them into marks.js.
const OPERATIONS = MARKS.map((mark) => mark.name);

// A name as the log writes it: "=" then the bytes, with '%', blanks, control bytes and bytes above
// 126 as %XX; the bytes are read as UTF-8.
const utf8 = typeof TextDecoder === "function" ? new TextDecoder() : null;

function decodeName(word) {
  if (word.indexOf("%") < 0) return word.slice(1);
  const bytes = [];
  let ascii = true;
  for (let i = 1; i < word.length; i++) {
    if (word[i] === "%") {
      const byte = parseInt(word.substr(i + 1, 2), 16);
      if (byte > 127) ascii = false;
      bytes.push(byte);
      i += 2;
    } else {
      bytes.push(word.charCodeAt(i));
    }
  }
  return ascii ? String.fromCharCode.apply(null, bytes) : utf8.decode(Uint8Array.from(bytes));
}

function decodeValue(word) {
  return word === "." ? null : word[0] === "=" ? decodeName(word) : Number(word);
}

// The log as compact arrays: each kept mark's site, output offset and values (a number, null, or
// an index into names), the sites by number, the full states with how many marks came before
// each, and whether marks were left out (by the program's limit or by maxMarks). With a base, every
// offset counts from it (base bytes fewer, and none below 0: an Explore operation's piece, see
// explore_log.js). A mark's line is read in place, word by word (a log may hold millions); the
// other lines are split into words.
function parseLog(text, maxMarks, base) {
  const rebase = base === undefined ? (x) => x : (x) => Math.max(0, x - base);
  const limitMarks = maxMarks || Infinity;
  const sites = [];
  const states = [];
  const names = [];
  const nameIndex = new Map();
  let capacity = 1024;
  let markSite = new Int32Array(capacity);
  let markOffset = new Float64Array(capacity);
  let valueStart = new Int32Array(capacity + 1);
  let valueCapacity = 4096;
  let values = new Float64Array(valueCapacity);
  let valueKinds = new Uint8Array(valueCapacity);
  let count = 0;
  let valueCount = 0;
  let programLimit = null;
  let cut = false;
  let start = 0;
  while (start < text.length) {
    let end = text.indexOf("\n", start);
    if (end < 0) end = text.length;
    const first = start;
    start = end + 1;
    // The line's first word (its offset) and second (what it holds), as split(" ") cuts them.
    const space = wordEnd(text, first, end);
    if (space === end) continue;
    const kindEnd = wordEnd(text, space + 1, end);
    if (!isWord(text, space + 1, kindEnd, "mark")) {
      const words = text.slice(first, end).split(" ");
      const word = words[1];
      if (word === "site") {
        sites[Number(words[2])] = {
          id: Number(words[2]),
          operation: words[3],
          file: words[4],
          line: Number(words[5]),
          func: words.slice(6).join(" ")
        };
      } else if (word === "state") {
        // The values stay text until read (a thousand trees of a thousand names cross to the
        // page as a thousand strings).
        const kindStart = kindEnd + 1;
        const valuesAt = kindStart <= end ? wordEnd(text, kindStart, end) + 1 : end + 1;
        states.push({
          offset: rebase(Number(words[0])),
          at: count,
          kind: words[2],
          text: valuesAt <= end ? text.slice(valuesAt, end) : ""
        });
      } else if (word === "limit") {
        programLimit = Number(words[2]);
      }
      continue;
    }
    if (count >= limitMarks) {
      cut = true;
      continue;
    }
    if (count === capacity) {
      capacity *= 2;
      markSite = grow(markSite, capacity);
      markOffset = grow(markOffset, capacity);
      valueStart = grow(valueStart, capacity + 1);
    }
    markOffset[count] = rebase(numberAt(text, first, space));
    markSite[count] = kindEnd < end ? numberAt(text, kindEnd + 1, wordEnd(text, kindEnd + 1, end)) :
                                      Number(undefined);
    valueStart[count] = valueCount;
    let at = kindEnd < end ? wordEnd(text, kindEnd + 1, end) + 1 : end + 1;
    while (at <= end) {
      const stop = wordEnd(text, at, end);
      if (valueCount === valueCapacity) {
        valueCapacity *= 2;
        values = grow(values, valueCapacity);
        valueKinds = grow(valueKinds, valueCapacity);
      }
      const c = text.charCodeAt(at);
      if (c === 46 && stop === at + 1) {  // "."
        valueKinds[valueCount] = 1;
      } else if (c === 61 && stop > at) {  // "=" and a name
        const w = text.slice(at, stop);
        let index = nameIndex.get(w);
        if (index === undefined) {
          index = names.length;
          names.push(decodeName(w));
          nameIndex.set(w, index);
        }
        valueKinds[valueCount] = 2;
        values[valueCount] = index;
      } else {
        valueKinds[valueCount] = 0;
        values[valueCount] = numberAt(text, at, stop);
      }
      valueCount++;
      at = stop + 1;
    }
    count++;
    valueStart[count] = valueCount;
  }
  return {
    sites: sites,
    count: count,
    markSite: markSite.slice(0, count),
    markOffset: markOffset.slice(0, count),
    valueStart: valueStart.slice(0, count + 1),
    values: values.slice(0, valueCount),
    valueKinds: valueKinds.slice(0, valueCount),
    names: names,
    states: states,
    programLimit: programLimit,
    cut: cut
  };
}

// Where the word that starts at `from` ends: at the next blank before `end`, else at `end`.
function wordEnd(text, from, end) {
  const blank = text.indexOf(" ", from);
  return blank < 0 || blank > end ? end : blank;
}

function isWord(text, from, to, word) {
  return to - from === word.length && text.startsWith(word, from);
}

// The number the word text[from, to) stands for, as Number() reads it: decimal integers of up to
// 15 digits are read here, anything else by Number().
function numberAt(text, from, to) {
  let i = from;
  const negative = text.charCodeAt(i) === 45;  // "-"
  if (negative) i++;
  if (i === to || to - i > 15) return Number(text.slice(from, to));
  let value = 0;
  for (; i < to; i++) {
    const digit = text.charCodeAt(i) - 48;
    if (digit < 0 || digit > 9) return Number(text.slice(from, to));
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

function grow(array, size) {
  const bigger = new array.constructor(size);
  bigger.set(array);
  return bigger;
}

// The values of mark m, decoded.
function markValues(log, m) {
  const out = [];
  for (let i = log.valueStart[m]; i < log.valueStart[m + 1]; i++) {
    const kind = log.valueKinds[i];
    out.push(kind === 1 ? null : kind === 2 ? log.names[log.values[i]] : log.values[i]);
  }
  return out;
}

function markOperation(log, m) {
  const site = log.sites[log.markSite[m]];
  return site ? site.operation : "";
}

// Where each line of the trace starts, in bytes.
function lineStarts(bytes) {
  const starts = [0];
  for (let i = 0; i < bytes.length; i++)
    if (bytes[i] === 10) starts.push(i + 1);
  return starts;
}

// The line a byte offset falls on: the line being printed, or the next one when the offset is at
// a line's start.
function lineAt(starts, offset) {
  let low = 0;
  let high = starts.length - 1;
  while (low < high) {
    const mid = (low + high + 1) >> 1;
    if (starts[mid] <= offset)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

// The full states with the trace line each falls on.
function placeStates(starts, states) {
  return states.map((s) => withFields({
                      line: lineAt(starts, s.offset),
                      kind: s.kind,
                      text: s.text,
                      at: s.at,
                      offset: s.offset
                    }));
}

// A state whose fields are decoded from its text when first read.
function withFields(state) {
  let fields = null;
  Object.defineProperty(state, "fields", {
    get: () => fields || (fields = state.text === "" ? [] : state.text.split(" ").map(decodeValue)),
    enumerable: true
  });
  return state;
}

// Steps whose states come at the given lines: each step runs from the end of the one before to
// the line before the next state, except that lines heading the next operation (headerRe, with
// blank lines among them) go with the next step.
function rangesFromMarks(marks, lines, headerRe) {
  const ranges = [];
  let start = 0;
  for (let i = 0; i < marks.length; i++) {
    let end = i + 1 < marks.length ? marks[i + 1] - 1 : lines.length - 1;
    if (i + 1 < marks.length && headerRe) {
      let k = end;
      let header = -1;
      while (k > marks[i] && (lines[k].trim() === "" || headerRe.test(lines[k]))) {
        if (lines[k].trim() !== "") header = k;
        k--;
      }
      if (header >= 0) end = k;
    }
    end = Math.max(end, Math.max(start, marks[i]));
    ranges.push({first: start, last: end});
    start = end + 1;
  }
  return ranges;
}

// Steps whose states are reported after the lines of their operation: each step runs from the
// end of the one before through the lines that follow its state, up to the next line that heads
// an operation (headerRe) or the next state.
function rangesAfterMarks(marks, lines, headerRe) {
  const ranges = [];
  let start = 0;
  for (let i = 0; i < marks.length; i++) {
    const limit = i + 1 < marks.length ? marks[i + 1] : lines.length;
    let end = Math.max(marks[i], start);
    while (end + 1 < limit && !headerRe.test(lines[end + 1])) end++;
    if (i + 1 === marks.length) end = lines.length - 1;
    ranges.push({first: start, last: end});
    start = end + 1;
  }
  return ranges;
}

// The states of the given kinds that show something new: not empty, and not the same as the last
// one kept of their kind (a driver reports its structure before an operation and after it).
function changedStates(states, kinds) {
  const last = {};
  return states.filter((s) => {
    if (!kinds.includes(s.kind)) return false;
    // Compared as the log wrote them, without decoding a thousand trees.
    const text = s.text !== undefined ? s.text : JSON.stringify(s.fields);
    if (text === "" || text === "." || last[s.kind] === text) return false;
    last[s.kind] = text;
    return true;
  });
}

const Trace = {
  changedStates: changedStates,
  OPERATIONS: OPERATIONS,
  MARKS: MARKS,
  decodeName: decodeName,
  parseLog: parseLog,
  markValues: markValues,
  markOperation: markOperation,
  lineStarts: lineStarts,
  lineAt: lineAt,
  placeStates: placeStates,
  rangesFromMarks: rangesFromMarks,
  rangesAfterMarks: rangesAfterMarks
};
export default Trace;
