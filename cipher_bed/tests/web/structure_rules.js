// CipherBed's structure rules, checked on the state lines its Explore driver reports (matrix: the
// side, then every cell's value row by row), put together with every other program's by
// web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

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
function check(state, answer) {
  const problems = [];
  const side = state.values[0];
  if (!Lines.isNumber(side || null) || side.number < 1) return ["the matrix's side is missing"];
  const s = side.number;
  const cells = state.values.slice(1);
  if (cells.length !== s * s || !cells.every(Lines.isNumber)) {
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
  const encrypted = Lines.answerNumbers(answer, /Encrypted (\d+) characters in an? (\d+) x/);
  if (encrypted !== null && (encrypted[0] !== text.length || encrypted[1] !== s)) {
    problems.push(`the answer gives ${encrypted[0]} characters in side ${
        encrypted[1]}, the matrix ${text.length} in side ${s}`);
  }
  const decrypted = typeof answer === "string" ? answer.match(/^Decrypted: (.*)$/m) : null;
  if (decrypted !== null && !/^Cut to/m.test(answer) && Lines.utf8Bytes(decrypted[1]) !== text) {
    problems.push(`the matrix reads back ${show(text)}, the answer ${show(decrypted[1])}`);
  }
  return problems;
}

// The browser tests' own reading of a state's decoded values: a square of cells.
function fieldRules(kind, fields) {
  if (fields.length !== 1 + fields[0] * fields[0])
    return ["a " + fields[0] + " matrix of " + (fields.length - 1) + " cells"];
  return [];
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run: "Hello World" in a 4 x 4 matrix (seed 2026).
  {
    line: "0 state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
    answer: "Encrypted 11 characters in a 4 x 4 matrix (seed 2026)"
  },
  {
    line: "state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
    answer: "Decrypted: Hello World"
  },
  {line: "state matrix 2 68 69 127 65", answer: "Decrypted: A"},
  {
    line: "state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
    answer: "Decrypted: Hello Word",
    problem: /reads back "Hello World", the answer "Hello Word"/
  },
  {
    line: "state matrix 4 115 71 86 108 87 65 114 32 100 111 111 108 87 108 101 72",
    problem: /no end marker/
  },
  {
    line: "state matrix 4 33 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
    problem: /cell \(0, 0\) after the marker holds 33/
  },
  {line: "state matrix 2 65 66 67 127", problem: /a side of 2 for 0 characters/},
  {line: "state matrix 4 115 71 86", problem: /3 cells for a side of 4/},
  {
    line: "state matrix 2 68 69 127 65",
    answer: "Encrypted 2 characters in a 2 x 2 matrix (seed 1)",
    problem: /gives 2 characters in side 2, the matrix 1 in side 2/
  },
];

const functionCases = [{
  about: "the cipher's cells go along the anti-diagonals from the bottom-right corner",
  run: cellOrder,
  cases: [
    {args: [3], result: [[2, 2], [2, 1], [1, 2], [2, 0], [1, 1], [0, 2], [1, 0], [0, 1], [0, 0]]}
  ]
}];

export default {check, fieldRules, cellOrder, cases, functionCases};
