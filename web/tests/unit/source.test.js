// The Source pane's reading of the C++: the function around a line, which lines are marks, and
// the statement a mark names (the first line after it that is no mark, comment, brace or else).
import assert from "node:assert";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import {root, Source} from "../support/site.js";

test("a mark names the first statement after it, past marks, comments, braces and else", () => {
  const cases = [
    {text: ["OBSERVE_SWAP(a, b);", "swap(a, b);"], at: 1, named: 2},
    {
      text: ["  OBSERVE_MOVE(a, b);  // why", "  // the copy", "", "  copy(a, b);"],
      at: 1,
      named: 4
    },
    {
      text: [
        "if (right) {", "  OBSERVE_MOVE(r, o);", "} else {", "  OBSERVE_RESTORE(l, o);", "}",
        "move(o);"
      ],
      at: 2,
      named: 6
    },
    {
      text: ["OBSERVE_ATTACH(p, k);", "OBSERVE_RECOLOR(k, \"black\");", "return make(k);"],
      at: 1,
      named: 3
    },
    {text: ["OBSERVE_CASE(\"x\", k);", "} else if (k > 2) {"], at: 1, named: 2},
    // Nothing follows within the function: the mark's own line.
    {text: ["  OBSERVE_WRITE(p, v);", "  }", "}", "int next() {"], at: 1, last: 3, named: 1},
    // A state report is no mark.
    {text: ["OBSERVE_STATE(\"tree\", t);", "print(t);"], at: 1, named: 2},
  ];
  for (const c of cases)
    assert.strictEqual(
        Source.namedLine(c.text.join("\n"), c.at, c.last), c.named, c.text[c.at - 1]);
  assert.ok(Source.isMarkLine("    OBSERVE_PROBE(bin, name);"));
  assert.ok(!Source.isMarkLine("  OBSERVE_STATE(\"heap\", heap);"));
  assert.ok(!Source.isMarkLine("  // OBSERVE_SWAP(a, b) marks the swap"));
});

// Every mark of the modules and drivers, with the statement the pane shows for it.
function marksOfTheTree() {
  const files = execFileSync("git", ["ls-files", "*.cpp"], {cwd: root, encoding: "utf8"})
                    .split("\n")
                    .filter((f) => f && !/(^|\/)tests\/|^(observe|explore|fuzz|bench)\//.test(f));
  const marks = [];
  for (const file of files) {
    const text = fs.readFileSync(path.join(root, file), "utf8");
    const lines = text.split("\n");
    lines.forEach((line, i) => {
      const m = /^\s*OBSERVE_([A-Z_]+)\(/.exec(line);
      if (!m || !Source.isMarkLine(line)) return;
      // The function ends at the first brace at the margin after the mark.
      const end = lines.findIndex((l, k) => k > i && /^\}/.test(l));
      const named = Source.namedLine(text, i + 1, end + 1);
      marks.push(
          {file: file, line: i + 1, mark: m[1], named: named, statement: lines[named - 1].trim()});
    });
  }
  return marks;
}

test("every mark of the C++ stands right before a statement of its own", () => {
  const marks = marksOfTheTree();
  assert.ok(marks.length > 50, marks.length + " marks found");
  for (const m of marks) {
    assert.notStrictEqual(m.named, m.line, m.file + ":" + m.line + ": no statement after the mark");
    assert.ok(
        m.named - m.line <= 6,
        m.file + ":" + m.line + ": the statement is " + (m.named - m.line) + " lines on");
  }
  // The statements some marks name, as the files have them: each the operation itself.
  const named = (file, mark) =>
      marks.filter((m) => m.file === file && m.mark === mark).map((m) => m.statement);
  assert.ok(named("bst_bed/BST_Utility.cpp", "ATTACH")
                .includes("*link = initializeStateNodeFromNode(record);"));
  assert.ok(named("rb_tree_bed/RedBlackTreeUtility.cpp", "RECOLOR")
                .includes("parent->color = BLACK_COLOR;"));
  assert.ok(
      named("cipher_bed/EncryptionUtility.cpp", "WRITE").includes("*cells[position] = value;"));
  assert.ok(
      named("room_fit_bed/RoomFitBed_Main.cpp", "UNDO").includes("room.courseIndex = NO_CLASS;"));
  assert.deepStrictEqual([...new Set(named("log_sort_bed/StateUtilities_LogN.cpp", "RESTORE"))], [
    "privateMoveRecord(records[out++], *source);",
    "privateMoveRecord(records[out++], left[leftIndex++]);"
  ]);
});
