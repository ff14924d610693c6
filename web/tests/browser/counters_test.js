// The Counters of a small session per program against counts worked out by hand: each program's
// FOLDER/tests/web/counts.js holds a short Explore script, the marks it must make (by the name of
// each mark in the log, as the page's Counters count them) and, in its comments, the working. The
// script runs in the program's WebAssembly Explore module (build-web/site/programs/), the very
// module the page runs, and every mark of every operation is counted; a mark the working does not
// name must not be made at all, unless the file says its counts are partial (HeapBed's priorities
// are random: what they decide is left out).
//
//   node web/tests/browser/counters_test.js REPO_ROOT [SITE_DIR]
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const {openExploreModule} = require("../support/explore_module.js");
const {readPrograms} = require("../support/programs.js");

const root = path.resolve(process.argv[2] || path.join(__dirname, "..", "..", ".."));
const siteDir = path.resolve(process.argv[3] || path.join(root, "build-web/site"));
const SEED = 2026;

// Every mark of a script's operations, counted by its name in the log.
async function countMarks(program, script) {
  const {module, run, takeLog} = await openExploreModule(siteDir, program);
  module.ccall("exploreStart", null, ["number"], [SEED]);
  const sites = new Map();  // site number -> the name of its mark
  const counts = {};
  const answers = [];
  for (const line of script) {
    answers.push(run(line));
    for (const words of takeLog().split("\n").map((l) => l.split(" "))) {
      if (words[1] === "site") sites.set(words[2], words[3]);
      if (words[1] === "mark") {
        const name = sites.get(words[2]);
        counts[name] = (counts[name] || 0) + 1;
      }
    }
  }
  module.ccall("exploreEnd", null, [], []);
  return {counts, answers};
}

const programs = [...new Set(readPrograms(root).map((p) => p.name))].map(
    (name) => readPrograms(root).find((p) => p.name === name));

for (const program of programs) {
  test(
      `${program.name}: the counters of a small session are the counts worked out by hand`,
      async () => {
        const file = path.join(root, program.folder, "tests", "web", "counts.js");
        assert.ok(fs.existsSync(file), `${program.name} has no ${path.relative(root, file)}`);
        const {default: expected} = await import(file);
        const {counts, answers} = await countMarks(program.name, expected.script);
        // A refusal is the module's own answer (the working counts its marks); an error is a line
        // the driver could not read.
        for (const [i, answer] of answers.entries())
          assert.doesNotMatch(answer, /^error:/, `"${expected.script[i]}": ${answer}`);
        const seen = expected.partial ?
            Object.fromEntries(Object.keys(expected.counts).map((k) => [k, counts[k] || 0])) :
            counts;
        assert.deepStrictEqual(seen, expected.counts, "the session's marks, by name");
      });
}
