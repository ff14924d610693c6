// The structure rules checked on Explore's state lines: for each program of tools/programs.tsv a
// state from a real run (with the answer it came with) passes, and small broken states are each
// caught. The cases are each program's, beside its rules (FOLDER/tests/web/structure_rules.js).
import assert from "node:assert";
import path from "node:path";
import test from "node:test";

import Rules from "../../checks/structure_rules.js";
import {readPrograms} from "../../support/programs.js";

const root = path.join(import.meta.dirname, "..", "..", "..", "..");
// Each program once, with its folder, in the table's order.
const PROGRAMS = [];
for (const program of readPrograms(root)) {
  if (!PROGRAMS.some((p) => p.name === program.name)) PROGRAMS.push(program);
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
for (const {name, folder} of PROGRAMS) {
  test(`${name}: sound states pass, broken ones are caught`, () => {
    const part = Rules.part(name);
    assert.ok(part, `${name} has no rules: ${folder}/tests/web/structure_rules.js`);
    const cases = part.cases || [];
    assert.ok(cases.some((c) => !c.problem) && cases.some((c) => c.problem));
    for (const c of cases) {
      const problems = Rules.checkState(name, c.line, c.answer);
      if (c.problem) {
        assert.ok(
            problems.some((p) => c.problem.test(p)),
            `${c.line}\n  expected ${c.problem}, got ${JSON.stringify(problems)}`);
      } else {
        assert.deepStrictEqual(problems, [], c.line);
      }
    }
  });
}

test("every program has its rules, and an unknown program or line is a problem", () => {
  assert.deepStrictEqual(Rules.PROGRAMS, PROGRAMS.map((p) => p.name));
  assert.match(Rules.checkState("NoBed", "state x", "")[0], /no rules/);
  assert.match(Rules.checkState(PROGRAMS[0].name, "12 mark 3 =M", "")[0], /not a state line/);
});

test("a state line's names are read as bytes, with or without its offset", () => {
  const state = Rules.parseStateLine("57 state table =Caf%C3%A9%20%25 12 -0.5 . =D\n");
  assert.strictEqual(state.kind, "table");
  assert.deepStrictEqual(
      state.values,
      [{name: "Caf\xc3\xa9 %"}, {number: 12}, {number: -0.5}, {nil: true}, {name: "D"}]);
  assert.strictEqual(Rules.parseStateLine("12 mark 3 =M"), null);
});

// A program's own functions against its table of cases (a hash table's home bins, say).
for (const {name} of PROGRAMS) {
  for (const entry of (Rules.part(name) || {}).functionCases || []) {
    test(`${name}: ${entry.about}`, () => {
      assert.ok(entry.cases.length > 0);
      for (const c of entry.cases) {
        assert.deepStrictEqual(entry.run(...c.args), c.result, JSON.stringify(c.args));
      }
    });
  }
}

// Each case: the sort, a table and the problem expected (none: in order). Every sort a program
// names is met in order and out of it.
const sorting = PROGRAMS.filter(({name}) => (Rules.part(name) || {}).sorts);

test("the sort tables' programs have sorts", () => {
  assert.ok(sorting.length > 0);
});

for (const {name} of sorting) {
  test(`${name}: a sort table stands in its sort's order`, () => {
    const part = Rules.part(name);
    const cases = part.sortCases || [];
    for (const sort of Object.keys(part.sorts)) {
      assert.ok(cases.some(([s, , problem]) => s === sort && problem === null), sort);
      assert.ok(cases.some(([s, , problem]) => s === sort && problem !== null), sort);
    }
    for (const [sort, line, problem] of cases) {
      const problems = Rules.checkSorted(name, sort, line);
      if (problem) {
        assert.ok(
            problems.some((p) => problem.test(p)), `${sort}: ${line}: ${JSON.stringify(problems)}`);
      } else {
        assert.deepStrictEqual(problems, [], `${sort}: ${line}`);
      }
    }
  });
}
