// RbTreeBed's bed: the copy's printed step (the trace draws its letters only) shows the colours of
// the copy the C++ reports, when that copy is the tree drawn.
import {root} from "#web-tests/support/site.js";
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import Bed from "../../web/bed.js";

const lines =
    fs.readFileSync(
          path.join(root, "rb_tree_bed", "tests", "golden", "whole_run", "expected_stdout"), "utf8")
        .split("\n");

// A tree as the C++ reports it: each node's key and colour in preorder, null for no node.
function preorder(node, out) {
  if (!node) {
    out.push(null);
    return out;
  }
  out.push(node.key, node.color);
  preorder(node.left, out);
  preorder(node.right, out);
  return out;
}

test("the copy is drawn in the colours the C++ reports for it", () => {
  const plain = Bed.steps(lines, []);
  const copy = plain[plain.length - 1];
  assert.match(copy.title, /^The copy/);
  // The last drawing with colours is the tree that was copied.
  const tree = plain[plain.length - 2].model.tree;
  assert.ok(tree.color === "B");
  const reported = Bed.steps(lines, [{kind: "copy", fields: preorder(tree, [])}]);
  const shown = reported[reported.length - 1];
  assert.deepStrictEqual(shown.model.tree, tree);
  assert.match(shown.title, /its colours as the C\+\+ reports them/);
  // A reported copy that is not the tree drawn is not used: the letters alone are shown.
  const other = structuredClone(tree);
  other.left = null;
  const refused = Bed.steps(lines, [{kind: "copy", fields: preorder(other, [])}]);
  assert.strictEqual(refused[refused.length - 1].title, copy.title);
  assert.strictEqual(refused[refused.length - 1].model.tree.color, "");
});
