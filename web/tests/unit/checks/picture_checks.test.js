// The picture checks the page is given (picture_checks.js's pageScript(): the shared checks and
// each program's part, as one classic script) define in a scope of their own, without node's
// module or require, the same checks node loads: for every program of tools/programs.tsv the same
// kinds of check, each made from its part's very function. Their results on the golden cases are
// compared with node's in beds/golden.test.js.
import assert from "node:assert";
import path from "node:path";
import test from "node:test";
import vm from "node:vm";

import PictureChecks from "../../checks/picture_checks.js";
import {readPrograms} from "../../support/programs.js";

const root = path.join(import.meta.dirname, "..", "..", "..", "..");
const NAMES = [...new Set(readPrograms(root).map((p) => p.name))];

function pageCopy() {
  const scope = vm.createContext({});
  vm.runInContext(PictureChecks.pageScript(), scope);
  return scope.PictureChecks;
}

test("every program of the table has its picture checks, in node and in the page's copy", () => {
  assert.deepStrictEqual(PictureChecks.PROGRAMS, NAMES);
  const page = pageCopy();
  assert.ok(page, "the page's script defines no PictureChecks");
  for (const name of NAMES) {
    for (const kind of ["printed", "frame", "explored"]) {
      assert.strictEqual(typeof PictureChecks[kind][name], "function", `${name}: no ${kind} check`);
      assert.strictEqual(typeof page[kind][name], "function", `${name}: the page has no ${kind}`);
      assert.strictEqual(
          page[kind][name].toString(), PictureChecks[kind][name].toString(), `${name} ${kind}`);
    }
    assert.strictEqual(String(page.prints[name]), String(PictureChecks.prints[name]), name);
    // Each run's inner-step check is made afresh, from what the part's function holds.
    assert.strictEqual(typeof page.frame[name](), "function", name);
  }
});

test("a program without a part has no checks, in node or in the page", () => {
  const page = pageCopy();
  for (const kind of ["printed", "prints", "frame", "explored"]) {
    assert.strictEqual(PictureChecks[kind].NoBed, undefined);
    assert.strictEqual(page[kind].NoBed, undefined);
  }
  assert.strictEqual(page.pageScript, undefined, "the page's copy reads no files");
});
