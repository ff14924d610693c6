// The C++ beside the picture: the function that holds a mark's line, cut from the source text the
// web build embeds (SOURCES, the very files that were compiled), from its head to its closing
// brace; the statement a mark names; which lines are marks.

// The braces of one line that count: those outside comments, strings and character literals.
// inComment carries a block comment over from the line before; returns the line's depth change
// and whether a block comment stays open.
function braces(line, inComment) {
  let change = 0;
  let opened = false;
  for (let i = 0; i < line.length; i++) {
    const ch = line[i];
    if (inComment) {
      if (ch === "*" && line[i + 1] === "/") {
        inComment = false;
        i++;
      }
    } else if (ch === "/" && line[i + 1] === "/") {
      break;
    } else if (ch === "/" && line[i + 1] === "*") {
      inComment = true;
      i++;
    } else if (ch === "\"" || ch === "'") {
      for (i++; i < line.length && line[i] !== ch; i++)
        if (line[i] === "\\") i++;
    } else if (ch === "{") {
      change++;
      opened = true;
    } else if (ch === "}") {
      change--;
    }
  }
  return {change: change, opened: opened, inComment: inComment};
}

// The lines (1-based, first and last) of the function named func that holds line `at` of text:
// up from the line to the function's head (a line that starts at the margin and names it), then
// on to the brace that closes its body. Falls back to the lines around `at` when no head is found.
function functionAround(text, at, func) {
  const lines = text.split("\n");
  const name = String(func || "").replace(/^.*::/, "");
  const named =
      new RegExp("(^|[^A-Za-z0-9_])" + name.replace(/[^A-Za-z0-9_]/g, "\\$&") + "\\s*\\(");
  let head = -1;
  for (let i = Math.min(at, lines.length) - 1; i >= 0; i--) {
    const line = lines[i];
    if (/^[A-Za-z_]/.test(line) && named.test(line)) {
      head = i;
      break;
    }
    if (i < at - 1 && /^\}/.test(line)) break;
  }
  if (head < 0) return {first: Math.max(1, at - 8), last: Math.min(lines.length, at + 8)};
  let depth = 0;
  let inComment = false;
  let started = false;
  for (let i = head; i < lines.length; i++) {
    const b = braces(lines[i], inComment);
    inComment = b.inComment;
    depth += b.change;
    if (b.opened) started = true;
    if (started && depth <= 0) return {first: head + 1, last: Math.max(i + 1, at)};
  }
  return {first: head + 1, last: lines.length};
}

// A line that holds an observation mark (a state report is no mark: it names no statement).
const MARK_LINE = /^\s*OBSERVE_(?!STATE\b)[A-Z_]+\s*\(/;
// Lines that name nothing of their own: blank, a comment, a brace or an else.
const NO_STATEMENT = /^\s*(\/\/.*|\}?\s*(else\s*)?\{?|\})\s*$/;

function isMarkLine(line) {
  return MARK_LINE.test(line);
}

// The line (1-based) of the statement the mark on line `at` names: a mark stands right before the
// statement it names, so it is the first line after it that is neither a mark, nor blank, nor a
// comment, nor a brace or an else; the mark's own line when none follows within `last`.
function namedLine(text, at, last) {
  const lines = text.split("\n");
  const end = Math.min(lines.length, last || lines.length);
  for (let n = at + 1; n <= end; n++) {
    const line = lines[n - 1];
    if (!isMarkLine(line) && !NO_STATEMENT.test(line)) return n;
  }
  return at;
}

const Source = {
  functionAround: functionAround,
  isMarkLine: isMarkLine,
  namedLine: namedLine
};
export default Source;
