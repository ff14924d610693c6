// HashBed's structure rules, checked on the state lines its Explore driver reports (bins: each
// bin its status, 0 empty, 1 in use, 2 removed, and its name), put together with every other
// program's by web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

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
  const line = Lines.answerNumbers(answer, /Size: (\d+) of (\d+) bins, load ([0-9.]+)/);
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
  const name = Lines.utf8Bytes(found[1]);
  const bin = Number(found[2]);
  if (bin >= bins.length || bins[bin][0] !== USED_BIN || bins[bin][1] !== name) {
    problems.push(`the answer finds ${show(name)} in bin ${bin}, which does not hold it`);
  }
  const home = hashHome(name, bins.length);
  if (Number(found[3]) !== home) {
    problems.push(`the search for ${show(name)} began at bin ${found[3]}, its home is ${home}`);
  }
}

function check(state, answer) {
  const problems = [];
  const bins = Lines.readRows(state.values, ["n", "s"], problems);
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

// The browser tests' own reading of a state's decoded values: no name in two bins, the size the
// answer gives, and a search's visited bins one run (wrapping), none of them empty before the last.
function fieldRules(kind, fields, command, answer) {
  const problems = [];
  const used = [];
  for (let i = 0; 2 * i < fields.length; i++)
    if (fields[2 * i] === 1) used.push(fields[2 * i + 1]);
  if (new Set(used).size !== used.length) problems.push("a name is in two bins");
  const size = /Size: (\d+) of (\d+) bins/.exec(answer);
  if (size && Number(size[1]) !== used.length)
    problems.push("the answer says " + size[1] + " names, the table holds " + used.length);
  if (size && Number(size[2]) * 2 !== fields.length)
    problems.push("the answer says " + size[2] + " bins, the table has " + fields.length / 2);
  const visited = /Visited bins: ([\d ]+)/.exec(answer);
  if (visited) {
    const bins = visited[1].trim().split(" ").map(Number);
    const count = fields.length / 2;
    for (let i = 1; i < bins.length; i++) {
      if (bins[i] !== (bins[i - 1] + 1) % count)
        problems.push("the search jumps from bin " + bins[i - 1] + " to " + bins[i]);
    }
    for (const b of bins.slice(0, -1))
      if (fields[2 * b] === 0) problems.push("the search went on past empty bin " + b);
  }
  return problems;
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // Seven bins after adding Iowa, Ohio, Texas, Alabama and New York (New York's add carried
  // Ohio on from bin 5 to bin 6).
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Size: 5 of 7 bins, load 0.71"
  },
  // Then Ohio removed: its bin marked so.
  {
    line: "0 state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 2 =***",
    answer: "Removed: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 from bin 6\nVisited bins: 5 6\n" +
        "Size: 4 of 7 bins, load 0.57"
  },
  // A search passes a removed bin on its way.
  {line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 2 =*** 1 =Ohio"},
  {
    line: "state bins 1 =Iowa 1 =Ohio 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 0 =---",
    problem: /"Ohio" in bin 1 is behind empty bin 6 \(home 5\)/
  },
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =Zeta 1 =Ohio",
    problem: /"Ohio" in bin 6 is behind "Zeta" in bin 5/
  },
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Size: 4 of 7 bins, load 0.57",
    problem: /counts 4 records, 5 bins in use/
  },
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Size: 5 of 7 bins, load 0.50",
    problem: /load 0.5 for 5 of 7/
  },
  {line: "state bins 1 =Iowa 0 =Texas 0 =--- 0 =--- 0 =--- 0 =--- 0 =---", problem: /empty bin 1/},
  {line: "state bins 1 =Iowa 0 =--- 1 =Iowa 0 =--- 0 =--- 0 =--- 0 =---", problem: /twice/},
  {line: "state bins 3 =Iowa", problem: /status 3/},
  // From a run: "find Ohio" in the seven bins above.
  {
    line: "0 state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 6\nVisited bins: 5 6"
  },
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 4\nVisited bins: 5 6",
    problem: /finds "Ohio" in bin 4, which does not hold it/
  },
  {
    line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
    answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 6\nVisited bins: 6",
    problem: /began at bin 6, its home is 5/
  },
];

// The home bins the module's own searches began at ("Visited bins: ..." of HashBed's find).
const functionCases = [{
  about: "a name's home bin is the first bin the module's search visits",
  run: hashHome,
  cases: [
    {args: ["Ohio", 7], result: 5},
    {args: ["Texas", 7], result: 2},
    {args: ["Narnia", 7], result: 3},
    {args: ["Iowa", 67], result: 2},
    {args: ["Qu\xc3\xa9bec", 67], result: 46},  // UTF-8 bytes
    {
      args: ["The Commonwealth of a Very Long State Name Beyond Sixty Four Ch", 67],
      result: 6  // eight words
    },
  ]
}];

export default {check, fieldRules, hashHome, cases, functionCases};
