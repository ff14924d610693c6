// Every golden case's expected output through its program's parser and view: wherever the trace
// prints a structure (a table, a drawing, a dump, a listing, a matrix, the rooms) there are printed
// steps, and each step's picture agrees with the trace lines it covers (picture_checks.js), by
// node's checks and by the page's copy of them alike.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import vm from "node:vm";

import PictureChecks from "../../checks/picture_checks.js";
import {readPrograms} from "../../support/programs.js";
import {Beds, root, Svg} from "../../support/site.js";

const checks = PictureChecks.printed;
const PRINTS = PictureChecks.prints;
// The checks as the page is given them, defined in a scope of their own.
const scope = vm.createContext({});
vm.runInContext(PictureChecks.pageScript(), scope);
const pageChecks = scope.PictureChecks.printed;

const seen = new Set();
for (const program of readPrograms(root)) {
  if (seen.has(program.name) || !PRINTS[program.name]) continue;
  seen.add(program.name);
  const goldenDir = path.join(root, program.folder, "tests", "golden");
  const cases = fs.readdirSync(goldenDir).filter(
      (name) => fs.existsSync(path.join(goldenDir, name, "expected_stdout")));
  test(program.name + ": the printed steps of every golden case", () => {
    let checked = 0;
    for (const name of cases) {
      const text = fs.readFileSync(path.join(goldenDir, name, "expected_stdout"), "utf8");
      const lines = text.split("\n");
      const steps = Beds[program.name].steps(lines, []);
      if (PRINTS[program.name].test(text))
        assert.ok(steps.length > 0, name + ": the trace prints a structure but no step");
      let next = 0;
      for (const [i, step] of steps.entries()) {
        assert.strictEqual(
            step.first, next, name + ": step " + (i + 1) + " does not start where the last ended");
        assert.ok(step.last >= step.first, name + ": step " + (i + 1) + " is empty");
        next = step.last + 1;
        const picture = Svg.describe(Beds[program.name].view(step.model, null, step.model));
        const problem = checks[program.name](lines.slice(step.first, step.last + 1), picture);
        assert.strictEqual(
            problem, "", name + ": step " + (i + 1) + " (" + step.title + "): " + problem);
        const inPage = pageChecks[program.name](lines.slice(step.first, step.last + 1), picture);
        assert.strictEqual(inPage, "", name + ": step " + (i + 1) + " in the page: " + inPage);
        checked++;
      }
      if (steps.length)
        assert.strictEqual(next, lines.length, name + ": the steps do not reach the trace's end");
    }
    assert.ok(checked > 0, "no golden case of " + program.name + " has a printed step");
  });
}
