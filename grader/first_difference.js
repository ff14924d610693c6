// Where two recorded runs of one case first part, found by the page's own module
// (web/site/first_difference.js) under node, for the grader's report (record.py calls it beside
// each kept failing case):
//
//   node grader/first_difference.js LEFT.json RIGHT.json
//
// Prints one line of JSON: {"step": N (from 1), "steps": [left's printed steps, right's],
// "lines": [left line, right line] (from 1, or null where a side has no such line),
// "structure": the bed's words for the first difference of the structures the C++ reported (or
// ""), "ended": how the two runs' ends differ (or "")}; {"same": true} when the runs do not
// differ; {"error": "..."} when a file cannot be opened (its reason, as the page gives it).
// Exits 0 in each case, 2 on a wrong command line.
import {firstDifference, sideOfRun} from "#site/first_difference.js";
import {MAX_BYTES, readRecordedRun, sizeText} from "#site/recorded_run.js";
import fs from "node:fs";

function open(path) {
  let size;
  try {
    size = fs.statSync(path).size;
  } catch (e) {
    return {error: path + " cannot be read (" + e.code + ")"};
  }
  if (size > MAX_BYTES)
    return {
      error: path + " is too large (" + sizeText(size) + "; the page opens " + sizeText(MAX_BYTES) +
          " at most)"
    };
  const read = readRecordedRun(fs.readFileSync(path, "utf8"));
  return read.error ? {error: path + ": " + read.error} : read;
}

const paths = process.argv.slice(2);
if (paths.length !== 2) {
  console.error("usage: node grader/first_difference.js LEFT.json RIGHT.json");
  process.exit(2);
}
const opened = paths.map(open);
const refused = opened.find((o) => o.error);
if (refused) {
  console.log(JSON.stringify({error: refused.error}));
} else {
  const [a, b] = opened.map((o) => sideOfRun(o.run));
  const found = firstDifference(a, b);
  console.log(JSON.stringify(
      found ? {
        step: found.step + 1,
        steps: [a.steps.length, b.steps.length],
        lines: found.lines ? found.lines.map((n) => (n === null ? null : n + 1)) : [null, null],
        structure: found.structure ? found.structure.text : "",
        ended: found.ended
      } :
              {same: true}));
}
