// The operations each program offers in Explore: the button's name, the driver's command and
// whether the command takes the Key field's words ("key"), may take them ("optional") or takes
// none. Runs in the page and under node.

import {EXPLORE} from "./program_folders.js";

// program -> {operations: [[name, command, takes]], generate: whether it has `generate`, hint:
// what the Key field holds, fresh: the commands whose marks build a new structure from nothing},
// each from its program's folder (FOLDER/web/explore.js).
const PROGRAMS = EXPLORE;

// The kinds of generated input, as the Kind select names them and as `generate` reads them.
const KINDS = [
  ["random", "random"], ["sorted", "sorted"], ["reversed", "reversed"], ["nearly sorted", "nearly"],
  ["few distinct", "few"]
];

// The command line an operation's button runs with the Key field's text.
function commandLine(operation, key) {
  const words = String(key || "").trim();
  const takes = operation[2];
  return (takes === "key" || takes === "optional") && words !== "" ? operation[1] + " " + words :
                                                                     operation[1];
}

// The `generate` line for a size, a kind as the select names it, and a seed.
function generateLine(size, kind, seed) {
  const found = KINDS.find((k) => k[0] === kind || k[1] === kind);
  return "generate " + String(size).trim() + " " + (found ? found[1] : String(kind).trim()) + " " +
      String(seed).trim();
}

// Whether an answer is a refusal (or a line the driver could not read).
function refused(answer) {
  return /^(Refused:|Not found:|error:)/.test(String(answer || ""));
}

const ExploreOps = {
  PROGRAMS: PROGRAMS,
  KINDS: KINDS,
  commandLine: commandLine,
  generateLine: generateLine,
  refused: refused
};
export default ExploreOps;
