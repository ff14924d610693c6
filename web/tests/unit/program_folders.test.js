// The page's table of each program's own modules (site/program_folders.js) against
// tools/programs.tsv and the folders: the checked-in module is what tools/web_program_folders.py
// writes, every program has its bed and its Explore operations, and a program without one is named.
import assert from "node:assert";
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";

import {BEDS, EXPLORE} from "../../site/program_folders.js";
import {readPrograms} from "../support/programs.js";
import {root} from "../support/site.js";

const script = path.join(root, "tools", "web_program_folders.py");

function programFolders(args) {
  return spawnSync("python3", [script, ...args], {encoding: "utf8"});
}

test("site/program_folders.js is what tools/web_program_folders.py writes from the table", () => {
  const result = programFolders(["--check", root]);
  assert.strictEqual(result.status, 0, result.stderr);
  assert.strictEqual(
      programFolders([root]).stdout,
      fs.readFileSync(path.join(root, "web", "site", "program_folders.js"), "utf8"));
});

test("every program has a bed that reads steps and Explore operations with names", () => {
  const names = [...new Set(readPrograms(root).map((p) => p.name))];
  assert.deepStrictEqual(Object.keys(BEDS), names);
  assert.deepStrictEqual(Object.keys(EXPLORE), names);
  for (const name of names) {
    assert.strictEqual(typeof BEDS[name].steps, "function", name);
    assert.ok(EXPLORE[name].operations.length > 0, name);
    for (const [label, command] of EXPLORE[name].operations)
      assert.ok(label && /^[a-z]+$/.test(command), name + ": " + label);
  }
});

test("a program without its bed or its Explore operations is named, with the file", () => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "program-parts-"));
  try {
    fs.mkdirSync(path.join(top, "tools"));
    fs.mkdirSync(path.join(top, "one_bed", "web"), {recursive: true});
    fs.mkdirSync(path.join(top, "two_bed", "web"), {recursive: true});
    fs.writeFileSync(
        path.join(top, "tools", "programs.tsv"),
        "# a table\nOneBed\tone_bed\t-\t-\t-\tone\nTwoBed\ttwo_bed\t-\t-\t-\ttwo\n");
    for (const file of ["one_bed/web/bed.js", "one_bed/web/explore.js", "two_bed/web/bed.js"])
      fs.writeFileSync(path.join(top, file), "export default {};\n");
    const missing = programFolders([top]);
    assert.strictEqual(missing.status, 1);
    assert.match(missing.stderr, /TwoBed: no explore module two_bed\/web\/explore\.js/);
    fs.writeFileSync(path.join(top, "two_bed/web/explore.js"), "export default {};\n");
    const made = programFolders([top]);
    assert.strictEqual(made.status, 0, made.stderr);
    assert.match(made.stdout, /import bed1 from "#programs\/two_bed\/web\/bed\.js";/);
    assert.match(
        made.stdout, /export const EXPLORE = \{\n  OneBed: explore0,\n  TwoBed: explore1,/);
    // The checked-in copy of another tree is refused until written again.
    fs.mkdirSync(path.join(top, "web", "site"), {recursive: true});
    fs.writeFileSync(path.join(top, "web", "site", "program_folders.js"), "// old\n");
    const stale = programFolders(["--check", top]);
    assert.strictEqual(stale.status, 1);
    assert.match(stale.stderr, /is not what tools\/programs\.tsv and the folders give/);
  } finally {
    fs.rmSync(top, {recursive: true, force: true});
  }
});
