// The page's table of the marks (site/marks.js) against their one list in the C++
// (observe/Observe_Marks.h): the checked-in module is what tools/web_marks.py writes from the list,
// and the script refuses a list that observe/Observe.h does not follow.
import assert from "node:assert";
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";

import {MARKS} from "../../site/marks.js";
import {root} from "../support/site.js";

const script = path.join(root, "tools", "web_marks.py");

function webMarks(args) {
  return spawnSync("python3", [script, ...args], {encoding: "utf8"});
}

test("site/marks.js is what tools/web_marks.py writes from observe/Observe_Marks.h", () => {
  const result = webMarks(["--check", root]);
  assert.strictEqual(result.status, 0, result.stderr);
  assert.strictEqual(
      webMarks([root]).stdout, fs.readFileSync(path.join(root, "web", "site", "marks.js"), "utf8"));
});

test("each mark has a counter of its own, a meaning and its arguments", () => {
  const counters = MARKS.map((m) => m.counter);
  assert.deepStrictEqual(counters.filter((c, i) => counters.indexOf(c) !== i), []);
  for (const mark of MARKS) {
    assert.ok(mark.meaning.length > 10, mark.name);
    assert.ok(mark.arguments.length >= 1, mark.name);
  }
});

// A copy of the two headers, changed, in a scratch tree.
function scratchTree(change) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "web-marks-"));
  fs.mkdirSync(path.join(top, "observe"));
  const files = {};
  for (const name of ["Observe_Marks.h", "Observe.h"])
    files[name] = fs.readFileSync(path.join(root, "observe", name), "utf8");
  change(files);
  for (const [name, text] of Object.entries(files))
    fs.writeFileSync(path.join(top, "observe", name), text);
  return top;
}

const ENTRY = "  X(SWAP, \"swap\", \"swaps\",";
const LIST_CASES = [
  {
    name: "an entry without its macro",
    change: (f) =>
        (f["Observe_Marks.h"] = f["Observe_Marks.h"].replace(
             ENTRY, "  X(TWIRL, \"twirl\", \"twirls\", \"A twirl.\", \"key key\") \\\n" + ENTRY)),
    says: "OBSERVE_TWIRL is listed in observe/Observe_Marks.h but not defined in Observe.h"
  },
  {
    name: "a macro without its entry",
    change: (f) =>
        (f["Observe.h"] = f["Observe.h"].replace(
             "#define OBSERVE_SWAP(",
             "#define OBSERVE_TWIRL(key) OBSERVE_MARK(TWIRL, key)\n#define OBSERVE_SWAP(")),
    says: "OBSERVE_TWIRL is defined in observe/Observe.h but not listed in Observe_Marks.h"
  },
  {
    name: "an argument of no known kind",
    change: (f) =>
        (f["Observe_Marks.h"] =
             f["Observe_Marks.h"].replace("\"word direction\"", "\"compass direction\"")),
    says: "ROTATION: \"compass direction\" is not KIND argument"
  },
  {
    name: "two marks of one name",
    change: (f) =>
        (f["Observe_Marks.h"] =
             f["Observe_Marks.h"].replace("X(SWAP, \"swap\"", "X(SWAP, \"comparison\"")),
    says: "two marks named comparison"
  },
];

test(
    "tools/web_marks.py refuses a list that observe/Observe.h does not follow, naming the mark",
    () => {
      for (const c of LIST_CASES) {
        const top = scratchTree(c.change);
        try {
          const result = webMarks([top]);
          assert.strictEqual(result.status, 1, c.name);
          assert.ok(result.stderr.includes(c.says), c.name + ": " + result.stderr);
          assert.strictEqual(result.stdout, "", c.name);
        } finally {
          fs.rmSync(top, {recursive: true, force: true});
        }
      }
    });
